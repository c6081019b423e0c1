// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches points of the X screen as fast as the server answers, from before a
// window change until each point shows its colour after the change, and a
// while longer. Each point must show something else at the start, then only
// the colours allowed for it, then its final colour, and nothing after: a
// blank or half-drawn frame in between fails. Says "bereit" once it has looked at every
// point the first time; prints each point's colours in order.
//
//   farbfolge SECONDS X,Y,FINAL[,ALLOWED...] ...   (colours as RRGGBB)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/schirmpunkt.h"

namespace {

struct Punkt {
    int x = 0, y = 0;
    uint32_t ende = 0;
    std::vector<uint32_t> erlaubt;
    std::vector<uint32_t> folge;  // the colours seen, each once per run
};

Punkt lesen(const std::string& arg) {
    Punkt p;
    std::stringstream s(arg);
    std::string teil;
    std::vector<std::string> teile;
    while (std::getline(s, teil, ',')) teile.push_back(teil);
    if (teile.size() < 3) {
        std::fprintf(stderr, "not X,Y,FINAL[,ALLOWED...]: %s\n", arg.c_str());
        std::exit(2);
    }
    p.x = std::stoi(teile[0]);
    p.y = std::stoi(teile[1]);
    p.ende = static_cast<uint32_t>(std::stoul(teile[2], nullptr, 16));
    for (size_t i = 3; i < teile.size(); ++i) p.erlaubt.push_back(static_cast<uint32_t>(std::stoul(teile[i], nullptr, 16)));
    return p;
}

// Something else first (the change was seen), any allowed colour, then the
// final colour and nothing after it.
bool sauber(const Punkt& p) {
    if (p.folge.size() < 2 || p.folge.back() != p.ende) return false;
    for (size_t i = 1; i + 1 < p.folge.size(); ++i)
        if (std::find(p.erlaubt.begin(), p.erlaubt.end(), p.folge[i]) == p.erlaubt.end()) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS X,Y,FINAL[,ALLOWED...] ...\n", argv[0]);
        return 2;
    }
    const double sekunden = std::atof(argv[1]);
    std::vector<Punkt> punkte;
    for (int i = 2; i < argc; ++i) punkte.push_back(lesen(argv[i]));
    const Schirm schirm;

    using Uhr = std::chrono::steady_clock;
    const auto frist = Uhr::now() + std::chrono::duration<double>(sekunden);
    std::optional<Uhr::time_point> fertig;
    bool bereit = false;
    while (Uhr::now() < frist) {
        bool alleAmEnde = true;
        for (Punkt& p : punkte) {
            uint32_t f = schirm.farbe(p.x, p.y);
            if (p.folge.empty() || p.folge.back() != f) p.folge.push_back(f);
            alleAmEnde = alleAmEnde && f == p.ende;
        }
        if (!bereit) {
            std::puts("bereit");
            std::fflush(stdout);
            bereit = true;
        }
        // Once every point has its final colour, a while longer for any flicker after it.
        if (alleAmEnde && !fertig) fertig = Uhr::now();
        if (fertig && Uhr::now() - *fertig > std::chrono::milliseconds(300)) break;
    }
    bool gut = true;
    for (const Punkt& p : punkte) {
        std::printf("%d,%d:", p.x, p.y);
        for (uint32_t f : p.folge) std::printf(" %06X", f);
        std::printf("%s\n", sauber(p) ? "" : "  <- not straight to its final colour");
        gut = gut && sauber(p);
    }
    return gut ? 0 : 1;
}
