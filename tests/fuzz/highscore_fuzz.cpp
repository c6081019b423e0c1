// Fuzzing the highscore file: any bytes as highscore.txt go through
// HighscoreLesen and then HighscoreSchreiben of a whole program on the virtual
// clock, with the start page loaded as when a game is won. After each input
// the written file must be in the game's form with at most eleven entries,
// keep every entry that was read in order, take the new one once in its place,
// and read back as written. How to run it: README.md.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "program.h"
#include "tests/highscoreform.h"
#include "toolkit/anwendung.h"
#include "toolkit/eigenschaft.h"
#include "toolkit/virtuellezeit.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*durchlauf)(const uint8_t*, size_t));

namespace {

namespace fs = std::filesystem;
using highscoreform::Eintrag;

Program* programm = nullptr;
tk::VirtuelleZeit* zeit = nullptr;
fs::path verzeichnis;  // one per process, so that parallel jobs do not meet

const char* const Spielernamen[] = {"Anna", "  Jürgen Müller  ", "Zoë 😀 ß", "a\tb", "    "};

[[noreturn]] void fund(const std::string& was) {
    std::fprintf(stderr, "highscore_fuzz: %s\n", was.c_str());
    std::abort();
}

std::string inhaltVon(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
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

// What was read agrees with the input wherever the input is plain.
void gelesenPruefen(std::string_view eingabe, const std::vector<Eintrag>& gelesen) {
    std::vector<std::string_view> z = zeilen(eingabe);
    for (size_t i = 0; i < 10; ++i) {
        const Eintrag& e = gelesen[i];
        const std::string nr = " of entry " + std::to_string(i + 1);
        if (!highscoreform::GueltigesUtf8(e.name)) fund("the name" + nr + " is not valid UTF-8");
        if (2 * i >= z.size() && e.name != "") fund("a name" + nr + " out of nothing");
        if (2 * i < z.size() && highscoreform::GueltigesUtf8(z[2 * i]) && e.name != z[2 * i])
            fund("the name" + nr + " was not read as it stood");
        int wert = 0;
        if (2 * i + 1 >= z.size() && e.punkte != 0) fund("a score" + nr + " out of nothing");
        if (2 * i + 1 < z.size() && schlichtePunktzahl(z[2 * i + 1], wert) && e.punkte != wert)
            fund("the score" + nr + " was read as " + std::to_string(e.punkte) + ", not " + std::to_string(wert));
    }
}

int durchlauf(const uint8_t* daten, size_t groesse) {
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    const fs::path datei = verzeichnis / "highscore.txt";
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << eingabe;

    Module1& m = programm->module1;
    m.HighscoreLesen();
    std::vector<Eintrag> tabelle;
    for (size_t i = 0; i < 10; ++i) tabelle.push_back({m.Namen[i], m.Punktzahlen[i]});
    gelesenPruefen(eingabe, tabelle);

    // A won game: its points are never negative.
    const uint32_t h = streuwert(eingabe);
    const int16_t punkte[] = {0, 1, 300, static_cast<int16_t>(h % 32768), 32767};
    const int16_t p = punkte[(h >> 15) % 5];
    const std::string name = Spielernamen[(h >> 20) % 5];
    programm->form1.Punkte = p;
    programm->startseite.Spielername.Text = name;
    m.HighscoreSchreiben();
    if (!zeit->meldungen.empty()) fund("the write failed: " + zeit->meldungen.front().prompt);

    highscoreform::Datei d = highscoreform::Lesen(inhaltVon(datei));
    if (!d.fehler.empty()) fund(d.fehler);
    if (d.eintraege.size() > 11) fund("more than eleven entries");
    auto platz = std::find_if(tabelle.begin(), tabelle.end(), [&](const Eintrag& e) { return e.punkte < p; });
    if (platz != tabelle.end()) tabelle.insert(platz, {name, p});
    if (d.eintraege != tabelle) fund("the written entries are not the entries read with the new one in its place");

    m.HighscoreLesen();
    for (size_t i = 0; i < 10; ++i)
        if (m.Namen[i] != d.eintraege[i].name || m.Punktzahlen[i] != d.eintraege[i].punkte)
            fund("entry " + std::to_string(i + 1) + " does not read back as written");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    verzeichnis = fs::temp_directory_path() / ("kringlofuzz-" + std::to_string(getpid()));
    fs::create_directories(verzeichnis);
    std::atexit([] {
        std::error_code egal;
        fs::remove_all(verzeichnis, egal);
    });
    tk::setzeVerletzungsmelder([](const std::string& was) { fund(was); });

    tk::VirtuelleZeit uhr;
    zeit = &uhr;
    uhr.fehler = [](const std::string& was) { fund(was); };
    int qtArgc = 1;  // the fuzzer's options are not Qt's
    char* qtArgv[] = {argv[0], nullptr};
    tk::Anwendung anwendung(qtArgc, qtArgv, &uhr);
    Program program(verzeichnis.string());
    programm = &program;

    int ergebnis = 0;
    uhr.wenn(program.startseite, [&] {
        ergebnis = LLVMFuzzerRunDriver(&argc, &argv, durchlauf);
        program.startseite.unload();
    });
    program.startseite.showModal();
    return ergebnis;
}
