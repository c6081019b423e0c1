// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg/svgbild.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "svg/svginnen.h"

namespace tk::detail {

void svg::Ort::fehler(const QString& was) const {
    throw SvgFehler(QStringLiteral("%1:%2: %3").arg(datei).arg(zeile).arg(was).toStdString());
}

SvgBild SvgBild::lesen(const QByteArray& text, const QString& name) {
    const svg::Baum baum = svg::xmlLesen(text, name);
    SvgBild b;
    // Also sets groesse_, which bild() divides by. The nodes own what they hold, so they outlive
    // baum, which ends with this call.
    b.wurzel_ = svg::wurzel(baum, b.groesse_);
    b.titel_ = baum.titel;
    return b;
}

SvgBild SvgBild::laden(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw SvgFehler(QStringLiteral("%1: cannot be read: %2").arg(pfad, datei.errorString()).toStdString());
    // Errors inside the drawing carry the bare file name, so "a/b.svg" reports as "b.svg:3: ...".
    return lesen(datei.readAll(), QFileInfo(pfad).fileName());
}

QImage SvgBild::bild(QSize pixel) const {
    QImage b(pixel, QImage::Format_ARGB32_Premultiplied);
    // An empty size or failed allocation gives a null image, on which nothing can be painted.
    if (b.isNull()) return b;
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis scales on its own: 100x50 drawn into 200x200 is scaled by 2 and 4.
    p.scale(static_cast<double>(pixel.width()) / groesse_.width(), static_cast<double>(pixel.height()) / groesse_.height());
    svg::malen(p, *wurzel_, svg::Stil{});
    return b;
}

}  // namespace tk::detail
