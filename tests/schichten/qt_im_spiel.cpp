// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game file that reaches for Qt. It must not compile: game code talks to the
// toolkit only, and the build gives it no way to Qt's headers.
#include "game/form1.h"

#include <QWidget>

QWidget* fenster(Form1&) { return nullptr; }
