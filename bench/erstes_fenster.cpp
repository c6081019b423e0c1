// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU time from exec to the first visible window, for several programs side by
// side: each is started in turn, as often as asked, and the moment the screen
// shows all of its marks (pixels of given colours) its CPU time so far (every
// thread, user and system) is read. Between runs its window has gone.
// Run under a display that nothing else draws on:
//   erstes_fenster RUNS "NAME=PROGRAM [ARGUMENT...]@X,Y,RRGGBB[;X,Y,RRGGBB...]" ...
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/schirmpunkt.h"

extern char** environ;

namespace {

struct Marke {
    int x, y;
    uint32_t farbe;
};

struct Kandidat {
    std::string name;
    std::vector<std::string> befehl;  // the program and its arguments
    std::vector<Marke> marken;
    std::vector<double> cpu, wand;  // ms
};

Kandidat lesen(const std::string& arg) {
    Kandidat k;
    auto gleich = arg.find('='), at = arg.find('@');
    if (gleich == std::string::npos || at == std::string::npos || at < gleich) {
        std::fprintf(stderr, "not NAME=PROGRAM@X,Y,RRGGBB[;...]: %s\n", arg.c_str());
        std::exit(2);
    }
    k.name = arg.substr(0, gleich);
    std::istringstream befehl(arg.substr(gleich + 1, at - gleich - 1));
    for (std::string wort; befehl >> wort;) k.befehl.push_back(wort);
    if (k.befehl.empty()) {
        std::fprintf(stderr, "no program in %s\n", arg.c_str());
        std::exit(2);
    }
    std::string rest = arg.substr(at + 1);
    for (size_t pos = 0; pos < rest.size();) {
        size_t ende = rest.find(';', pos);
        if (ende == std::string::npos) ende = rest.size();
        Marke m{};
        if (std::sscanf(rest.substr(pos, ende - pos).c_str(), "%d,%d,%x", &m.x, &m.y, &m.farbe) != 3) {
            std::fprintf(stderr, "bad mark in %s\n", arg.c_str());
            std::exit(2);
        }
        k.marken.push_back(m);
        pos = ende + 1;
    }
    return k;
}

bool alleDa(const Schirm& schirm, const Kandidat& k) {
    return std::all_of(k.marken.begin(), k.marken.end(),
                       [&](const Marke& m) { return schirm.farbe(m.x, m.y) == m.farbe; });
}

bool keineDa(const Schirm& schirm, const Kandidat& k) {
    return std::none_of(k.marken.begin(), k.marken.end(),
                        [&](const Marke& m) { return schirm.farbe(m.x, m.y) == m.farbe; });
}

double cpuMs(pid_t pid) {
    clockid_t uhr;
    timespec t{};
    if (clock_getcpuclockid(pid, &uhr) != 0 || clock_gettime(uhr, &t) != 0) return -1;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One start: false when the window did not show within the time allowed.
bool messen(const Schirm& schirm, Kandidat& k) {
    using Uhr = std::chrono::steady_clock;
    auto warten = [&](auto bedingung, double sekunden) {
        auto frist = Uhr::now() + std::chrono::duration<double>(sekunden);
        while (!bedingung()) {
            if (Uhr::now() > frist) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    };
    if (!warten([&] { return keineDa(schirm, k); }, 10)) {
        std::fprintf(stderr, "%s: the screen still shows its marks before the start\n", k.name.c_str());
        return false;
    }
    pid_t pid = 0;
    std::vector<char*> argv;
    for (std::string& wort : k.befehl) argv.push_back(wort.data());
    argv.push_back(nullptr);
    auto start = Uhr::now();
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        return false;
    }
    bool da = warten([&] { return alleDa(schirm, k); }, 30);
    double cpu = cpuMs(pid);
    double wand = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!da) {
        std::fprintf(stderr, "%s: no window with all its marks within 30 s\n", k.name.c_str());
        return false;
    }
    k.cpu.push_back(cpu);
    k.wand.push_back(wand);
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS \"NAME=PROGRAM [ARGUMENT...]@X,Y,RRGGBB[;X,Y,RRGGBB...]\" ...\n", argv[0]);
        return 2;
    }
    const int laeufe = std::atoi(argv[1]);
    std::vector<Kandidat> kandidaten;
    for (int i = 2; i < argc; ++i) kandidaten.push_back(lesen(argv[i]));

    const Schirm schirm;

    // One start each first, unmeasured: caches of fonts and libraries warm up.
    for (Kandidat& k : kandidaten) {
        if (!messen(schirm, k)) return 1;
        k.cpu.clear(), k.wand.clear();
    }
    // Alternating, so that whatever else the machine does falls on all of them alike.
    for (int lauf = 0; lauf < laeufe; ++lauf)
        for (Kandidat& k : kandidaten)
            if (!messen(schirm, k)) return 1;

    std::printf("%-14s %14s %16s   CPU of each run (ms)\n", "first window", "CPU median ms", "wall median ms");
    for (const Kandidat& k : kandidaten) {
        std::printf("%-14s %14.1f %16.1f  ", k.name.c_str(), median(k.cpu), median(k.wand));
        for (double t : k.cpu) std::printf(" %.0f", t);
        std::printf("\n");
    }
    for (size_t i = 1; i < kandidaten.size(); ++i)
        std::printf("%s / %s: %.2f x\n", kandidaten[0].name.c_str(), kandidaten[i].name.c_str(),
                    median(kandidaten[0].cpu) / median(kandidaten[i].cpu));
    return 0;
}
