// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/zoom.h"

#include <algorithm>
#include <cmath>

namespace tk::detail {

double passenderZoom(QSizeF noetig, QSizeF frei) {
    if (frei.width() <= 0 || frei.height() <= 0) return 1;
    double zoom = 1;
    if (noetig.width() > frei.width()) zoom = frei.width() / noetig.width();
    if (noetig.height() > frei.height()) zoom = std::min(zoom, frei.height() / noetig.height());
    return zoom;
}

int zoomPixel(double twips, double zoom) { return static_cast<int>(std::lround(twips * zoom / 15.0)); }

QFont gezoomt(QFont schrift, double zoom) {
    if (zoom == 1) return schrift;
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * zoom);
    else if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(schrift.pixelSize() * zoom))));
    return schrift;
}

QRect hineingelegt(QRect rahmen, const QRect& frei) {
    rahmen.moveRight(std::min(rahmen.right(), frei.right()));
    rahmen.moveBottom(std::min(rahmen.bottom(), frei.bottom()));
    rahmen.moveLeft(std::max(rahmen.left(), frei.left()));
    rahmen.moveTop(std::max(rahmen.top(), frei.top()));
    return rahmen;
}

}  // namespace tk::detail
