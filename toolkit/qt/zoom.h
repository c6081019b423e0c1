// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The zoom and the fit that chooses it. What must fit, and when:
// docs/architecture.md, section 2.
#include "../innen.h"

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSizeF>
#include <cstddef>
#include <optional>
#include <vector>

namespace tk::detail {

// The design counts in twips, 15 to a pixel at a zoom of 1.
inline constexpr double TwipsJePixel = 15;

// The factor a screen is drawn smaller by, and the one rule that turns its
// twips into whole pixels: each number to the nearest.
class Zoom {
public:
    constexpr Zoom() = default;
    explicit constexpr Zoom(double faktor) : faktor_(faktor) {}
    constexpr double faktor() const { return faktor_; }
    constexpr bool eins() const { return faktor_ == 1; }
    constexpr bool operator==(const Zoom&) const = default;

    // Twips to pixels, unrounded: where a line or a caption is painted.
    constexpr double genau(double twips) const { return twips * faktor_ / TwipsJePixel; }
    int pixel(double twips) const;
    QSize pixel(QSizeF twips) const;
    // Pixels back to twips: the client area as the game counts it.
    constexpr double twips(double pixel) const { return pixel * TwipsJePixel / faktor_; }
    // The font at the zoom; at 1 unchanged.
    QFont schrift(QFont schrift) const;

private:
    double faktor_ = 1;
};

// What the fit of a screen's window looks at.
struct Fensterlage {
    Zoom zoom{};             // drawn at now
    bool maximiert = false;
    QSizeF design{};         // twips: the design's client area
    QRectF feste{};          // twips: what a maximized screen's fixed controls span
    QSize client{};          // the client area now
    QRect arbeitsflaeche{};  // of the monitor that shows the owner
    QMargins rahmen{};       // the desktop's frame, or the one expected
    bool bruchteilig = false;  // a fractional scale rounds window and frame each to device pixels
    std::optional<QRect> gerahmt{};  // a shown window of fixed size that may move: its frame now
};

struct Einpassung {
    Zoom zoom{};
    std::optional<QPoint> nach{};  // where the frame's top left corner goes, if it moves
};

// The largest zoom up to 1 at which the screen fits: a screen of fixed size
// its design client area into the work area without the frame, a maximized
// one its fixed controls into its client area, with their top and left margin
// also on the bottom and right and a pixel for the rounding of each control's
// place and size once drawn smaller. 1 where there is no room at all, as in a
// screen being taken away. A shown window of fixed size moves as little as
// needed to lie inside the work area; where it is larger, its top left corner.
Einpassung einpassung(const Fensterlage& lage);

// A monitor as Qt counts it: where it lies in logical pixels, whose top left
// corner is also where it lies in device pixels, and its scale.
struct Monitor {
    QRect flaeche{};
    double skala = 1;
};

// A place in `m`'s logical pixels in device pixels: Qt scales it from the
// monitor's corner, which stays.
QRect geraetepixel(const QRect& logisch, const Monitor& m);

// A shown window as Qt has it, and as the X server has it.
struct Fensterort {
    std::vector<Monitor> monitore{};  // Qt's, in its order
    std::size_t monitor = 0;          // the one Qt has the window on
    QRect lage{};                     // where Qt has it, in logical pixels of that monitor
    QRect beimServer{};               // where the server has it now, in device pixels
    bool gezeigt = true;              // and whether it shows it yet
};

struct Monitorwahl {
    std::size_t monitor = 0;  // the one the window lies on
    bool stimmt = true;       // Qt has the window there, where the server has it
};

// The monitor a window lies on, by the rule Qt follows a window with: the one
// it has while the window overlaps it in device pixels, else the first the
// window overlaps, else the one it has. Qt's xcb backend moves a window to
// another monitor for a moment while a manager frames or maximizes it (where
// a configure event from the framing puts it), turning its place and size by
// that monitor's scale. What Qt says of the window holds only where it has
// the window on the monitor it lies on, at the place the server has it, but
// for the rounding of a logical pixel (not its size: a manager may refuse one
// without a word to Qt), and the server shows it: till a manager has framed a
// new window, it stands where Qt made it, not where it was put since.
Monitorwahl monitorDerLage(const Fensterort& ort);

// `rahmen` moved as little as possible to lie inside `frei`; where it is
// larger, its top left corner lies inside.
QRect hineingelegt(QRect rahmen, const QRect& frei);

}  // namespace tk::detail
