// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the controls of a shown screen lie, for the shell tests: a script clicks
// a control by its caption (or picture) instead of by numbers copied from the
// design table. Written only where KRINGLO_STEUERELEMENTE names a file; the
// program appends a block for a screen each time it is shown, moved or resized,
// when it gets or loses the keyboard, and when the keyboard moves to another of
// its controls:
//   "=" TAB caption of the screen TAB x TAB y TAB width TAB height of its client
//   area on the screen TAB keyboard (1 where the window has it, else 0)
//   name TAB x TAB y TAB width TAB height TAB visible (1 or 0) TAB keyboard (1 or 0)
// per control, in design order: its design caption, else its picture, else its
// tag; the rectangle in the window's own pixels (device pixels, inside the frame);
// for a text box of several lines then TAB the last line with text that shows
// whole. So a test without a screen reader (under Wine) sees where the keyboard is.
#include "../innen.h"

namespace tk {
class Screen;
}

namespace tk::detail {

void steuerelementeAusgeben(const Screen& screen);
// From now on a block for a shown screen whenever the keyboard moves within it.
void fokusAusgeben();

}  // namespace tk::detail
