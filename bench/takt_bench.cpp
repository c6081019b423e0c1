// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Accuracy of the real 64 Hz beat against a bare precise QTimer, both running
// for 10 s in the same process. Run under a display:
//   xvfb-run -a build/takt_bench [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tk/anwendung.h"
#include "qt/echtzeit.h"

namespace {
std::vector<double> schlagVerspaetung;

struct Statistik {
    double p50, p99, max;
};

Statistik auswerten(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    auto q = [&](double p) { return werte[static_cast<size_t>(p * static_cast<double>(werte.size() - 1))]; };
    return {q(0.50), q(0.99), werte.back()};
}
}  // namespace

int main(int argc, char** argv) {
    double sekunden = argc > 1 ? std::atof(argv[1]) : 10.0;
    tk::Anwendung anwendung(argc, argv, {.name = "takt_bench"});
    auto& echt = static_cast<tk::EchteZeit&>(anwendung.loop());
    echt.setzeSchlagBeobachter([](double verspaetung) { schlagVerspaetung.push_back(verspaetung); });

    // The bare timer: Qt's precise repeating timer at the nearest whole-millisecond period.
    constexpr int bareMs = 16;
    QElapsedTimer bareUhr;
    std::vector<double> bareZeiten;
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.setInterval(bareMs);
    QObject::connect(&bare, &QTimer::timeout, [&] { bareZeiten.push_back(static_cast<double>(bareUhr.nsecsElapsed()) / 1e6); });
    bareUhr.start();
    bare.start();

    QTimer::singleShot(static_cast<int>(sekunden * 1000), [] { QApplication::quit(); });
    QApplication::exec();

    const double T = tk::EventLoop::Taktdauer;
    size_t n = schlagVerspaetung.size();
    if (n < 2 || bareZeiten.size() < 2) {
        std::puts("too few beats");
        return 1;
    }
    // Beat k (from 1) was due at k * T; its lateness is known, so its real time too.
    double ersterSchlag = T + schlagVerspaetung.front();
    double letzterSchlag = static_cast<double>(n) * T + schlagVerspaetung.back();
    double mittel = (letzterSchlag - ersterSchlag) / static_cast<double>(n - 1);
    Statistik s = auswerten(schlagVerspaetung);

    std::vector<double> bareVerspaetung;
    for (size_t k = 0; k < bareZeiten.size(); ++k)
        bareVerspaetung.push_back(bareZeiten[k] - static_cast<double>(k + 1) * bareMs);
    double bareMittel = (bareZeiten.back() - bareZeiten.front()) / static_cast<double>(bareZeiten.size() - 1);
    Statistik b = auswerten(bareVerspaetung);

    std::printf("run: %.1f s\n", sekunden);
    std::printf("beat driver : %zu beats, mean period %.4f ms (target %.3f, off by %+.3f %%), drift after run %+.3f ms\n",
                n, mittel, T, (mittel / T - 1) * 100, schlagVerspaetung.back());
    std::printf("              lateness p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", s.p50, s.p99, s.max);
    std::printf("bare QTimer : %zu ticks, mean period %.4f ms (interval %d ms), drift after run %+.3f ms\n",
                bareZeiten.size(), bareMittel, bareMs, bareVerspaetung.back());
    std::printf("              lateness p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", b.p50, b.p99, b.max);
    std::printf("p99 ratio beat/bare: %.2f\n", b.p99 > 0 ? s.p99 / b.p99 : 0.0);
    return 0;
}
