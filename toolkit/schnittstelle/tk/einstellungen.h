// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a player chose, kept for the next start: short texts by name, one
// "name=wert" line each, in a file in the platform's per-user configuration
// place. Nothing here waits or throws: a file that is missing, damaged, too
// long or no file at all reads as nothing chosen, and a choice that cannot be
// stored is only lost. Paths and texts are UTF-8.
#include <optional>
#include <string>

namespace tk {

class Einstellungen {
public:
    // Kept in `datei`; empty for the platform's place (Einstellungsdatei()).
    explicit Einstellungen(std::string datei = {});

    std::optional<std::string> lesen(const std::string& name) const;
    // False when it could not be stored; other lines of the file stay as they
    // were, and a file that is there but cannot be read is left alone. A name
    // holds no "=", neither holds a line break.
    bool schreiben(const std::string& name, const std::string& wert) const;

    const std::string& datei() const { return datei_; }

private:
    std::string datei_;
};

// The program's settings file in the current user's configuration place:
// $XDG_CONFIG_HOME (~/.config)/NAME/NAME/einstellungen.ini, on Windows in
// %APPDATA%\NAME\NAME\, beside the player's highscores. Empty where there is none.
std::string Einstellungsdatei();

}  // namespace tk
