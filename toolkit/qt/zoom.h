// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The zoom: a screen whose design does not fit the space it has is drawn
// smaller by one factor, the largest that fits; the game keeps counting in
// twips. What must fit, and when: docs/architecture.md, section 2.
#include "../innen.h"

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSizeF>

namespace tk::detail {

// The largest factor up to 1 at which `noetig` fits into `frei`; 1 where
// there is no room at all, as in a screen that is being taken away.
double passenderZoom(QSizeF noetig, QSizeF frei);

// Design units to pixels at a zoom.
int zoomPixel(double twips, double zoom);

// The font at the zoom; at 1 unchanged.
QFont gezoomt(QFont schrift, double zoom);

// `rahmen` moved as little as possible to lie inside `frei`; where it is
// larger, its top left corner lies inside.
QRect hineingelegt(QRect rahmen, const QRect& frei);

}  // namespace tk::detail
