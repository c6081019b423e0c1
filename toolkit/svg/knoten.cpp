// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The elements understood as the tree of what is drawn: groups, uses, shapes,
// clip paths and the presentation properties of each.
#include "svg/svginnen.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tk::detail::svg {

namespace {

// A shape, or a use of one or of a group: what a clip path may hold.
bool formOderUse(const QString& n) {
    return n == "path" || n == "circle" || n == "ellipse" || n == "rect" || n == "line" || n == "polyline" ||
           n == "polygon" || n == "use";
}

// Converts elements to nodes by recursion: knoten() handles one element, kinder() the elements
// inside it, stil() the properties they share. Each method takes the attributes it knows with
// nimm() or laenge() and then calls fertig(), which reports whatever was not taken. Code after a
// fehler() call relies on it not returning.
class Leser {
public:
    explicit Leser(const Baum& b) : b_(b), verlaeufe_(b) {}
    std::shared_ptr<const Knoten> wurzel(QSize& groesse);

private:
    std::shared_ptr<const Knoten> knoten(const Element& e);
    void kinder(const Element& e, Knoten& k);
    QPainterPath form(const Element& e, Attribute& a);
    std::shared_ptr<const Knoten> clipPfad(const Element& e);
    void stil(const Element& e, Attribute& a, Knoten& k);
    Anstrich anstrich(const Element& e, const QString& text);

    const Baum& b_;
    Verlaeufe verlaeufe_;
    // Finished nodes by the address of their element, clip paths included. An element used ten
    // times is read once and its node shared, so a node must not change after it is stored here.
    // The keys are valid as long as the tree b_ is.
    std::map<const Element*, std::shared_ptr<const Knoten>> knoten_;
    // Elements whose knoten() call is still running, that is, the current path of the recursion.
    std::set<const Element*> inArbeit_;
};

std::shared_ptr<const Knoten> Leser::wurzel(QSize& groesse) {
    const Element& svg = *b_.svg;
    auto k = std::make_shared<Knoten>();
    Attribute a(b_, svg);
    a.nimm("version");
    a.nimm("id");
    // A missing width or height counts as 0 and is refused, as is 0.4, which rounds to 0. The
    // tolerance grows with the size: at 50 pixels it is 5e-8.
    auto ganz = [&](const QString& name) {
        const double wert = a.laenge(name, 0);
        // 37.5pt are 50 pixels, give or take the last bit.
        const double gerundet = std::round(wert);
        if (gerundet < 1 || std::fabs(wert - gerundet) > 1e-9 * gerundet)
            b_.fehler(svg, QStringLiteral("%1 must be a whole number of pixels").arg(name));
        return static_cast<int>(gerundet);
    };
    groesse = QSize(ganz("width"), ganz("height"));
    if (auto vb = a.nimm("viewBox")) {
        const QList<qreal> v = zahlen(b_.ort(svg), *vb);
        if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) b_.fehler(svg, QStringLiteral("viewBox needs x, y, width and height"));
        // Fitted in, centred (xMidYMid meet).
        const double s = std::min(groesse.width() / v[2], groesse.height() / v[3]);
        // The smaller scale wins, and the space left over is split evenly. For 200 x 100 pixels
        // and viewBox "10 0 50 50", s is min(4, 2) = 2 and the x shift is (200 - 100) / 2 - 20 =
        // 30, so x = 10 lands on pixel 50 and x = 60 on pixel 150.
        k->transform = QTransform(s, 0, 0, s, (groesse.width() - v[2] * s) / 2 - v[0] * s,
                                  (groesse.height() - v[3] * s) / 2 - v[1] * s);
    }
    // Comes after the viewBox, because stil() puts a transform of the element in front of the one
    // already in the node.
    stil(svg, a, *k);
    a.fertig();
    kinder(svg, *k);
    return k;
}

