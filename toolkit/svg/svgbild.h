// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drawing read from SVG, small enough to be our own: Qt's SVG module is not
// on every platform the game is built for. It knows what the game's pictures
// use, written by hand or saved by an editor: shapes (rect, circle, ellipse,
// line, polyline, polygon, path), groups, use, clip paths, linear and radial
// gradients (also through href chains), strokes with caps, joins, miter limits
// and dashes, fill rules, opacity, display:none, transforms, a viewBox; colours
// as #rgb, rgb() or CSS names; lengths plain or in px, pt, pc, in, cm, mm; each
// property as an attribute or in style="...". Another program's namespaces,
// <metadata>, <title> and <desc> are passed over, but for the drawing's own
// <title>, kept as its name. Anything else in a file is an error, never a
// silent gap.
#include "../innen.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <stdexcept>

class QByteArray;
class QPainter;

namespace tk::detail {

// What is wrong with a drawing, with its name and line.
struct SvgFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SvgBild {
public:
    // Throw SvgFehler for a file that is missing or not understood.
    static SvgBild lesen(const QByteArray& text, const QString& name);
    static SvgBild laden(const QString& pfad);

    // Its own size in pixels: the width and height of its <svg>.
    QSize groesse() const { return groesse_; }
    // The whole drawing stretched to this many pixels, antialiased, on transparent.
    QImage bild(QSize pixel) const;
    // The words of the <title> right inside its <svg>: what it shows.
    const QString& titel() const { return titel_; }

    struct Knoten;

private:
    std::shared_ptr<const Knoten> wurzel_;
    QSize groesse_;
    QString titel_;
};

}  // namespace tk::detail
