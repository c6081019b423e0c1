// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's language. The game's texts are German as designed; each is
// marked where it is defined, so that lupdate finds it (it reads TK_TEXT as
// QT_TRANSLATE_NOOP), and the toolkit gives it in the language the desktop asks
// for when a control is built from its design row. Every text is in the one
// context "Spiel".
#include <initializer_list>
#include <string>

#define TK_TEXT(kontext, text) text

namespace tk {

// A text (never data: a name, a number) in the player's language, for code that
// sets a caption or a message at run time; the German text where there is none.
std::string Uebersetzt(const std::string& text);
// The same with %1, %2 ... in it filled with `werte` (numbers, names), so that a
// translation may put them where its language wants them.
std::string Uebersetzt(const std::string& text, std::initializer_list<std::string> werte);

}  // namespace tk
