// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The probes' control: a game file built the same way, with every header of the
// toolkit's face, compiles. So the probes fail for their reason, not for the way
// they are built.
#include "game/form1.h"
#include "tk/anwendung.h"
#include "tk/bild.h"
#include "tk/control.h"
#include "tk/controlarray.h"
#include "tk/datei.h"
#include "tk/design.h"
#include "tk/eigenschaft.h"
#include "tk/einstellungen.h"
#include "tk/screen.h"
#include "tk/timer.h"
#include "tk/zahlen.h"

bool geladen(const Form1& f) { return f.geladen(); }
