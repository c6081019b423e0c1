// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The test driver: what a test does as a player would and what it looks at,
// and the hooks that make a game repeatable. Tests and benchmarks link it;
// the game never does.
#include "nur_tests.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tk/design.h"
#include "qt/pruefhaken.h"

namespace tk {

class Control;
class Screen;
class TextBox;

// A mouse click on the control, delivered as the window system would: to
// whatever takes the mouse at its centre. The player's clicks come far apart;
// with `gleichDanach` this one follows the previous click as quickly as the
// second click of a double click. False when the player could not click it
// (screen not in front, control hidden, covered or off the screen).
bool klick(Control& control, bool gleichDanach = false);
// A double click at the control's centre: the second click comes at the same
// point and goes to whatever window is in front there by then.
bool doppelklick(Control& control);
// Types the characters into the box; it takes the focus first.
void tippen(TextBox& box, const std::string& zeichen);
// A key pressed and released while the screen is in front; with `mitAlt`, while Alt is held.
void taste(Screen& screen, int keyCode, bool mitAlt = false);
// A key held down: its press, `wiederholungen` repeats of the keyboard (more
// presses, no release between them, as Windows sends them and as the X server
// does for the program), its release. Keys reach the screen only while it is in front.
void halten(Screen& screen, int keyCode, int wiederholungen);
// The same in steps, for a key held while screens come and go: a press (again
// while the key is down, a repeat) and the release, each to the screen named,
// which must be in front.
void tasteRunter(Screen& screen, int keyCode);
void tasteLoslassen(Screen& screen, int keyCode);
// Closing the window with its close box or the window manager.
void schliessen(Screen& screen);

// Loaded, shown, and no other screen or message box in front of it, so that
// it takes the player's clicks and keys.
bool vorne(const Screen& screen);
// The colour a player sees at pixel (x, y) of the client area.
Farbe pixel(const Screen& screen, int x, int y);
// The control that has the keyboard focus, if any.
Control* fokus(const Screen& screen);
bool hatFokus(const Control& control);

}  // namespace tk
