// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk::detail {

// Turns twips into pixels at a zoom, chooses the zoom and place of a window, and works out which
// monitor the window lies on. einpassung measures the need and the room at zoom 1, has passend
// give the factor, and uses hineingelegt to keep a framed window in the work area. monitorDerLage
// compares places in device pixels, which geraetepixel supplies. Nothing here keeps state between
// calls.
int Zoom::pixel(double twips) const { return static_cast<int>(std::lround(genau(twips))); }

QSize Zoom::pixel(QSizeF twips) const { return QSize(pixel(twips.width()), pixel(twips.height())); }

QFont Zoom::schrift(QFont schrift) const {
    if (eins()) return schrift;
    // A QFont holds its size in points or in pixels, and the unit not in use reads -1, so only the
    // one that was set is scaled.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * faktor_);
    else if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(schrift.pixelSize() * faktor_))));
    return schrift;
}

namespace {
// The largest factor up to 1 at which `noetig` fits into `frei`.
double passend(QSizeF noetig, QSizeF frei) {
    double zoom = 1;
    if (noetig.width() > frei.width()) zoom = frei.width() / noetig.width();
    if (noetig.height() > frei.height()) zoom = std::min(zoom, frei.height() / noetig.height());
    return zoom;
}
}  // namespace

Einpassung einpassung(const Fensterlage& lage) {
    QSizeF frei(lage.client);
    QSizeF noetig = lage.design / TwipsJePixel, mitRand = noetig;
    if (lage.maximiert) {
        const QRectF& f = lage.feste;
        noetig = QSizeF(f.right(), f.bottom()) / TwipsJePixel;
        mitRand = QSizeF(f.right() + f.left(), f.bottom() + f.top()) / TwipsJePixel;
    } else {
        QSize platz = lage.arbeitsflaeche.size().shrunkBy(lage.rahmen);
        if (lage.bruchteilig) platz -= QSize(1, 1);
        frei = QSizeF(platz);
    }
    Einpassung ergebnis;
    if (frei.width() > 0 && frei.height() > 0) {
        double zoom = passend(noetig, frei);
        // Only a shrunken screen gives up a pixel: 1000 wanted in 801 first gives 0.801, then 800
        // / 1000 = 0.8. The check for more than 1 keeps the factor above zero, which Zoom::twips
        // divides by.
        if (zoom < 1 && frei.width() > 1 && frei.height() > 1) zoom = passend(mitRand, frei - QSizeF(1, 1));
        ergebnis.zoom = Zoom(zoom);
    }
    if (lage.gerahmt) {
        // At an unchanged zoom the present client size stands, so only the place can change.
        const QSize client = ergebnis.zoom == lage.zoom ? lage.client : ergebnis.zoom.pixel(lage.design);
        const QRect jetzt = *lage.gerahmt;
        const QRect ziel = hineingelegt(QRect(jetzt.topLeft(), jetzt.size() - lage.client + client), lage.arbeitsflaeche);
        if (ziel.topLeft() != jetzt.topLeft()) ergebnis.nach = ziel.topLeft();
    }
    return ergebnis;
}

QRect geraetepixel(const QRect& logisch, const Monitor& m) {
    const QPoint ecke = m.flaeche.topLeft();
    // With a corner at x = 1920 and a scale of 1.5, logical 2020 becomes 100 * 1.5 + 1920 = 2070.
    const QPointF ort = QPointF(logisch.topLeft() - ecke) * m.skala + QPointF(ecke);
    return QRect(ort.toPoint(), (QSizeF(logisch.size()) * m.skala).toSize());
}

namespace {

// At the same place but for rounding, up to a logical pixel in device pixels.
// Not the size: a manager may refuse a size without a word to Qt.
bool bisAufsRunden(const QPoint& a, const QPoint& b, double skala) {
    const int d = std::max(1, static_cast<int>(std::ceil(skala)));
    return std::abs(a.x() - b.x()) <= d && std::abs(a.y() - b.y()) <= d;
}
}  // namespace

Monitorwahl monitorDerLage(const Fensterort& ort) {
    const auto& monitore = ort.monitore;
    if (ort.monitor >= monitore.size()) return {ort.monitor, true};
    const QRect beiQt = geraetepixel(ort.lage, monitore[ort.monitor]);
    // Before the window is shown, Qt's own place decides the overlap, and `stimmt` comes out
    // false.
    const QRect echt = ort.gezeigt ? ort.beimServer : beiQt;
    const auto ueberdeckt = [&echt](const Monitor& m) { return geraetepixel(m.flaeche, m).intersects(echt); };
    Monitorwahl wahl{ort.monitor,
                     ort.gezeigt && bisAufsRunden(beiQt.topLeft(), echt.topLeft(), monitore[ort.monitor].skala)};
    if (!ueberdeckt(monitore[ort.monitor]))
        for (std::size_t i = 0; i < monitore.size(); ++i)
            if (ueberdeckt(monitore[i])) {
                wahl = {i, false};
                break;
            }
    return wahl;
}

QRect hineingelegt(QRect rahmen, const QRect& frei) {
    // Right and bottom go first so that left and top win: 120 wide in 0 to 99 moves to -20, then
    // to 0.
    rahmen.moveRight(std::min(rahmen.right(), frei.right()));
    rahmen.moveBottom(std::min(rahmen.bottom(), frei.bottom()));
    rahmen.moveLeft(std::max(rahmen.left(), frei.left()));
    rahmen.moveTop(std::max(rahmen.top(), frei.top()));
    return rahmen;
}

}  // namespace tk::detail
