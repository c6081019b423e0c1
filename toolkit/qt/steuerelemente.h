// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the controls of a shown screen lie and what they show, for the shell
// tests: a script clicks a control by its caption (or picture) instead of by
// numbers copied from the design table, and reads what the player sees. Written
// only where KRINGLO_STEUERELEMENTE names a file; the program appends a block
// for a screen each time it is shown, moved or resized, when it gets or loses
// the keyboard, when the keyboard moves to another of its controls, and when
// one of its controls shows or hides, or what a shown one says changes:
//   "=" TAB caption of the screen TAB x TAB y TAB width TAB height of its client
//   area on the screen TAB keyboard (1 where the window has it, else 0)
//   name TAB x TAB y TAB width TAB height TAB visible (1 or 0) TAB keyboard (1 or 0)
// per control, in design order: the caption it shows, else the picture it shows
// (its file, "monster0.svg"), else its tag; a text box has no caption, and adds
// TAB the text it shows, and for a box of several lines then TAB the last line
// with text that shows whole. The rectangle is in the window's own pixels
// (device pixels, inside the frame). Every line is one control: in names and
// texts a backslash, tab, line feed and carriage return stand as \\, \t, \n
// and \r. So a test without a screen reader (under Wine) sees where the
// keyboard is and what each control shows.
#include "../innen.h"

#include <QString>

namespace tk {
class Control;
class Screen;
enum class Aspekt;
}  // namespace tk

namespace tk::detail {

// The report goes to `datei` from now on, none where it is empty; as the
// application starts, to what KRINGLO_STEUERELEMENTE names.
void steuerelementeBerichten(const QString& datei);
void steuerelementeAusgeben(const Screen& screen);
// `control` was shown or hidden, or what it says changed (`aspekt`): where it
// is on a shown screen, a block for that screen once the event loop turns
// again, one for all that changed till then.
void gezeigtGeaendert(const Control& control, Aspekt aspekt);

}  // namespace tk::detail
