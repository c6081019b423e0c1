// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game file that reaches past the toolkit's face into its Qt side, by the path
// from the repository's root that game code can name. It must not compile: the
// Qt side's headers stop every file that is not the toolkit's own.
#include "game/form1.h"
#include "toolkit/plattform/fensterverwaltung.h"

void verstecken(Form1&) {}
