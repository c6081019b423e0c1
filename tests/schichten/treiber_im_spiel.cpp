// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game file that reaches for the test driver. It must not compile: the
// driver is for tests and benchmarks, and the program never contains it.
#include "game/form1.h"
#include "toolkit/testtreiber/virtuellezeit.h"

void vorspulen(Form1&) {}
