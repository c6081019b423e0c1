// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches points of the X screen as fast as the server answers, from before a
// window change until each point shows its colour after the change, and a
// while longer. Once the covering window has gone (is no longer viewable), each
// point may show only what it showed last before that, then the colours
// allowed for it, then its final colour, and nothing after: a blank or
// half-drawn frame in between fails. Before that, the cover may change as it
// likes (a running field). With --bewegt the screen below moves (a running
// field): what it shows after its final colour is its own. Says "bereit" once
// it has looked at every point the first time; prints each point's colours in
// order, a "|" where the cover went. An allowed colour written ~RRGGBB also
// allows every colour between it and the final one, as an antialiased edge of
// something of that colour over the final colour shows (a kringlo falling by).
//
//   farbfolge SECONDS COVER [--bewegt] X,Y,FINAL[,ALLOWED...] ...
//   (COVER a window id, colours as RRGGBB)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/schirmpunkt.h"

namespace {

struct Punkt {
    int x = 0, y = 0;
    uint32_t ende = 0;
    std::vector<uint32_t> erlaubt;
    std::vector<uint32_t> kanten;  // allowed with every colour between them and the final one
    std::vector<uint32_t> folge;  // the colours seen, each once per run
    size_t vorher = 0;            // how many of them were seen while the cover was there
    // The index of the final colour's first showing after the cover went.
    std::optional<size_t> amEnde() const {
        for (size_t i = std::max<size_t>(vorher, 1); i < folge.size(); ++i)
            if (folge[i] == ende) return i;
        return std::nullopt;
    }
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
    for (size_t i = 3; i < teile.size(); ++i) {
        const bool kante = teile[i].front() == '~';
        (kante ? p.kanten : p.erlaubt).push_back(static_cast<uint32_t>(std::stoul(teile[i].substr(kante), nullptr, 16)));
    }
    return p;
}

// Colour f lies between a and b: each channel at the same share of the way
// from a to b, give or take a rounding step.
bool dazwischen(uint32_t f, uint32_t a, uint32_t b) {
    constexpr int toleranz = 3;
    std::optional<double> anteil;
    for (int verschiebung : {16, 8, 0}) {
        const int x = (f >> verschiebung) & 0xFF, von = (a >> verschiebung) & 0xFF, bis = (b >> verschiebung) & 0xFF;
        if (x < std::min(von, bis) - toleranz || x > std::max(von, bis) + toleranz) return false;
        if (std::abs(bis - von) < 32) continue;  // too short a way to say how far along
        const double t = static_cast<double>(x - von) / (bis - von);
        if (anteil && std::abs(*anteil - t) > 0.08) return false;
        anteil = anteil.value_or(t);
    }
    return true;
}

bool erlaubt(const Punkt& p, uint32_t f) {
    return std::find(p.erlaubt.begin(), p.erlaubt.end(), f) != p.erlaubt.end() ||
           std::any_of(p.kanten.begin(), p.kanten.end(), [&](uint32_t k) { return dazwischen(f, p.ende, k); });
}

// The cover's last colour, any allowed colour, then the final colour, and
// nothing after it where the screen below stands still; and a change was seen.
bool sauber(const Punkt& p, bool bewegt) {
    const auto ende = p.amEnde();
    if (!ende || p.vorher == 0 || (!bewegt && *ende + 1 != p.folge.size())) return false;
    for (size_t i = p.vorher; i < *ende; ++i)
        if (!erlaubt(p, p.folge[i])) return false;
    return true;
}

// The window is still viewable (a window that is no more is not).
bool zuSehen(const Schirm& schirm, xcb_window_t fenster) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
        xcb_get_window_attributes_reply(schirm.c, xcb_get_window_attributes(schirm.c, fenster), nullptr), &std::free);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SECONDS COVER [--bewegt] X,Y,FINAL[,ALLOWED...] ...\n", argv[0]);
        return 2;
    }
    const double sekunden = std::atof(argv[1]);
    const auto decke = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
    const bool bewegt = std::string(argv[3]) == "--bewegt";
    std::vector<Punkt> punkte;
    for (int i = bewegt ? 4 : 3; i < argc; ++i) punkte.push_back(lesen(argv[i]));
    const Schirm schirm;

    using Uhr = std::chrono::steady_clock;
    // The cover first shows: a window manager may map it anew a moment after it was raised.
    const auto zeigtSich = Uhr::now() + std::chrono::seconds(5);
    while (!zuSehen(schirm, decke)) {
        if (Uhr::now() > zeigtSich) {
            std::fprintf(stderr, "the cover %s never showed\n", argv[2]);
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto frist = Uhr::now() + std::chrono::duration<double>(sekunden);
    std::optional<Uhr::time_point> fertig;
    bool bereit = false;
    bool gedeckt = true;
    while (Uhr::now() < frist) {
        bool alleAmEnde = true;
        for (Punkt& p : punkte) {
            uint32_t f = schirm.farbe(p.x, p.y);
            if (p.folge.empty() || p.folge.back() != f) p.folge.push_back(f);
        }
        // Asked after the points: what was read while it is still there is the cover's.
        gedeckt = gedeckt && zuSehen(schirm, decke);
        for (Punkt& p : punkte) {
            if (gedeckt) p.vorher = p.folge.size();
            alleAmEnde = alleAmEnde && (bewegt ? p.amEnde().has_value() : p.folge.back() == p.ende);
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
        for (size_t i = 0; i < p.folge.size(); ++i) std::printf("%s %06X", i == p.vorher ? " |" : "", p.folge[i]);
        std::printf("%s\n", sauber(p, bewegt) ? "" : "  <- not straight to its final colour");
        gut = gut && sauber(p, bewegt);
    }
    return gut ? 0 : 1;
}