void Leser::kinder(const Element& e, Knoten& k) {
    for (const auto& kind : e.kinder) {
        const QString& n = kind->name;
        if (n == "g" || formOderUse(n)) {
            k.kinder.push_back(knoten(*kind));
        } else if (n == "defs") {  // drawn only where used, but read all the same
            Attribute a(b_, *kind);
            a.nimm("id");
            a.fertig();
            // This parent is thrown away, but its children stay in knoten_, where a later <use>
            // finds them. A <use> standing before the <defs> works as well: it reads its target
            // itself, and the pass here then meets the finished node.
            Knoten ungezeigt;
            kinder(*kind, ungezeigt);
        } else if (istVerlauf(n)) {
            verlaeufe_.verlauf(*kind);
        } else if (n == "clipPath") {
            // The result is dropped; reading it here reports errors even in a clip path that
            // nothing refers to.
            clipPfad(*kind);
        } else {
            b_.fehler(*kind, QStringLiteral("<%1> is not understood here").arg(n));
        }
    }
}

std::shared_ptr<const Knoten> Leser::knoten(const Element& e) {
    if (auto it = knoten_.find(&e); it != knoten_.end()) return it->second;
    // For a <g id="a"> holding <use href="#a">, the second call for the group finds it not yet in
    // knoten_ but already in inArbeit_. Without this test the recursion would not end.
    if (!inArbeit_.insert(&e).second) b_.fehler(e, QStringLiteral("<%1> uses itself").arg(e.name));
    auto k = std::make_shared<Knoten>();
    Attribute a(b_, e);
    a.nimm("id");
    stil(e, a, *k);
    if (e.name == "g") {
        a.fertig();
        kinder(e, *k);
    } else if (e.name == "use") {
        auto ziel = a.nimm("href");
        if (!ziel || !ziel->startsWith('#')) b_.fehler(e, QStringLiteral("<use> needs href=\"#id\""));
        const Element& z = b_.verweis(e, ziel->mid(1));
        if (z.name != "g" && !formOderUse(z.name)) b_.fehler(e, QStringLiteral("<use> of a <%1>").arg(z.name));
        // Qt applies the left factor first, so the target is moved by x and y and then goes
        // through the transform of the <use> itself. With x="10" and transform="scale(2)" the
        // target's origin lands at 20, not 10.
        k->transform = QTransform::fromTranslate(a.laenge("x", 0), a.laenge("y", 0)) * k->transform;
        a.fertig();
        // The target hangs below as a shared child and keeps its own style and transform, apart
        // from those of the <use>.
        k->kinder.push_back(knoten(z));
    } else {
        k->form = form(e, a);
        a.fertig();
        if (!e.kinder.empty()) b_.fehler(e, QStringLiteral("<%1> holds no elements").arg(e.name));
    }
    inArbeit_.erase(&e);
    knoten_[&e] = k;
    return k;
}

