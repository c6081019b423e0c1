// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom's one rounding rule, and the fit that chooses a window's zoom and
// place from what it looks at, case by case. The screens that take it are in
// zoom_test.cpp.
#include <gtest/gtest.h>

#include <QFont>
#include <string>
#include <vector>

#include "qt/zoom.h"

using tk::detail::Einpassung;
using tk::detail::Fensterlage;
using tk::detail::Zoom;

namespace {

// Where the frame's corner goes, as "x,y", or "stays".
std::string nach(const Einpassung& e) {
    return e.nach ? std::to_string(e.nach->x()) + "," + std::to_string(e.nach->y()) : "stays";
}

// The instructions: 738 x 617 pixels at a zoom of 1.
constexpr QSizeF anleitung(11070, 9255);
// A field's fixed controls from their left and top margin to their far edges.
const QRectF feldFeste(QPointF(120, 120), QPointF(6000, 6375));
const QMargins openbox(1, 24, 1, 1);

Fensterlage fest(QRect arbeitsflaeche, QMargins rahmen = {}) {
    return {.design = anleitung, .client = Zoom().pixel(anleitung), .arbeitsflaeche = arbeitsflaeche, .rahmen = rahmen};
}

Fensterlage maximiert(QSize client, QRectF feste) {
    return {.maximiert = true, .design = QSizeF(10875, 9225), .feste = feste, .client = client,
            .arbeitsflaeche = QRect(QPoint(), client)};
}

// Shown at `ecke` with `rahmen`, its client area `client` (the design's unless
// the player sized it).
Fensterlage gezeigt(QRect arbeitsflaeche, QPoint ecke, QSize client = Zoom().pixel(anleitung)) {
    Fensterlage lage = fest(arbeitsflaeche, openbox);
    lage.client = client;
    lage.gerahmt = QRect(ecke, client.grownBy(openbox));
    return lage;
}

}  // namespace

TEST(Einpassung, RoundsEachNumberToTheNearestPixel) {
    const struct {
        double faktor, twips;
        int pixel;
    } faelle[] = {{1, 22, 1}, {1, 23, 2}, {1, 11070, 738}, {0.5, 45, 2}, {0.5, 44, 1}, {0.62, 1500, 62}, {0.3, -45, -1}};
    for (const auto& f : faelle) EXPECT_EQ(Zoom(f.faktor).pixel(f.twips), f.pixel) << f.faktor << " " << f.twips;
    EXPECT_EQ(Zoom(0.5).pixel(QSizeF(1515, 45)), QSize(51, 2));
    EXPECT_DOUBLE_EQ(Zoom(0.5).genau(45), 1.5);
    EXPECT_DOUBLE_EQ(Zoom(0.5).twips(100), 3000);
    EXPECT_DOUBLE_EQ(Zoom(383.0 / 617).twips(383), 9255);
}

TEST(Einpassung, ScalesAFontByTheFactor) {
    QFont punkte;
    punkte.setPointSizeF(48);
    EXPECT_EQ(Zoom().schrift(punkte), punkte);
    EXPECT_DOUBLE_EQ(Zoom(0.5).schrift(punkte).pointSizeF(), 24);
    QFont pixel;
    pixel.setPixelSize(13);
    EXPECT_EQ(Zoom(0.5).schrift(pixel).pixelSize(), 7);
    EXPECT_EQ(Zoom(0.01).schrift(pixel).pixelSize(), 1) << "never smaller than a pixel";
}

TEST(Einpassung, TakesTheLargestZoomThatFits) {
    const struct {
        const char* was;
        Fensterlage lage;
        double zoom;
    } faelle[] = {
        {"fits with room", fest(QRect(0, 0, 1920, 1040), openbox), 1},
        {"fits exactly", fest(QRect(0, 0, 738, 617)), 1},
        // Too small: a pixel is left for the rounding of each control.
        {"1366x768 at 200 %", fest(QRect(0, 0, 683, 384)), 383.0 / 617},
        {"too narrow", fest(QRect(0, 0, 500, 1000)), 499.0 / 738},
        {"the frame is room lost", fest(QRect(0, 0, 1366, 641), openbox), 615.0 / 617},
        {"a second monitor's work area", fest(QRect(1920, 0, 1366, 641), openbox), 615.0 / 617},
        {"a fractional scale rounds window and frame apart",
         [] {
             Fensterlage l = fest(QRect(0, 0, 738, 617));
             l.bruchteilig = true;
             return l;
         }(),
         615.0 / 617},
        {"no room at all: a screen taken away", fest(QRect()), 1},
        {"a pixel of room", fest(QRect(0, 0, 1, 1)), 1.0 / 738},
        // A maximized screen: its fixed controls, with their margins on the far side too.
        {"a large field", maximiert(QSize(1920, 1080), feldFeste), 1},
        {"a small field", maximiert(QSize(512, 300), feldFeste), 299.0 / 433},
        {"a field without fixed controls", maximiert(QSize(320, 200), QRectF()), 1},
    };
    for (const auto& f : faelle) {
        const Einpassung e = tk::detail::einpassung(f.lage);
        EXPECT_DOUBLE_EQ(e.zoom.faktor(), f.zoom) << f.was;
        EXPECT_EQ(nach(e), "stays") << f.was << ": not shown, not moved";
        if (f.zoom < 1 && !f.lage.maximiert) {
            const QSize groesse = e.zoom.pixel(f.lage.design).grownBy(f.lage.rahmen);
            EXPECT_LE(groesse.width(), f.lage.arbeitsflaeche.width()) << f.was;
            EXPECT_LE(groesse.height(), f.lage.arbeitsflaeche.height()) << f.was;
        }
    }
}

