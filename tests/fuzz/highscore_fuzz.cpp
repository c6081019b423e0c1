// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzing the highscore file's content: any bytes go through TabelleLesen, and
// the table with a won game through TabelleSchreiben, without a file or a
// program. The written bytes must be in the game's form with at most eleven
// entries, keep every entry that was read in order, take the new one once in
// its place, and read back as written. How to run it: README.md.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "highscore/highscoredatei.h"
#include "highscore/zeichensatz.h"
#include "tests/highscoreform.h"

namespace {

using highscoreform::Eintrag;

const char* const Spielernamen[] = {"Anna", "  Jürgen Müller  ", "Zoë 😀 ß", "a\tb", "    ", "Åsa €"};

[[noreturn]] void fund(const std::string& was) {
    std::fprintf(stderr, "highscore_fuzz: %s\n", was.c_str());
    std::abort();
}

// FNV-1a: the points and the name of the game that is merged in come from the input.
uint32_t streuwert(std::string_view daten) {
    uint32_t h = 2166136261u;
    for (char c : daten) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The first twenty lines; CR LF, LF and CR end a line, a last line without an end counts.
std::vector<std::string_view> zeilen(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> z;
    size_t i = 0;
    while (i < text.size() && z.size() < 20) {
        size_t anfang = i;
        while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
        z.push_back(text.substr(anfang, i - anfang));
        if (i < text.size()) i += text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
    }
    return z;
}

// Blanks, a sign and up to four digits: the value a reader cannot get wrong.
bool schlichtePunktzahl(std::string_view zeile, int& wert) {
    size_t i = zeile.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    bool minus = zeile[i] == '-' || zeile[i] == '+' ? zeile[i++] == '-' : false;
    size_t ziffern = 0;
    wert = 0;
    for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i, ++ziffern)
        if (ziffern < 4) wert = wert * 10 + (zeile[i] - '0');
    if (ziffern == 0 || ziffern > 4 || zeile.find_first_not_of(' ', i) != std::string_view::npos) return false;
    if (minus) wert = -wert;
    return true;
}

// What was read agrees with the input wherever the input is plain: a name is
// its line, as UTF-8 or, in a table from Windows, back in its code page.
void gelesenPruefen(std::string_view eingabe, const Highscoretabelle& gelesen) {
    std::vector<std::string_view> z = zeilen(eingabe);
    for (size_t i = 0; i < 10; ++i) {
        const std::string& name = gelesen.Namen[i];
        const std::string nr = " of entry " + std::to_string(i + 1);
        if (!IstUtf8(name)) fund("the name" + nr + " is not valid UTF-8");
        if (2 * i >= z.size() && name != "") fund("a name" + nr + " out of nothing");
        if (2 * i < z.size() && gelesen.windows1252 && NachWindows1252(name) != z[2 * i])
            fund("the name" + nr + " does not go back into the bytes it was read from");
        if (2 * i < z.size() && !gelesen.windows1252 && IstUtf8(z[2 * i]) && name != z[2 * i])
            fund("the name" + nr + " was not read as it stood");
        int wert = 0;
        if (2 * i + 1 >= z.size() && gelesen.Punktzahlen[i] != 0) fund("a score" + nr + " out of nothing");
        if (2 * i + 1 < z.size() && schlichtePunktzahl(z[2 * i + 1], wert) && gelesen.Punktzahlen[i] != wert)
            fund("the score" + nr + " was read as " + std::to_string(gelesen.Punktzahlen[i]) + ", not " +
                 std::to_string(wert));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const Highscoretabelle tabelle = TabelleLesen(eingabe);
    gelesenPruefen(eingabe, tabelle);

    // A won game: its points are never negative.
    const uint32_t h = streuwert(eingabe);
    const int16_t punkte[] = {0, 1, 300, static_cast<int16_t>(h % 32768), 32767};
    const int16_t p = punkte[(h >> 15) % 5];
    const std::string name = Spielernamen[(h >> 20) % std::size(Spielernamen)];
    const std::string geschrieben = TabelleSchreiben(tabelle, name, p);

    highscoreform::Datei d = highscoreform::Lesen(geschrieben);
    if (!d.fehler.empty()) fund(d.fehler);
    if (d.eintraege.size() > 11) fund("more than eleven entries");
    std::vector<Eintrag> erwartet;
    for (size_t i = 0; i < 10; ++i) erwartet.push_back({tabelle.Namen[i], tabelle.Punktzahlen[i]});
    auto platz = std::find_if(erwartet.begin(), erwartet.end(), [&](const Eintrag& e) { return e.punkte < p; });
    if (platz != erwartet.end()) erwartet.insert(platz, {name, p});
    if (d.eintraege != erwartet) fund("the written entries are not the entries read with the new one in its place");

    const Highscoretabelle zurueck = TabelleLesen(geschrieben);
    for (size_t i = 0; i < 10; ++i)
        if (zurueck.Namen[i] != d.eintraege[i].name || zurueck.Punktzahlen[i] != d.eintraege[i].punkte)
            fund("entry " + std::to_string(i + 1) + " does not read back as written");
    return 0;
}
