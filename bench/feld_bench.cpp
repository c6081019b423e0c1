// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one beat of the real playing field, painting included: a game in
// level 2 with the kringlos falling and the bomb cannon at work, on the real
// driver and a real maximized window, then the process's peak memory.
// Run under a display of the size to measure, with "zeichen" for the kringlos' signs:
//   xvfb-run -s "-screen 0 1920x1080x24" build/feld_bench [seconds [zeichen]]
// The CPU time is this process's (user + system); what the X server spends
// putting the pixels on its screen is not in it.
#include <sys/resource.h>

#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/spitze.h"
#include "program.h"
#include "tk/anwendung.h"
#include "qt/echtzeit.h"
#include "testtreiber/testtreiber.h"
#include "tk/zahlen.h"

namespace {
long long schlaege = 0;

double cpuSekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(r.ru_utime) + s(r.ru_stime);
}

long maxRssKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}
}  // namespace

int main(int argc, char** argv) {
    const double sekunden = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool zeichen = argc > 2 && std::string(argv[2]) == "zeichen";
    tk::Anwendung anwendung(argc, argv, Program::kennung);
    auto& echt = static_cast<tk::EchteZeit&>(anwendung.loop());
    echt.setzeSchlagBeobachter([](double) { ++schlaege; });
    tk::ZufallSaatStattUhr(2024);  // the same game on every run

    const auto verzeichnis = std::filesystem::temp_directory_path() / "kringlo-feld-bench";
    std::filesystem::create_directories(verzeichnis);
    Program program(verzeichnis.string(), (verzeichnis / "einstellungen.ini").string());  // the player's own settings play no part
    Form1& feld = program.form1;

    int wuerfe = 0, flugSchritte = 0, ergebnis = 1;
    long long schlaegeAmStart = 0;
    double cpuAmStart = 0;
    std::chrono::steady_clock::time_point start;

    auto messen = [&] {
        const double cpu = cpuSekunden() - cpuAmStart;
        const long long n = schlaege - schlaegeAmStart;
        const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!feld.geladen() || feld.Level != 2) {
            std::puts("the game did not stay in level 2 for the whole run");
        } else {
            std::printf("field %.0f x %.0f twips, %.2f s of level 2, kringlos %s signs\n", feld.ScaleWidth(),
                        feld.ScaleHeight(), dauer, zeichen ? "with" : "without");
            std::printf("beats: %lld (%.1f per second)\n", n, static_cast<double>(n) / dauer);
            std::printf("bombs thrown: %d, beats with a bomb in flight: %d\n", wuerfe, flugSchritte);
            std::printf("CPU per beat, painting included: %.3f ms (%.2f %% of one core)\n",
                        cpu * 1000 / static_cast<double>(n), cpu / dauer * 100);
            ergebnis = 0;
        }
        std::printf("peak memory: VmHWM %ld kB, ru_maxrss %ld kB\n", spitzeKb(), maxRssKb());
        if (feld.geladen()) taste(feld, tk::Taste::Escape);
        if (program.gameOver.geladen()) program.gameOver.unload();
    };

    // Level 2 through the field's own keys: the last second of level 1, then Space in the pause.
    auto levelZwei = [&] {
        auto werfen = feld.Kanone.onTick;
        feld.Kanone.onTick = [&, werfen] { ++wuerfe, werfen(); };
        auto fliegen = feld.Bomber.onTick;
        feld.Bomber.onTick = [&, fliegen] { ++flugSchritte, fliegen(); };
        feld.Zeit = 1;
        QTimer::singleShot(1100, [&] {
            taste(feld, tk::Taste::Leertaste);
            schlaegeAmStart = schlaege;
            cpuAmStart = cpuSekunden();
            start = std::chrono::steady_clock::now();
            QTimer::singleShot(static_cast<int>(sekunden * 1000), Qt::PreciseTimer, messen);
        });
    };

    QTimer::singleShot(0, [&] {
        program.startseite.Monster.Picture = tk::Bild("monster2.svg");
        program.startseite.Zeichen.Value = zeichen;
        QTimer::singleShot(200, levelZwei);  // once the field is up
        feld.showModal();
        program.startseite.unload();
    });
    program.startseite.showModal();
    std::filesystem::remove_all(verzeichnis);
    return ergebnis;
}
