// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linear and radial gradients with their stops, through the href chains an
// editor writes.
#include "svg/svginnen.h"

#include <algorithm>

namespace tk::detail::svg {

namespace {

// Qt blends two stops premultiplied, librsvg each channel apart: where the opacity
// changes from one stop to the next, stops between them keep the colours true.
QGradientStops ungemischt(const QGradientStops& s) {
    constexpr int schritte = 16;
    QGradientStops mehr;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i > 0 && s[i - 1].second.alpha() != s[i].second.alpha() && s[i].first > s[i - 1].first) {
            const auto& [von, a] = s[i - 1];
            const auto& [bis, b] = s[i];
            auto mischen = [](double x, double y, double t) { return x + (y - x) * t; };
            for (int k = 1; k < schritte; ++k) {
                const double t = static_cast<double>(k) / schritte;
                mehr.append({mischen(von, bis, t),
                             QColor::fromRgbF(mischen(a.redF(), b.redF(), t), mischen(a.greenF(), b.greenF(), t),
                                              mischen(a.blueF(), b.blueF(), t), mischen(a.alphaF(), b.alphaF(), t))});
            }
        }
        mehr.append(s[i]);
    }
    return mehr;
}

}  // namespace

// A gradient takes what it leaves out from the gradient its href names, and so
// on down the chain: an editor keeps the stops in one gradient and places it
// with another. The kinds may differ; each has coordinates of its own names.
std::shared_ptr<const Verlauf> Verlaeufe::verlauf(const Element& e) {
    if (auto it = gelesen_.find(&e); it != gelesen_.end()) return it->second;
    static const QStringList gemeinsam{"gradientUnits", "gradientTransform", "spreadMethod"};
    static const QStringList gerade{"x1", "y1", "x2", "y2"}, rund{"cx", "cy", "r", "fx", "fy"};
    auto v = std::make_shared<Verlauf>();
    v->radial = e.name == "radialGradient";
    Attribute a(b_, e);
    for (const QString& n : QStringList{"id", "href"} + gemeinsam + (v->radial ? rund : gerade)) a.nimm(n);
    a.fertig();
    const std::vector<const Element*> glieder = kette(e);
    // The nearest gradient that says it, and what it says.
    auto angabe = [&](const QString& name) -> std::pair<const Element*, const QString*> {
        for (const Element* g : glieder)
            if (const QString* w = g->wert(name)) return {g, w};
        return {nullptr, nullptr};
    };
    if (auto [g, w] = angabe("gradientUnits"); w) {
        if (*w == "userSpaceOnUse")
            v->rahmenbezogen = false;
        else if (*w != "objectBoundingBox")
            b_.fehler(*g, QStringLiteral("gradientUnits %1 is not understood").arg(*w));
    }
    if (auto [g, w] = angabe("gradientTransform"); w) v->transform = transform(b_.ort(*g), *w);
    if (auto [g, w] = angabe("spreadMethod"); w) {
        if (*w == "reflect") v->ausbreitung = QGradient::ReflectSpread;
        else if (*w == "repeat") v->ausbreitung = QGradient::RepeatSpread;
        else if (*w != "pad") b_.fehler(*g, QStringLiteral("spreadMethod %1 is not understood").arg(*w));
    }
    auto koordinate = [&](const QString& name, double vorgabe) {
        auto [g, w] = angabe(name);
        return w ? anteil(b_.ort(*g), name, *w, v->rahmenbezogen) : vorgabe;
    };
    if (v->radial) {
        v->cx = koordinate("cx", 0.5);
        v->cy = koordinate("cy", 0.5);
        v->r = koordinate("r", 0.5);
        v->fx = koordinate("fx", v->cx);
        v->fy = koordinate("fy", v->cy);
    } else {
        v->x1 = koordinate("x1", 0);
        v->y1 = koordinate("y1", 0);
        v->x2 = koordinate("x2", 1);
        v->y2 = koordinate("y2", 0);
    }
    const auto mitStops = std::ranges::find_if(glieder, [](const Element* g) { return !g->kinder.empty(); });
    if (mitStops == glieder.end()) b_.fehler(e, QStringLiteral("a gradient without stops"));
    v->stops = ungemischt(stops(**mitStops));
    gelesen_[&e] = v;
    return v;
}

// The gradient and those its href names, one after the other.
std::vector<const Element*> Verlaeufe::kette(const Element& e) const {
    std::vector<const Element*> glieder{&e};
    while (const QString* href = glieder.back()->wert("href")) {
        const Element& von = *glieder.back();
        if (!href->startsWith(u'#')) b_.fehler(von, QStringLiteral("a gradient's href needs \"#id\""));
        const Element& z = b_.verweis(von, href->mid(1));
        if (!istVerlauf(z.name)) b_.fehler(von, QStringLiteral("href names a <%1>, not a gradient").arg(z.name));
        if (std::ranges::find(glieder, &z) != glieder.end())
            b_.fehler(von, QStringLiteral("the gradients' href chain comes back to %1").arg(href->mid(1)));
        glieder.push_back(&z);
    }
    return glieder;
}

QGradientStops Verlaeufe::stops(const Element& e) const {
    QGradientStops s;
    double zuletzt = 0;
    for (const auto& stop : e.kinder) {
        if (stop->name != "stop") b_.fehler(*stop, QStringLiteral("<%1> in a gradient").arg(stop->name));
        const Ort ort = b_.ort(*stop);
        Attribute a(b_, *stop);
        a.nimm("id");
        // Offsets never go back.
        const QString offset = a.nimm("offset").value_or("0").trimmed();
        const double anteil = offset.endsWith(u'%') ? zahl(ort, offset.chopped(1)) / 100 : zahl(ort, offset);
        zuletzt = std::max(zuletzt, std::clamp(anteil, 0.0, 1.0));
        auto farbwert = a.nimm("stop-color");
        QColor c = farbwert ? farbe(ort, *farbwert) : QColor(Qt::black);
        if (auto deckkraft = a.nimm("stop-opacity")) c.setAlphaF(c.alphaF() * std::clamp(zahl(ort, *deckkraft), 0.0, 1.0));
        a.fertig();
        s.append({zuletzt, c});
    }
    return s;
}

}  // namespace tk::detail::svg
