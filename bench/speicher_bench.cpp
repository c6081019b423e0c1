// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's memory on the real driver and real windows, played as a player
// would: a name, monster 0 from the choice, a game with the shop opened and
// left, Escape back to the start page; then the peak memory of that game (from
// its start, as the kernel counts it afresh there), and before it. Then
// more games started and left the same way, with the resident memory after each.
// Run under a display of the size to measure:
//   xvfb-run -s "-screen 0 1920x1080x24" build/speicher_bench [games]
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/spitze.h"
#include "program.h"
#include "tk/anwendung.h"
#include "testtreiber/testtreiber.h"
#include "tk/zahlen.h"

namespace {

// Steps run one after the other, each a while after the one before. A step may
// open a modal screen and so not return for a long time: the next one is timed
// before it starts and runs inside that screen's loop.
class Drehbuch {
public:
    void dann(int ms, std::string was, std::function<bool()> schritt) {
        schritte_.push_back({ms, std::move(was), std::move(schritt)});
    }
    void los() { naechster(); }
    bool fehlgeschlagen = false;

private:
    struct Schritt {
        int ms;
        std::string was;
        std::function<bool()> tun;
    };
    void naechster() {
        if (i_ >= schritte_.size() || fehlgeschlagen) return;
        const Schritt& s = schritte_[i_++];
        QTimer::singleShot(s.ms, [this, &s] {
            naechster();
            if (!s.tun()) {
                std::fprintf(stderr, "step failed: %s\n", s.was.c_str());
                fehlgeschlagen = true;
                tk::Beenden();
            }
        });
    }
    std::vector<Schritt> schritte_;
    size_t i_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 20;
    tk::Anwendung anwendung(argc, argv, Program::kennung);
    tk::ZufallSaatStattUhr(2024);  // the same games on every run
    const auto verzeichnis = std::filesystem::temp_directory_path() / "kringlo-speicher-bench";
    std::filesystem::create_directories(verzeichnis);
    Program program(verzeichnis.string());
    Startseite& start = program.startseite;
    Form1& feld = program.form1;
    Kiosk& kiosk = program.kiosk;

    std::vector<long> rss;
    Drehbuch d;
    d.dann(300, "typing a name", [&] { return tk::tippen(start.Spielername, "Bench"), true; });
    d.dann(200, "opening the monster choice", [&] { return tk::klick(start.monsterauswahl); });
    d.dann(300, "clicking monster 0", [&] { return tk::klick(program.monsterwahl.monster[0]); });
    d.dann(200, "taking it", [&] { return tk::klick(program.monsterwahl.Auswählen); });
    for (int spiel = 1; spiel <= spiele; ++spiel) {
        d.dann(300, "starting a game", [&, spiel] {
            // The game's own peak: the monster choice over the start page before it is not part of it.
            if (spiel == 1) {
                std::printf("peak memory before the game (start page, monster choice): VmHWM %ld kB\n", spitzeKb());
                if (!spitzeNeu()) return false;
            }
            return tk::klick(start.Start);
        });
        d.dann(spiel == 1 ? 1000 : 300, "opening the shop", [&] {
            if (!feld.geladen()) return false;
            tk::taste(feld, tk::Taste::Enter);
            return true;
        });
        d.dann(spiel == 1 ? 1000 : 300, "leaving the shop", [&] { return tk::schliessen(kiosk), true; });
        d.dann(1500, "Escape on the field", [&] {
            if (kiosk.geladen() || !tk::vorne(feld)) return false;
            tk::taste(feld, tk::Taste::Escape);
            return true;
        });
        d.dann(500, "back on the start page", [&, spiel] {
            if (!tk::vorne(start)) return false;
            if (spiel == 1) std::printf("peak memory of a game with the shop: VmHWM %ld kB\n", spitzeKb());
            rss.push_back(rssKb());
            return true;
        });
    }
    d.dann(0, "leaving", [&] { return start.unload(), true; });
    d.los();
    start.showModal();
    std::filesystem::remove_all(verzeichnis);
    if (d.fehlgeschlagen) return 1;

    std::printf("resident memory after each game (kB):");
    for (long kb : rss) std::printf(" %ld", kb);
    std::printf("\n");
    if (rss.size() >= 2)
        std::printf("after game %zu less after game 2: %+ld kB\n", rss.size(), rss.back() - rss[1]);
    return 0;
}
