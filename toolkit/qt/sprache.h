// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the player gets, chosen once at start, and the design's texts in it.
#include "../innen.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace tk::detail {

// The languages the desktop asks for, best first, as gettext reads them: the
// locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG; under
// "C" or "POSIX" (or none) no language is asked for, else LANGUAGE's list
// ("fr:en") where it is set, else that locale. Null pointers are unset variables.
std::vector<std::string> gettextSprachen(const char* language, const char* lcAll, const char* lcMessages,
                                         const char* lang);

// The language of the first wish the game has ("en" of "en_GB.UTF-8" or "en-GB"),
// where "de" is the design; empty for the design, also where it has none of them.
std::string spracheWaehlen(const std::vector<std::string>& wuensche,
                           const std::function<bool(const std::string&)>& vorhanden);

// Loads the compiled texts of that language from the resources (":/sprachen/en.qm");
// empty gives the design's German again. False where the language is not there.
bool spracheSetzen(const std::string& sprache);
void spracheDesDesktops();  // at start: the desktop's wish (on Windows the user's UI languages)

// A design text in the chosen language (the text itself where it has none).
QString uebersetzt(const std::string& text);

}  // namespace tk::detail