// Gives the outline in the element's own coordinates. A circle, ellipse or rect without extent
// yields an empty path rather than an error.
QPainterPath Leser::form(const Element& e, Attribute& a) {
    QPainterPath p;
    // A QPainterPath starts out odd-even, whereas SVG fills nonzero by default. The results of
    // pfad() and punkte() replace p together with this rule.
    p.setFillRule(Qt::WindingFill);
    if (e.name == "path") {
        auto d = a.nimm("d");
        if (!d) b_.fehler(e, QStringLiteral("<path> without d"));
        p = pfad(b_.ort(e), *d);
    } else if (e.name == "circle") {
        const double cx = a.laenge("cx", 0), cy = a.laenge("cy", 0), r = a.laenge("r", 0);
        if (r > 0) p.addEllipse(QPointF(cx, cy), r, r);
    } else if (e.name == "ellipse") {
        const double cx = a.laenge("cx", 0), cy = a.laenge("cy", 0);
        const double rx = a.laenge("rx", 0), ry = a.laenge("ry", 0);
        if (rx > 0 && ry > 0) p.addEllipse(QPointF(cx, cy), rx, ry);
    } else if (e.name == "line") {
        const QPointF von(a.laenge("x1", 0), a.laenge("y1", 0));
        p.moveTo(von);
        p.lineTo(a.laenge("x2", 0), a.laenge("y2", 0));
    } else if (e.name == "polyline" || e.name == "polygon") {
        p = punkte(b_.ort(e), a.nimm("points").value_or(QString()), e.name == "polygon");
    } else {  // rect; a missing corner radius takes the other one
        const QRectF r(a.laenge("x", 0), a.laenge("y", 0), a.laenge("width", 0), a.laenge("height", 0));
        // -1 marks a radius as not given, and a negative one in the file is treated alike. The
        // copying comes before the limiting: rx="8" alone on a 10 x 40 rect gives ry = 8, then rx
        // = min(8, 5) = 5 while ry stays 8. With neither given both become 0 and the corners are
        // square.
        double rx = a.laenge("rx", -1), ry = a.laenge("ry", -1);
        if (rx < 0) rx = std::max(ry, 0.0);
        if (ry < 0) ry = rx;
        rx = std::min(rx, r.width() / 2);
        ry = std::min(ry, r.height() / 2);
        if (r.width() > 0 && r.height() > 0) {
            if (rx > 0 && ry > 0)
                p.addRoundedRect(r, rx, ry);
            else
                p.addRect(r);
        }
    }
    return p;
}

// Does not enter itself in inArbeit_: a clip path can reach itself just through the clip-path of
// something drawn in it, and knoten() catches that on the second visit.
std::shared_ptr<const Knoten> Leser::clipPfad(const Element& e) {
    if (auto it = knoten_.find(&e); it != knoten_.end()) return it->second;
    auto k = std::make_shared<Knoten>();
    Attribute a(b_, e);
    a.nimm("id");
    if (auto einheiten = a.nimm("clipPathUnits"); einheiten && *einheiten != "userSpaceOnUse")
        b_.fehler(e, QStringLiteral("clipPathUnits %1 is not understood").arg(*einheiten));
    if (auto t = a.nimm("transform")) k->transform = transform(b_.ort(e), *t);
    a.fertig();
    for (const auto& kind : e.kinder) {
        const QString& n = kind->name;
        // A <g> is refused as a direct child, but a <use> in the clip path may still name one.
        if (!formOderUse(n)) b_.fehler(*kind, QStringLiteral("<%1> in a clip path").arg(n));
        k->kinder.push_back(knoten(*kind));
    }
    knoten_[&e] = k;
    return k;
}

