// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screens that others cover give back their pictures. The screens on show form
// a stack, front last (every screen is shown modally over the one before). A
// screen whose client area lies wholly under the frame of one in front of it
// paints nothing and keeps no picture (for a maximized screen a full-screen
// backing store) until it shows again. Its native window stays mapped, so its
// place in the stack, the focus, the task bar and what other windows say about
// it do not change.
#include "../innen.h"

namespace tk::detail {

class Fenster;

// Just shown, in front of the others.
void vorneGezeigt(Fenster& fenster);
// Hides it. What it covered is painted first, so that it is there the moment
// this window goes, and where it had the keyboard, the screen now in front
// takes it back, on the control that had it there.
void ausblenden(Fenster& fenster);
// A screen on show moved, changed its size or was minimized or restored.
void lageGeaendert();

}  // namespace tk::detail