// A shown window of fixed size moves as little as needed to lie in the work area.
TEST(Einpassung, MovesAShownWindowIntoTheWorkArea) {
    const QRect flach(0, 0, 1366, 738), schmal(0, 0, 1366, 600), zweiter(1920, 0, 1920, 1040);
    const struct {
        const char* was;
        Fensterlage lage;
        const char* nach;
    } faelle[] = {
        {"inside stays", gezeigt(flach, QPoint(100, 50)), "stays"},
        {"over the right and bottom edge", gezeigt(flach, QPoint(1000, 500)), "626,96"},
        {"over the left and top edge", gezeigt(flach, QPoint(-30, -10)), "0,0"},
        // 738 x 617 drawn at 574/617: 687 x 574, with the frame 689 x 599.
        {"drawn smaller first", gezeigt(schmal, QPoint(100, 300)), "100,1"},
        {"the player's size, not the design's", gezeigt(flach, QPoint(1000, 400), QSize(1000, 700)),
         "364,13"},
        {"larger than the work area: its corner", gezeigt(flach, QPoint(200, 200), QSize(2000, 1200)), "0,0"},
        {"onto the second monitor", gezeigt(zweiter, QPoint(1800, 100)), "1920,100"},
    };
    for (const auto& f : faelle) EXPECT_EQ(nach(tk::detail::einpassung(f.lage)), f.nach) << f.was;
}

// Qt keeps a window on its monitor while it overlaps it in device pixels. For a
// moment Qt may have it elsewhere, its place turned by another monitor's scale:
// what the server says tells where it lies, and that Qt's word does not hold yet.
TEST(Einpassung, FindsTheMonitorAWindowLiesOn) {
    using tk::detail::Fensterort;
    using tk::detail::Monitor;
    // 1920 x 1080 at scale 2 left of 1366 x 768 at 1, and the same the other way round.
    const std::vector<Monitor> zweiEins{{QRect(0, 0, 960, 540), 2}, {QRect(1920, 0, 1366, 768), 1}};
    const std::vector<Monitor> einsZwei{{QRect(0, 0, 1920, 1080), 1}, {QRect(1920, 0, 683, 384), 2}};
    const std::vector<Monitor> nurLinks{zweiEins.front()};
    const std::vector<Monitor> anderthalb{{QRect(0, 0, 1280, 720), 1.5}, {QRect(1920, 0, 1920, 1080), 1}};
    const QRect wahl(2227, 129, 751, 525);  // the monster choice in the middle of the right one
    const struct {
        const char* was;
        Fensterort ort;
        std::size_t monitor;
        bool stimmt;
    } faelle[] = {
        {"where Qt has it", {zweiEins, 1, wahl, wahl}, 1, true},
        {"on the other one for a moment, halved by its scale",
         {zweiEins, 0, QRect(1113, 64, 376, 263), wahl}, 1, false},
        {"framed at the other one's corner for a moment, placed since",
         {zweiEins, 0, QRect(0, 0, 370, 307), QRect(2233, 77, 740, 614)}, 1, false},
        {"not framed yet: it stands where Qt made it, not where it was put",
         {zweiEins, 1, QRect(2234, 75, 738, 617), QRect(0, 0, 738, 617), false}, 1, false},
        {"its last move not yet heard of", {zweiEins, 1, QRect(2000, 100, 751, 525), wahl}, 1, false},
        {"across both: Qt keeps the one it has", {zweiEins, 0, QRect(900, 10, 200, 100), QRect(1800, 20, 400, 200)},
         0, true},
        {"across both, from the right", {zweiEins, 1, QRect(1800, 10, 200, 100), QRect(1800, 10, 200, 100)}, 1, true},
        {"doubled by a scale it is not at", {einsZwei, 0, QRect(2226, 128, 752, 526), QRect(2226, 128, 752, 526)}, 1,
         false},
        {"at the scale of its monitor", {einsZwei, 1, QRect(2073, 64, 376, 263), QRect(2226, 128, 752, 526)}, 1, true},
        {"its monitor gone: on none, it stays, halved and rounded at each edge",
         {nurLinks, 0, QRect(1177, 151, 243, 36), QRect(2353, 301, 485, 72)}, 0, true},
        {"a size the manager refused, unknown to Qt", {{einsZwei.front()}, 0, QRect(1853, 302, 682, 172),
         QRect(1853, 302, 341, 86)}, 0, true},
        {"a fractional scale rounds by a pixel",
         {anderthalb, 0, QRect(1000, 100, 400, 300), QRect(1501, 150, 600, 451)}, 0, true},
        {"a fractional scale's neighbour", {anderthalb, 0, QRect(1400, 100, 400, 300), QRect(2100, 150, 600, 450)}, 1,
         false},
    };
    for (const auto& f : faelle) {
        const tk::detail::Monitorwahl w = tk::detail::monitorDerLage(f.ort);
        EXPECT_EQ(w.monitor, f.monitor) << f.was;
        EXPECT_EQ(w.stimmt, f.stimmt) << f.was;
    }
}