// A property that is not given stays unset in Stil, distinct from one set to its default. Opacity,
// display, transform and clip belong to the node itself and not to its Stil.
void Leser::stil(const Element& e, Attribute& a, Knoten& k) {
    const Ort ort = b_.ort(e);
    Stil& s = k.stil;
    if (auto w = a.nimm("fill")) s.fill = anstrich(e, *w);
    if (auto w = a.nimm("stroke")) s.stroke = anstrich(e, *w);
    if (auto w = a.nimm("stroke-width")) {
        s.strokeWidth = laenge(ort, *w);
        if (*s.strokeWidth < 0) ort.fehler(QStringLiteral("a negative stroke-width"));
    }
    // Opacities outside 0 to 1 are pulled to the nearer end, so 1.5 counts as 1, while a negative
    // width or a miter limit below 1 is an error.
    if (auto w = a.nimm("fill-opacity")) s.fillOpacity = std::clamp(zahl(ort, *w), 0.0, 1.0);
    if (auto w = a.nimm("stroke-opacity")) s.strokeOpacity = std::clamp(zahl(ort, *w), 0.0, 1.0);
    if (auto w = a.nimm("opacity")) k.opacity = std::clamp(zahl(ort, *w), 0.0, 1.0);
    if (auto w = a.nimm("fill-rule")) {
        if (*w == "nonzero") s.fillRule = Qt::WindingFill;
        else if (*w == "evenodd") s.fillRule = Qt::OddEvenFill;
        else ort.fehler(QStringLiteral("fill-rule %1 is not understood").arg(*w));
    }
    if (auto w = a.nimm("stroke-linecap")) {
        if (*w == "butt") s.cap = Qt::FlatCap;
        else if (*w == "round") s.cap = Qt::RoundCap;
        else if (*w == "square") s.cap = Qt::SquareCap;
        else ort.fehler(QStringLiteral("stroke-linecap %1 is not understood").arg(*w));
    }
    if (auto w = a.nimm("stroke-linejoin")) {
        // Beyond the miter limit SvgMiterJoin falls back to a bevel, as SVG demands; Qt's plain
        // MiterJoin would cut the tip off at the limit instead.
        if (*w == "miter") s.join = Qt::SvgMiterJoin;
        else if (*w == "round") s.join = Qt::RoundJoin;
        else if (*w == "bevel") s.join = Qt::BevelJoin;
        else ort.fehler(QStringLiteral("stroke-linejoin %1 is not understood").arg(*w));
    }
    if (auto w = a.nimm("stroke-miterlimit")) {
        s.miterLimit = zahl(ort, *w);
        if (*s.miterLimit < 1) ort.fehler(QStringLiteral("a stroke-miterlimit below 1"));
    }
    if (auto w = a.nimm("stroke-dasharray")) {
        // "none" gives a list that is set but empty. "5 3 2" becomes 5 3 2 5 3 2, so that dashes
        // and gaps pair up as Qt's dash patterns require.
        s.dash = *w == "none" ? QList<qreal>{} : laengen(ort, *w);
        for (qreal d : *s.dash)
            if (d < 0) ort.fehler(QStringLiteral("a negative dash"));
        if (s.dash->size() % 2) *s.dash += *s.dash;  // an odd list is taken twice
    }
    if (auto w = a.nimm("stroke-dashoffset")) s.dashOffset = laenge(ort, *w);
    if (auto w = a.nimm("display")) {
        if (*w == "none") k.gezeigt = false;
        else if (*w != "inline") ort.fehler(QStringLiteral("display %1 is not understood").arg(*w));
    }
    // The element's transform acts first, then what the node already holds, which for the root is
    // the viewBox fit.
    if (auto w = a.nimm("transform")) k.transform = transform(ort, *w) * k.transform;
    if (auto w = a.nimm("clip-path")) {
        const auto ziel = urlZiel(*w);
        if (!ziel) ort.fehler(QStringLiteral("clip-path %1 is not understood").arg(*w));
        const Element& z = b_.verweis(e, *ziel);
        if (z.name != "clipPath") ort.fehler(QStringLiteral("clip-path names a <%1>").arg(z.name));
        // Read on the spot, so the clip path may stand later in the file than the element it cuts.
        k.clip = clipPfad(z);
    }
}

// Fills in one of three: the flag for no paint, a gradient or a colour. Text that is neither
// "none" nor a url(...) reference is left to farbe() to read.
Anstrich Leser::anstrich(const Element& e, const QString& text) {
    const QString t = text.trimmed();
    Anstrich f;
    if (t == "none") {
        f.keine = true;
    } else if (const auto ziel = urlZiel(t)) {
        const Element& z = b_.verweis(e, *ziel);
        if (!istVerlauf(z.name)) b_.fehler(e, QStringLiteral("%1 names a <%2>, not a gradient").arg(t, z.name));
        f.verlauf = verlaeufe_.verlauf(z);
    } else {
        f.farbe = farbe(b_.ort(e), t);
    }
    return f;
}

}  // namespace

// The reader and its maps last for this one call; the nodes live on through the shared pointers
// that link them.
std::shared_ptr<const Knoten> wurzel(const Baum& b, QSize& groesse) { return Leser(b).wurzel(groesse); }

}  // namespace tk::detail::svg
