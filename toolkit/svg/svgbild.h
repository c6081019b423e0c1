// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drawing read from SVG, our own because Qt's SVG module is not on every
// platform the game is built for. What it reads, how, and the rooms it is read
// in: docs/architecture.md, section 5. Anything else in a file is an error.
#include "../innen.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <stdexcept>

class QByteArray;
class QPainter;

namespace tk::detail {

namespace svg {
struct Knoten;
}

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

private:
    std::shared_ptr<const svg::Knoten> wurzel_;
    QSize groesse_;
    QString titel_;
};

}  // namespace tk::detail
