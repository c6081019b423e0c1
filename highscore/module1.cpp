// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/module1.h"

#include <optional>

#include "highscore/highscoredatei.h"
#include "program.h"
#include "tk/datei.h"
#include "tk/screen.h"
#include "tk/sprache.h"

namespace {

const char* const Dateiname = "highscore.txt";
// Written next to the program by the Windows installer: an installed game keeps
// every player's table in the player's own data directory, even where its
// folder can be written, as its uninstaller removes that folder.
const char* const Installiert = "installiert.txt";
// A real table is a few hundred bytes; no more than this is read, whatever
// lies at the path.
const size_t Hoechstgroesse = 4 << 20;

}  // namespace

Module1::Module1(Program& program, std::string verzeichnis) : program(program), verzeichnis_(std::move(verzeichnis)) {}

std::string Module1::Programmdatei() const {
    return (verzeichnis_.empty() ? tk::Programmverzeichnis() : verzeichnis_) + "/" + Dateiname;
}

// Next to the program, as a folder unpacked from the zip keeps it; in the
// player's own data directory where the program is installed or its folder
// cannot be written.
std::string Module1::Ablage() const {
    const std::string programmdatei = Programmdatei();
    const std::string ordner = programmdatei.substr(0, programmdatei.rfind('/'));
    const std::string eigenes = tk::Benutzerdatenverzeichnis();
    if (eigenes.empty() || (!tk::DateiDa(ordner + "/" + Installiert) && tk::VerzeichnisBeschreibbar(ordner)))
        return programmdatei;
    return eigenes + "/" + Dateiname;
}

// Empty when there is no table yet; nothing when one is there but cannot be read now.
std::optional<std::string> Module1::Inhalt(const std::string& ablage) const {
    if (std::optional<std::string> inhalt = tk::DateiLesen(ablage, Hoechstgroesse)) return inhalt;
    if (tk::DateiDa(ablage)) return std::nullopt;
    // A player's own table starts as the copy next to the program.
    const std::string programmdatei = Programmdatei();
    if (ablage == programmdatei) return std::string();
    if (std::optional<std::string> inhalt = tk::DateiLesen(programmdatei, Hoechstgroesse)) return inhalt;
    if (tk::DateiDa(programmdatei)) return std::nullopt;
    return std::string();
}

void Module1::HighscoreLesen() {
    const std::optional<std::string> inhalt = Inhalt(Ablage());
    TabelleLesbar = inhalt.has_value();
    Highscoretabelle tabelle = TabelleLesen(inhalt.value_or(std::string()));
    Namen = tabelle.Namen;
    Punktzahlen = tabelle.Punktzahlen;
}

// Merges the game just won into the table. The table is read again under the
// lock: another game in the same folder may have saved since it was read last,
// and its entry must stay. A table that cannot be read now is not written over.
void Module1::HighscoreSchreiben() {
    const int16_t punkte = program.form1.Punkte;
    const std::string name = program.startseite.Spielername.Text();
    const std::string ablage = Ablage();
    const bool gespeichert = tk::MitSperre(ablage, [&] {
        const std::optional<std::string> inhalt = Inhalt(ablage);
        if (!inhalt) return false;
        Highscoretabelle tabelle = TabelleLesen(*inhalt);
#ifdef _WIN32
        // A new table on Windows is written as Windows keeps text, like the
        // tables that players bring from the classic game.
        if (inhalt->empty()) tabelle.windows1252 = true;
#endif
        return tk::DateiSchreiben(ablage, TabelleSchreiben(tabelle, name, punkte));
    });
    if (!gespeichert)
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", "Ihr Highscore konnte nicht gespeichert werden!")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "NICHT GESPEICHERT!")));
}
