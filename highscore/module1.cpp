// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/module1.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "highscore/highscoredatei.h"
#include "highscore/zeichensatz.h"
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
// In the mark of an installation for the player alone, the line that names
// the folder of one for all users beside it, whose table starts the player's
// where none lies next to the program.
const std::string FuerAlle = "Für alle Benutzer: ";

// The table of the installation for all users that the mark in `ordner` names;
// empty where it names none. Only a folder given from the root or a drive is
// taken, no network share: the path is only ever read, as a starting copy.
std::string TabelleFuerAlle(const std::string& ordner) {
    const std::string bytes = tk::DateiLesen(ordner + "/" + Installiert, 64 << 10).value_or(std::string());
    // The installer writes Unicode (UTF-16LE after FF FE); an older one wrote no folder.
    const std::string marke = bytes.starts_with("\xFF\xFE") ? AusUtf16Le(std::string_view(bytes).substr(2)) : bytes;
    for (size_t anfang = 0; anfang < marke.size();) {
        const size_t ende = std::min(marke.find('\n', anfang), marke.size());
        std::string zeile = marke.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.starts_with(FuerAlle)) continue;
        std::string pfad = zeile.substr(FuerAlle.size());
        if (pfad.ends_with('\r')) pfad.pop_back();
        std::replace(pfad.begin(), pfad.end(), '\\', '/');
        const bool laufwerk = pfad.size() >= 3 && std::isalpha(static_cast<unsigned char>(pfad[0])) && pfad[1] == ':' &&
                              pfad[2] == '/';
        const bool wurzel = pfad.starts_with('/') && !pfad.starts_with("//");
        return laufwerk || wurzel ? pfad + "/" + Dateiname : std::string();
    }
    return {};
}

}  // namespace

Module1::Module1(Program& program, std::string verzeichnis) : program(program), verzeichnis_(std::move(verzeichnis)) {}

std::string Module1::Programmordner() const { return verzeichnis_.empty() ? tk::Programmverzeichnis() : verzeichnis_; }

std::string Module1::Programmdatei() const { return Programmordner() + "/" + Dateiname; }

// Next to the program, as a folder unpacked from the zip keeps it; in the
// player's own data directory where the program is installed or its folder
// cannot be written.
std::string Module1::Ablage() const {
    const std::string ordner = Programmordner();
    const std::string eigenes = tk::Benutzerdatenverzeichnis();
    if (eigenes.empty() || (!tk::DateiDa(ordner + "/" + Installiert) && tk::VerzeichnisBeschreibbar(ordner)))
        return Programmdatei();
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
    // Else the one of an installation for all users beside this one, where it
    // can be read; one that cannot counts as none, so that it never keeps the
    // player from his own.
    const std::string fuerAlle = TabelleFuerAlle(Programmordner());
    if (!fuerAlle.empty())
        if (std::optional<std::string> inhalt = tk::DateiLesen(fuerAlle, Hoechstgroesse)) return inhalt;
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
