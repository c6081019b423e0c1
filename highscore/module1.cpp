#include "highscore/module1.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "program.h"
#include "toolkit/datei.h"
#include "toolkit/eventloop.h"
#include "toolkit/zahlen.h"

namespace {

const char* const Dateiname = "highscore.txt";
const std::string_view Bytefolgemarke = "\xEF\xBB\xBF";  // what some editors put in front

// Lines end with CR LF, LF or CR; a last line without an end counts too.
std::vector<std::string_view> Zeilen(std::string_view text, size_t hoechstens) {
    std::vector<std::string_view> zeilen;
    size_t anfang = 0;
    while (anfang < text.size() && zeilen.size() < hoechstens) {
        size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende;
        if (anfang < text.size() && text[anfang] == '\r') ++anfang;
        if (anfang < text.size() && text[anfang] == '\n') ++anfang;
    }
    return zeilen;
}

// A score out of the 16-bit range is taken as the nearest end of it.
int16_t Punktzahl(std::string_view zeile) {
    double wert = tk::RundeGanz(tk::Zahlwert(zeile));
    return static_cast<int16_t>(std::clamp(wert, double{std::numeric_limits<int16_t>::min()},
                                           double{std::numeric_limits<int16_t>::max()}));
}

// A name is one line of the file, whatever was typed.
std::string Namenszeile(std::string name) {
    size_t i = 0;
    while ((i = name.find_first_of("\r\n", i)) != std::string::npos) {
        size_t laenge = name.compare(i, 2, "\r\n") == 0 ? 2 : 1;
        name.replace(i, laenge, " ");
        ++i;
    }
    return name + "\r\n";
}

// The blank stands where a minus would.
std::string Punktzeile(int wert) { return (wert < 0 ? "" : " ") + tk::ZahlText(wert) + "\r\n"; }

}  // namespace

Module1::Module1(Program& program, std::string verzeichnis) : program(program), verzeichnis_(std::move(verzeichnis)) {}

std::string Module1::Programmdatei() const {
    return (verzeichnis_.empty() ? tk::Programmverzeichnis() : verzeichnis_) + "/" + Dateiname;
}

// Next to the program; where that cannot be written (an installation for all
// users), in the player's own data directory instead.
std::string Module1::Ablage() const {
    std::string programmdatei = Programmdatei();
    std::string eigenes = tk::Benutzerdatenverzeichnis();
    if (eigenes.empty() || tk::VerzeichnisBeschreibbar(programmdatei.substr(0, programmdatei.rfind('/'))))
        return programmdatei;
    return eigenes + "/" + Dateiname;
}

// A missing or short file gives empty places with 0 points.
void Module1::HighscoreLesen() {
    std::string ablage = Ablage(), programmdatei = Programmdatei();
    std::optional<std::string> inhalt = tk::DateiLesen(ablage);
    // A player's own table starts as the copy next to the program.
    if (!inhalt && ablage != programmdatei) inhalt = tk::DateiLesen(programmdatei);

    std::string_view text = inhalt ? std::string_view(*inhalt) : std::string_view();
    if (text.starts_with(Bytefolgemarke)) text.remove_prefix(Bytefolgemarke.size());
    std::vector<std::string_view> zeilen = Zeilen(text, 2 * Namen.size());
    for (size_t i = 0; i < Namen.size(); ++i) {
        Namen[i] = 2 * i < zeilen.size() ? tk::GueltigesUtf8(zeilen[2 * i]) : std::string();
        Punktzahlen[i] = 2 * i + 1 < zeilen.size() ? Punktzahl(zeilen[2 * i + 1]) : 0;
    }
}

// Merges the game just won into the table as last read: the new entry goes
// before the first strictly lower score, and only once.
void Module1::HighscoreSchreiben() {
    int16_t p = program.form1.Punkte;
    std::string name = program.startseite.Spielername.Text();

    std::string inhalt;
    bool eingetragen = false;
    for (size_t i = 0; i < Namen.size(); ++i) {
        if (!eingetragen && Punktzahlen[i] < p) {
            inhalt += Namenszeile(name) + Punktzeile(p);
            eingetragen = true;
        }
        inhalt += Namenszeile(Namen[i]) + Punktzeile(Punktzahlen[i]);
    }
    // A first name that begins with U+FEFF would be read as a byte order mark
    // and lost; a real mark in front keeps it.
    if (inhalt.starts_with(Bytefolgemarke)) inhalt.insert(0, Bytefolgemarke);

    if (!tk::DateiSchreiben(Ablage(), inhalt))
        tk::Meldung("Ihr Highscore konnte nicht gespeichert werden!", "NICHT GESPEICHERT!");
}
