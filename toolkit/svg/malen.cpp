// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree of what is drawn, painted: fills and strokes in colours or gradients,
// opacity, clip paths.
#include "svg/svginnen.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace tk::detail::svg {

namespace {

QBrush pinsel(const Anstrich& f, double deckkraft, const QRectF& rahmen) {
    if (!f.verlauf) {
        QColor c = f.farbe;
        c.setAlphaF(c.alphaF() * deckkraft);
        return c;
    }
    const Verlauf& v = *f.verlauf;
    QGradientStops stops = v.stops;
    for (auto& [_, c] : stops) c.setAlphaF(c.alphaF() * deckkraft);
    QTransform t = v.transform;
    if (v.rahmenbezogen) {
        if (rahmen.width() <= 0 || rahmen.height() <= 0) return Qt::NoBrush;  // no box, no gradient
        t *= QTransform(rahmen.width(), 0, 0, rahmen.height(), rahmen.x(), rahmen.y());
    }
    QBrush b;
    if (v.radial) {
        QRadialGradient g(QPointF(v.cx, v.cy), v.r, QPointF(v.fx, v.fy));
        g.setStops(stops);
        g.setSpread(v.ausbreitung);
        b = QBrush(g);
    } else {
        QLinearGradient g(v.x1, v.y1, v.x2, v.y2);
        g.setStops(stops);
        g.setSpread(v.ausbreitung);
        b = QBrush(g);
    }
    b.setTransform(t);
    return b;
}

// Fills a copy of a shape of the drawing: a filled path keeps what the painter
// made of it for as long as the path lives, and the drawing lives with the program.
void fuellen(QPainter& p, const QPainterPath& form, const QBrush& pinsel, Qt::FillRule regel = Qt::WindingFill) {
    QPainterPath kopie = form;
    kopie.setFillRule(regel);
    if (!kopie.isEmpty()) kopie.setElementPositionAt(0, form.elementAt(0).x, form.elementAt(0).y);  // its own data
    p.fillPath(kopie, pinsel);
}

void inhalt(QPainter& p, const Knoten& k, const Stil& stil) {
    if (!k.form) {
        for (const auto& kind : k.kinder) malen(p, *kind, stil);
        return;
    }
    const QRectF rahmen = k.form->boundingRect();
    const Anstrich fill = stil.fill.value_or(Anstrich{.farbe = Qt::black, .verlauf = nullptr});
    if (!fill.keine)
        fuellen(p, *k.form, pinsel(fill, stil.fillOpacity.value_or(1), rahmen), stil.fillRule.value_or(Qt::WindingFill));
    const double breite = stil.strokeWidth.value_or(1);
    if (stil.stroke && !stil.stroke->keine && breite > 0) {
        // Outlined here rather than by a pen: Qt flattens a pen's curves for user units,
        // which shows as corners where a small drawing is scaled up.
        QPainterPathStroker stift;
        stift.setWidth(breite);
        stift.setCapStyle(stil.cap.value_or(Qt::FlatCap));
        stift.setJoinStyle(stil.join.value_or(Qt::SvgMiterJoin));
        stift.setMiterLimit(stil.miterLimit.value_or(4));
        const QTransform& t = p.transform();
        stift.setCurveThreshold(0.05 / std::max(1e-3, std::sqrt(std::fabs(t.determinant()))));
        QList<qreal> striche = stil.dash.value_or(QList<qreal>{});
        double summe = 0;
        for (qreal& s : striche) summe += (s /= breite);  // Qt counts dashes in stroke widths
        if (summe > 0) {
            stift.setDashPattern(striche);
            stift.setDashOffset(stil.dashOffset.value_or(0) / breite);
        }
        p.fillPath(stift.createStroke(*k.form), pinsel(*stil.stroke, stil.strokeOpacity.value_or(1), rahmen));
    }
}

// A clip path's shapes, filled into a mask.
void umriss(QPainter& m, const Knoten& k) {
    if (!k.gezeigt) return;
    m.save();
    m.setTransform(k.transform, true);
    if (k.form) fuellen(m, *k.form, Qt::black);
    for (const auto& kind : k.kinder) umriss(m, *kind);
    m.restore();
}

}  // namespace

void malen(QPainter& p, const Knoten& k, const Stil& eltern) {
    if (!k.gezeigt) return;
    Stil stil = k.stil;
    stil.erben(eltern);
    p.save();
    p.setTransform(k.transform, true);
    // Opacity of a group, or of a shape with fill and stroke, applies to them drawn together.
    const bool fuellt = !stil.fill || !stil.fill->keine, streicht = stil.stroke && !stil.stroke->keine;
    const bool gemeinsam = k.opacity < 1 && (!k.form || (fuellt && streicht));
    if (!k.clip && !gemeinsam) {
        p.setOpacity(p.opacity() * k.opacity);
        inhalt(p, k, stil);
    } else {
        QImage ebene(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
        ebene.fill(Qt::transparent);
        {
            QPainter q(&ebene);
            q.setRenderHint(QPainter::Antialiasing);
            q.setTransform(p.transform());
            inhalt(q, k, stil);
            if (k.clip) {
                QImage maske(ebene.size(), QImage::Format_ARGB32_Premultiplied);
                maske.fill(Qt::transparent);
                {
                    QPainter m(&maske);
                    m.setRenderHint(QPainter::Antialiasing);
                    m.setTransform(p.transform());
                    umriss(m, *k.clip);
                }
                q.resetTransform();
                q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                q.drawImage(0, 0, maske);
            }
        }
        p.resetTransform();
        p.setOpacity(p.opacity() * k.opacity);
        p.drawImage(0, 0, ebene);
    }
    p.restore();
}

}  // namespace tk::detail::svg
