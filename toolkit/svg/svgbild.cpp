// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg/svgbild.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace tk::detail {

namespace {

const QString svgRaum = QStringLiteral("http://www.w3.org/2000/svg");
const QString xlinkRaum = QStringLiteral("http://www.w3.org/1999/xlink");

// The name in "url(#name)"; none for any other text.
std::optional<QString> urlZiel(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(u"url(#") || !t.endsWith(u')') || t.size() < 7) return std::nullopt;
    QString name = t.sliced(5, t.size() - 6);
    if (name.contains(u')')) return std::nullopt;
    return name;
}

// A shape, or a use of one or of a group: what a clip path may hold.
bool formOderUse(const QString& n) { return n == "path" || n == "circle" || n == "ellipse" || n == "rect" || n == "use"; }

// The XML as read, before it is understood.
struct Element {
    QString name;
    std::vector<std::pair<QString, QString>> attribute;
    qint64 zeile = 0;
    std::vector<std::unique_ptr<Element>> kinder;
};

struct Verlauf {
    bool radial = false;
    bool rahmenbezogen = true;  // in the shape's bounding box, 0 to 1
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;
    QGradientStops stops;
    QTransform transform;
};

struct Farbe {
    QColor farbe;                            // when no gradient
    std::shared_ptr<const Verlauf> verlauf;  // else this
    bool keine = false;
};

// The inherited properties, as far as an element sets them.
struct Stil {
    std::optional<Farbe> fill, stroke;
    std::optional<double> strokeWidth, fillOpacity, strokeOpacity;
    std::optional<Qt::PenCapStyle> cap;
    std::optional<Qt::PenJoinStyle> join;
    std::optional<QList<qreal>> dash;

    void erben(const Stil& e) {
        if (!fill) fill = e.fill;
        if (!stroke) stroke = e.stroke;
        if (!strokeWidth) strokeWidth = e.strokeWidth;
        if (!fillOpacity) fillOpacity = e.fillOpacity;
        if (!strokeOpacity) strokeOpacity = e.strokeOpacity;
        if (!cap) cap = e.cap;
        if (!join) join = e.join;
        if (!dash) dash = e.dash;
    }
};

}  // namespace

struct SvgBild::Knoten {
    QTransform transform;
    Stil stil;
    double opacity = 1;
    std::shared_ptr<const Knoten> clip;  // a clip path: the union of its shapes
    std::optional<QPainterPath> form;    // a shape; else a group of kinder
    std::vector<std::shared_ptr<const Knoten>> kinder;
};

namespace {

using Knoten = SvgBild::Knoten;

class Leser {
public:
    explicit Leser(QString name) : name_(std::move(name)) {}

    [[noreturn]] void fehler(qint64 zeile, const QString& was) const {
        throw SvgFehler(QStringLiteral("%1:%2: %3").arg(name_).arg(zeile).arg(was).toStdString());
    }

    std::unique_ptr<Element> xml(const QByteArray& text);
    std::shared_ptr<const Knoten> wurzel(const Element& svg, QSize& groesse);

    // An element's attributes; those that nobody took are an error.
    class Attribute {
    public:
        Attribute(const Leser& l, const Element& e) : l_(l), e_(e), genommen_(e.attribute.size()) {}
        std::optional<QString> nimm(const QString& name) {
            for (size_t i = 0; i < e_.attribute.size(); ++i)
                if (e_.attribute[i].first == name) {
                    genommen_[i] = true;
                    return e_.attribute[i].second;
                }
            return std::nullopt;
        }
        void fertig() const {
            for (size_t i = 0; i < e_.attribute.size(); ++i)
                if (!genommen_[i])
                    l_.fehler(e_.zeile, QStringLiteral("unknown attribute %1 on <%2>").arg(e_.attribute[i].first, e_.name));
        }

    private:
        const Leser& l_;
        const Element& e_;
        std::vector<bool> genommen_;
    };

private:
    std::shared_ptr<const Knoten> knoten(const Element& e);
    void kinder(const Element& e, Knoten& k);
    std::shared_ptr<const Verlauf> verlauf(const Element& e);
    std::shared_ptr<const Knoten> clipPfad(const Element& e);
    void stil(const Element& e, Attribute& a, Knoten& k);
    const Element& verweis(const Element& e, const QString& ziel);
    Farbe farbe(const Element& e, const QString& text);
    QColor farbwert(const Element& e, const QString& text);
    double zahl(const Element& e, const QString& text);
    QList<qreal> zahlen(const Element& e, const QString& text);
    double laenge(const Element& e, Attribute& a, const QString& name, double vorgabe);
    double anteil(const Element& e, Attribute& a, const QString& name, double vorgabe, bool prozentErlaubt);
    QTransform transform(const Element& e, const QString& text);
    QPainterPath pfad(const Element& e, const QString& d);

    QString name_;
    QHash<QString, const Element*> ids_;
    std::map<const Element*, std::shared_ptr<const Knoten>> knoten_;
    std::map<const Element*, std::shared_ptr<const Verlauf>> verlaeufe_;
    std::set<const Element*> inArbeit_;
};

std::unique_ptr<Element> Leser::xml(const QByteArray& text) {
    QXmlStreamReader x(text);
    std::unique_ptr<Element> wurzel;
    std::vector<Element*> stapel;
    while (!x.atEnd()) {
        switch (x.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto e = std::make_unique<Element>();
                e->name = x.name().toString();
                e->zeile = x.lineNumber();
                if (x.namespaceUri() != svgRaum) fehler(e->zeile, QStringLiteral("<%1> is not an SVG element").arg(x.qualifiedName()));
                for (const QXmlStreamAttribute& a : x.attributes()) {
                    QString name = a.name().toString();
                    if (!a.namespaceUri().isEmpty() && !(a.namespaceUri() == xlinkRaum && name == "href"))
                        fehler(e->zeile, QStringLiteral("unknown attribute %1 on <%2>").arg(a.qualifiedName(), e->name));
                    e->attribute.emplace_back(name, a.value().toString());
                }
                Element* roh = e.get();
                if (stapel.empty()) {
                    wurzel = std::move(e);
                } else {
                    stapel.back()->kinder.push_back(std::move(e));
                }
                stapel.push_back(roh);
                break;
            }
            case QXmlStreamReader::EndElement: stapel.pop_back(); break;
            case QXmlStreamReader::Characters:
                if (!x.isWhitespace()) fehler(x.lineNumber(), QStringLiteral("text is not drawn: \"%1\"").arg(x.text().trimmed()));
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::ProcessingInstruction:
                fehler(x.lineNumber(), QStringLiteral("no document types, entities or processing instructions"));
            default: break;  // the declaration, comments
        }
    }
    if (x.hasError()) fehler(x.lineNumber(), x.errorString());
    if (!wurzel || wurzel->name != "svg") fehler(1, QStringLiteral("no <svg> element"));
    // Every id, for use, url(#...) and clip-path.
    std::vector<const Element*> offen{wurzel.get()};
    while (!offen.empty()) {
        const Element* e = offen.back();
        offen.pop_back();
        for (const auto& [name, wert] : e->attribute)
            if (name == "id" && ids_.contains(wert)) fehler(e->zeile, QStringLiteral("id %1 twice").arg(wert));
            else if (name == "id") ids_.insert(wert, e);
        for (const auto& k : e->kinder) offen.push_back(k.get());
    }
    return wurzel;
}

std::shared_ptr<const Knoten> Leser::wurzel(const Element& svg, QSize& groesse) {
    auto k = std::make_shared<Knoten>();
    Attribute a(*this, svg);
    a.nimm("version");
    auto ganz = [&](const QString& name) {
        const double wert = laenge(svg, a, name, 0);
        if (wert < 1 || wert != std::floor(wert))
            fehler(svg.zeile, QStringLiteral("%1 must be a whole number of pixels").arg(name));
        return static_cast<int>(wert);
    };
    groesse = QSize(ganz("width"), ganz("height"));
    if (auto vb = a.nimm("viewBox")) {
        const QList<qreal> v = zahlen(svg, *vb);
        if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) fehler(svg.zeile, QStringLiteral("viewBox needs x, y, width and height"));
        // Fitted in, centred (xMidYMid meet).
        const double s = std::min(groesse.width() / v[2], groesse.height() / v[3]);
        k->transform = QTransform(s, 0, 0, s, (groesse.width() - v[2] * s) / 2 - v[0] * s,
                                  (groesse.height() - v[3] * s) / 2 - v[1] * s);
    }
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
            Attribute(*this, *kind).fertig();
            Knoten ungezeigt;
            kinder(*kind, ungezeigt);
        } else if (n == "linearGradient" || n == "radialGradient") {
            verlauf(*kind);
        } else if (n == "clipPath") {
            clipPfad(*kind);
        } else {
            fehler(kind->zeile, QStringLiteral("<%1> is not understood here").arg(n));
        }
    }
}

std::shared_ptr<const Knoten> Leser::knoten(const Element& e) {
    if (auto it = knoten_.find(&e); it != knoten_.end()) return it->second;
    if (!inArbeit_.insert(&e).second) fehler(e.zeile, QStringLiteral("<%1> uses itself").arg(e.name));
    auto k = std::make_shared<Knoten>();
    Attribute a(*this, e);
    a.nimm("id");
    stil(e, a, *k);
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    if (e.name == "g") {
        a.fertig();
        kinder(e, *k);
    } else if (e.name == "use") {
        auto ziel = a.nimm("href");
        if (!ziel || !ziel->startsWith('#')) fehler(e.zeile, QStringLiteral("<use> needs href=\"#id\""));
        const Element& z = verweis(e, ziel->mid(1));
        if (z.name != "g" && !formOderUse(z.name))
            fehler(e.zeile, QStringLiteral("<use> of a <%1>").arg(z.name));
        k->transform = QTransform::fromTranslate(laenge(e, a, "x", 0), laenge(e, a, "y", 0)) * k->transform;
        a.fertig();
        k->kinder.push_back(knoten(z));
    } else {
        if (e.name == "path") {
            auto d = a.nimm("d");
            if (!d) fehler(e.zeile, QStringLiteral("<path> without d"));
            p = pfad(e, *d);
        } else if (e.name == "circle") {
            const double cx = laenge(e, a, "cx", 0), cy = laenge(e, a, "cy", 0), r = laenge(e, a, "r", 0);
            if (r > 0) p.addEllipse(QPointF(cx, cy), r, r);
        } else if (e.name == "ellipse") {
            const double cx = laenge(e, a, "cx", 0), cy = laenge(e, a, "cy", 0);
            const double rx = laenge(e, a, "rx", 0), ry = laenge(e, a, "ry", 0);
            if (rx > 0 && ry > 0) p.addEllipse(QPointF(cx, cy), rx, ry);
        } else {  // rect; a missing corner radius takes the other one
            const QRectF r(laenge(e, a, "x", 0), laenge(e, a, "y", 0), laenge(e, a, "width", 0), laenge(e, a, "height", 0));
            double rx = laenge(e, a, "rx", -1), ry = laenge(e, a, "ry", -1);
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
        a.fertig();
        if (!e.kinder.empty()) fehler(e.zeile, QStringLiteral("<%1> holds no elements").arg(e.name));
        k->form = p;
    }
    inArbeit_.erase(&e);
    knoten_[&e] = k;
    return k;
}

std::shared_ptr<const Knoten> Leser::clipPfad(const Element& e) {
    if (auto it = knoten_.find(&e); it != knoten_.end()) return it->second;
    auto k = std::make_shared<Knoten>();
    Attribute a(*this, e);
    a.nimm("id");
    if (auto einheiten = a.nimm("clipPathUnits"); einheiten && *einheiten != "userSpaceOnUse")
        fehler(e.zeile, QStringLiteral("clipPathUnits %1 is not understood").arg(*einheiten));
    if (auto t = a.nimm("transform")) k->transform = transform(e, *t);
    a.fertig();
    for (const auto& kind : e.kinder) {
        const QString& n = kind->name;
        if (!formOderUse(n)) fehler(kind->zeile, QStringLiteral("<%1> in a clip path").arg(n));
        k->kinder.push_back(knoten(*kind));
    }
    knoten_[&e] = k;
    return k;
}

std::shared_ptr<const Verlauf> Leser::verlauf(const Element& e) {
    if (auto it = verlaeufe_.find(&e); it != verlaeufe_.end()) return it->second;
    auto v = std::make_shared<Verlauf>();
    v->radial = e.name == "radialGradient";
    Attribute a(*this, e);
    a.nimm("id");
    if (auto einheiten = a.nimm("gradientUnits")) {
        if (*einheiten == "userSpaceOnUse")
            v->rahmenbezogen = false;
        else if (*einheiten != "objectBoundingBox")
            fehler(e.zeile, QStringLiteral("gradientUnits %1 is not understood").arg(*einheiten));
    }
    if (auto t = a.nimm("gradientTransform")) v->transform = transform(e, *t);
    const bool p = v->rahmenbezogen;
    if (v->radial) {
        v->cx = anteil(e, a, "cx", 0.5, p);
        v->cy = anteil(e, a, "cy", 0.5, p);
        v->r = anteil(e, a, "r", 0.5, p);
        v->fx = anteil(e, a, "fx", v->cx, p);
        v->fy = anteil(e, a, "fy", v->cy, p);
    } else {
        v->x1 = anteil(e, a, "x1", 0, p);
        v->y1 = anteil(e, a, "y1", 0, p);
        v->x2 = anteil(e, a, "x2", 1, p);
        v->y2 = anteil(e, a, "y2", 0, p);
    }
    a.fertig();
    double zuletzt = 0;
    for (const auto& stop : e.kinder) {
        if (stop->name != "stop") fehler(stop->zeile, QStringLiteral("<%1> in a gradient").arg(stop->name));
        Attribute s(*this, *stop);
        // Offsets never go back.
        zuletzt = std::max(zuletzt, std::clamp(anteil(*stop, s, "offset", 0, true), 0.0, 1.0));
        auto farbe = s.nimm("stop-color");
        QColor c = farbe ? farbwert(*stop, *farbe) : QColor(Qt::black);
        if (auto deckkraft = s.nimm("stop-opacity")) c.setAlphaF(std::clamp(zahl(*stop, *deckkraft), 0.0, 1.0));
        s.fertig();
        v->stops.append({zuletzt, c});
    }
    if (v->stops.isEmpty()) fehler(e.zeile, QStringLiteral("a gradient without stops"));
    verlaeufe_[&e] = v;
    return v;
}

void Leser::stil(const Element& e, Attribute& a, Knoten& k) {
    Stil& s = k.stil;
    if (auto w = a.nimm("fill")) s.fill = farbe(e, *w);
    if (auto w = a.nimm("stroke")) s.stroke = farbe(e, *w);
    if (auto w = a.nimm("stroke-width")) {
        s.strokeWidth = zahl(e, *w);
        if (*s.strokeWidth < 0) fehler(e.zeile, QStringLiteral("a negative stroke-width"));
    }
    if (auto w = a.nimm("fill-opacity")) s.fillOpacity = std::clamp(zahl(e, *w), 0.0, 1.0);
    if (auto w = a.nimm("stroke-opacity")) s.strokeOpacity = std::clamp(zahl(e, *w), 0.0, 1.0);
    if (auto w = a.nimm("opacity")) k.opacity = std::clamp(zahl(e, *w), 0.0, 1.0);
    if (auto w = a.nimm("stroke-linecap")) {
        if (*w == "butt") s.cap = Qt::FlatCap;
        else if (*w == "round") s.cap = Qt::RoundCap;
        else if (*w == "square") s.cap = Qt::SquareCap;
        else fehler(e.zeile, QStringLiteral("stroke-linecap %1 is not understood").arg(*w));
    }
    if (auto w = a.nimm("stroke-linejoin")) {
        if (*w == "miter") s.join = Qt::SvgMiterJoin;
        else if (*w == "round") s.join = Qt::RoundJoin;
        else if (*w == "bevel") s.join = Qt::BevelJoin;
        else fehler(e.zeile, QStringLiteral("stroke-linejoin %1 is not understood").arg(*w));
    }
    if (auto w = a.nimm("stroke-dasharray")) {
        s.dash = *w == "none" ? QList<qreal>{} : zahlen(e, *w);
        for (qreal d : *s.dash)
            if (d < 0) fehler(e.zeile, QStringLiteral("a negative dash"));
        if (s.dash->size() % 2) *s.dash += *s.dash;  // an odd list is taken twice
    }
    if (auto w = a.nimm("transform")) k.transform = transform(e, *w) * k.transform;
    if (auto w = a.nimm("clip-path")) {
        const auto ziel = urlZiel(*w);
        if (!ziel) fehler(e.zeile, QStringLiteral("clip-path %1 is not understood").arg(*w));
        const Element& z = verweis(e, *ziel);
        if (z.name != "clipPath") fehler(e.zeile, QStringLiteral("clip-path names a <%1>").arg(z.name));
        k.clip = clipPfad(z);
    }
}

const Element& Leser::verweis(const Element& e, const QString& ziel) {
    const Element* z = ids_.value(ziel);
    if (!z) fehler(e.zeile, QStringLiteral("no element with id %1").arg(ziel));
    return *z;
}

Farbe Leser::farbe(const Element& e, const QString& text) {
    const QString t = text.trimmed();
    Farbe f;
    if (t == "none") {
        f.keine = true;
    } else if (const auto ziel = urlZiel(t)) {
        const Element& z = verweis(e, *ziel);
        if (z.name != "linearGradient" && z.name != "radialGradient")
            fehler(e.zeile, QStringLiteral("%1 names a <%2>, not a gradient").arg(t, z.name));
        f.verlauf = verlauf(z);
    } else {
        f.farbe = farbwert(e, t);
    }
    return f;
}

QColor Leser::farbwert(const Element& e, const QString& text) {
    const QString t = text.trimmed();
    const auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    if ((t.size() != 4 && t.size() != 7) || t[0] != u'#' || !std::all_of(t.begin() + 1, t.end(), hex))
        fehler(e.zeile, QStringLiteral("colour %1 is not understood").arg(text));
    return QColor::fromString(t);
}

double Leser::zahl(const Element& e, const QString& text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) fehler(e.zeile, QStringLiteral("%1 is not a number").arg(text));
    return d;
}

QList<qreal> Leser::zahlen(const Element& e, const QString& text) {
    QList<qreal> z;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace() && text[i] != u',') continue;
        if (i > anfang) z.append(zahl(e, text.sliced(anfang, i - anfang)));
        anfang = i + 1;
    }
    return z;
}

double Leser::laenge(const Element& e, Attribute& a, const QString& name, double vorgabe) {
    auto w = a.nimm(name);
    return w ? zahl(e, *w) : vorgabe;
}

// A gradient's coordinate; a percentage only in the bounding box, where 100% is 1.
double Leser::anteil(const Element& e, Attribute& a, const QString& name, double vorgabe, bool prozentErlaubt) {
    auto w = a.nimm(name);
    if (!w) return vorgabe;
    const QString t = w->trimmed();
    if (!t.endsWith('%')) return zahl(e, t);
    if (!prozentErlaubt) fehler(e.zeile, QStringLiteral("%1=\"%2\": a percentage is not understood here").arg(name, t));
    return zahl(e, t.chopped(1)) / 100;
}

QTransform Leser::transform(const Element& e, const QString& text) {
    // Steps "name(numbers)", each followed by blanks and at most one comma.
    static const QStringList arten{"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
    QTransform t;
    qsizetype i = 0;
    const auto blanks = [&] {
        while (i < text.size() && text[i].isSpace()) ++i;
    };
    for (blanks(); i < text.size(); blanks()) {
        const qsizetype auf = text.indexOf(u'(', i), zu = text.indexOf(u')', i);
        const QString art = auf < 0 ? QString() : text.sliced(i, auf - i).trimmed();
        if (zu < auf || !arten.contains(art))
            fehler(e.zeile, QStringLiteral("transform %1 is not understood").arg(text));
        const QList<qreal> z = zahlen(e, text.sliced(auf + 1, zu - auf - 1));
        const auto n = z.size();
        const double grad = std::numbers::pi / 180;
        QTransform f;
        if (art == "matrix" && n == 6) f = QTransform(z[0], z[1], z[2], z[3], z[4], z[5]);
        else if (art == "translate" && (n == 1 || n == 2)) f.translate(z[0], n == 2 ? z[1] : 0);
        else if (art == "scale" && (n == 1 || n == 2)) f.scale(z[0], n == 2 ? z[1] : z[0]);
        else if (art == "rotate" && n == 1) f.rotate(z[0]);
        else if (art == "rotate" && n == 3) f.translate(z[1], z[2]).rotate(z[0]).translate(-z[1], -z[2]);
        else if (art == "skewX" && n == 1) f.shear(std::tan(z[0] * grad), 0);
        else if (art == "skewY" && n == 1) f.shear(0, std::tan(z[0] * grad));
        else fehler(e.zeile, QStringLiteral("%1 with %2 numbers is not understood").arg(art).arg(n));
        t = f * t;  // the rightmost acts first
        i = zu + 1;
        blanks();
        if (i < text.size() && text[i] == u',') ++i;
    }
    return t;
}

// An elliptical arc from a to b as cubic curves of at most a quarter turn each.
void bogen(QPainterPath& p, QPointF a, double rx, double ry, double drehung, bool gross, bool positiv, QPointF b) {
    if (a == b) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) return p.lineTo(b);
    const double phi = drehung * std::numbers::pi / 180, c = std::cos(phi), s = std::sin(phi);
    const double dx = (a.x() - b.x()) / 2, dy = (a.y() - b.y()) / 2;
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {  // too small for its ends: scaled up until it just fits
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double zaehler = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double nenner = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double k = std::sqrt(std::max(0.0, zaehler / nenner));
    if (gross == positiv) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = c * cx1 - s * cy1 + (a.x() + b.x()) / 2, cy = s * cx1 + c * cy1 + (a.y() + b.y()) / 2;
    auto winkel = [](double ux, double uy, double vx, double vy) { return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy); };
    const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry, vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
    const double start = winkel(1, 0, ux, uy);
    double weite = winkel(ux, uy, vx, vy);
    if (!positiv && weite > 0) weite -= 2 * std::numbers::pi;
    if (positiv && weite < 0) weite += 2 * std::numbers::pi;
    const int stuecke = std::max(1, static_cast<int>(std::ceil(std::fabs(weite) / (std::numbers::pi / 2) - 1e-9)));
    const double d = weite / stuecke, h = 4.0 / 3 * std::tan(d / 4);
    auto auf = [&](double x, double y) { return QPointF(cx + c * rx * x - s * ry * y, cy + s * rx * x + c * ry * y); };
    for (int i = 0; i < stuecke; ++i) {
        const double t1 = start + i * d, t2 = t1 + d;
        const QPointF p1 = auf(std::cos(t1) - h * std::sin(t1), std::sin(t1) + h * std::cos(t1));
        const QPointF p2 = auf(std::cos(t2) + h * std::sin(t2), std::sin(t2) - h * std::cos(t2));
        p.cubicTo(p1, p2, i == stuecke - 1 ? b : auf(std::cos(t2), std::sin(t2)));
    }
}

QPainterPath Leser::pfad(const Element& e, const QString& d) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    qsizetype i = 0;
    const qsizetype n = d.size();
    auto fehlerHier = [&](const QString& was) {
        fehler(e.zeile, QStringLiteral("path data %1 at \"%2\"").arg(was, d.mid(i, 12)));
    };
    auto trennen = [&] {
        while (i < n && (d[i].isSpace() || d[i] == ',')) ++i;
    };
    auto ziffern = [&] {
        const qsizetype von = i;
        while (i < n && d[i].isDigit()) ++i;
        return i > von;
    };
    auto zahl = [&]() -> double {
        trennen();
        const qsizetype von = i;
        if (i < n && (d[i] == '+' || d[i] == '-')) ++i;
        bool ziffer = ziffern();
        if (i < n && d[i] == '.') {
            ++i;
            ziffer = ziffern() || ziffer;
        }
        if (!ziffer) {
            i = von;
            fehlerHier(QStringLiteral("wants a number"));
        }
        if (i < n && (d[i] == 'e' || d[i] == 'E')) {
            const qsizetype e0 = i++;
            if (i < n && (d[i] == '+' || d[i] == '-')) ++i;
            if (!ziffern()) i = e0;
        }
        return d.mid(von, i - von).toDouble();
    };
    auto punkt = [&] {
        const double x = zahl();
        return QPointF(x, zahl());
    };
    auto flagge = [&] {
        trennen();
        if (i >= n || (d[i] != '0' && d[i] != '1')) fehlerHier(QStringLiteral("wants a flag 0 or 1"));
        return d[i++] == '1';
    };

    QPointF jetzt, anfang, kontrolle;
    QChar befehl, zuletzt;
    bool geschlossen = false;
    trennen();
    if (i >= n || (d[i] != 'M' && d[i] != 'm')) fehlerHier(QStringLiteral("must begin with M"));
    while (true) {
        trennen();
        if (i >= n) break;
        if (d[i].isLetter()) {
            befehl = d[i++];
            if (!QStringLiteral("MmLlHhVvCcSsQqTtAaZz").contains(befehl)) {
                --i;
                fehlerHier(QStringLiteral("has an unknown command"));
            }
        } else if (befehl.toUpper() == 'Z') {
            fehlerHier(QStringLiteral("has numbers after Z"));
        }
        const QChar gross = befehl.toUpper();
        const QPointF o = befehl.isLower() ? jetzt : QPointF();
        if (geschlossen && gross != 'M' && gross != 'Z') p.moveTo(anfang);  // a new subpath from where the last began
        geschlossen = false;
        switch (gross.unicode()) {
            case 'M':
                jetzt = anfang = punkt() + o;
                p.moveTo(jetzt);
                befehl = befehl.isLower() ? 'l' : 'L';  // more pairs are lines
                break;
            case 'L': p.lineTo(jetzt = punkt() + o); break;
            case 'H': p.lineTo(jetzt = QPointF(zahl() + o.x(), jetzt.y())); break;
            case 'V': p.lineTo(jetzt = QPointF(jetzt.x(), zahl() + o.y())); break;
            case 'C':
            case 'S': {
                const QChar vorher = zuletzt.toUpper();
                const QPointF k1 = gross == 'C' ? punkt() + o
                                   : (vorher == 'C' || vorher == 'S') ? 2 * jetzt - kontrolle
                                                                      : jetzt;
                kontrolle = punkt() + o;
                p.cubicTo(k1, kontrolle, jetzt = punkt() + o);
                break;
            }
            case 'Q':
            case 'T': {
                const QChar vorher = zuletzt.toUpper();
                kontrolle = gross == 'Q' ? punkt() + o
                            : (vorher == 'Q' || vorher == 'T') ? 2 * jetzt - kontrolle
                                                               : jetzt;
                p.quadTo(kontrolle, jetzt = punkt() + o);
                break;
            }
            case 'A': {
                const double rx = zahl(), ry = zahl(), drehung = zahl();
                const bool gross_ = flagge(), positiv = flagge();
                const QPointF ziel = punkt() + o;
                bogen(p, jetzt, rx, ry, drehung, gross_, positiv, ziel);
                jetzt = ziel;
                break;
            }
            case 'Z':
                p.closeSubpath();
                jetzt = anfang;
                geschlossen = true;
                break;
        }
        zuletzt = gross == 'M' ? QChar('M') : befehl;
    }
    return p;
}

// --- drawing -----------------------------------------------------------------

QBrush pinsel(const Farbe& f, double deckkraft, const QRectF& rahmen) {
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
        b = QBrush(g);
    } else {
        QLinearGradient g(v.x1, v.y1, v.x2, v.y2);
        g.setStops(stops);
        b = QBrush(g);
    }
    b.setTransform(t);
    return b;
}

void malen(QPainter& p, const Knoten& k, const Stil& eltern);

// Fills a copy of a shape of the drawing: a filled path keeps what the painter
// made of it for as long as the path lives, and the drawing lives with the program.
void fuellen(QPainter& p, const QPainterPath& form, const QBrush& pinsel) {
    QPainterPath kopie = form;
    if (!kopie.isEmpty()) kopie.setElementPositionAt(0, form.elementAt(0).x, form.elementAt(0).y);  // its own data
    p.fillPath(kopie, pinsel);
}

void inhalt(QPainter& p, const Knoten& k, const Stil& stil) {
    if (!k.form) {
        for (const auto& kind : k.kinder) malen(p, *kind, stil);
        return;
    }
    const QRectF rahmen = k.form->boundingRect();
    const Farbe fill = stil.fill.value_or(Farbe{.farbe = Qt::black, .verlauf = nullptr});
    if (!fill.keine) fuellen(p, *k.form, pinsel(fill, stil.fillOpacity.value_or(1), rahmen));
    const double breite = stil.strokeWidth.value_or(1);
    if (stil.stroke && !stil.stroke->keine && breite > 0) {
        // Outlined here rather than by a pen: Qt flattens a pen's curves for user units,
        // which shows as corners where a small drawing is scaled up.
        QPainterPathStroker stift;
        stift.setWidth(breite);
        stift.setCapStyle(stil.cap.value_or(Qt::FlatCap));
        stift.setJoinStyle(stil.join.value_or(Qt::SvgMiterJoin));
        stift.setMiterLimit(4);
        const QTransform& t = p.transform();
        stift.setCurveThreshold(0.05 / std::max(1e-3, std::sqrt(std::fabs(t.determinant()))));
        QList<qreal> striche = stil.dash.value_or(QList<qreal>{});
        double summe = 0;
        for (qreal& s : striche) summe += (s /= breite);  // Qt counts dashes in stroke widths
        if (summe > 0) stift.setDashPattern(striche);
        p.fillPath(stift.createStroke(*k.form), pinsel(*stil.stroke, stil.strokeOpacity.value_or(1), rahmen));
    }
}

// A clip path's shapes, filled into a mask.
void umriss(QPainter& m, const Knoten& k) {
    m.save();
    m.setTransform(k.transform, true);
    if (k.form) fuellen(m, *k.form, Qt::black);
    for (const auto& kind : k.kinder) umriss(m, *kind);
    m.restore();
}

void malen(QPainter& p, const Knoten& k, const Stil& eltern) {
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

}  // namespace

SvgBild SvgBild::lesen(const QByteArray& text, const QString& name) {
    Leser leser(name);
    const std::unique_ptr<Element> svg = leser.xml(text);
    SvgBild b;
    b.wurzel_ = leser.wurzel(*svg, b.groesse_);
    return b;
}

SvgBild SvgBild::laden(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw SvgFehler(QStringLiteral("%1: cannot be read: %2").arg(pfad, datei.errorString()).toStdString());
    return lesen(datei.readAll(), QFileInfo(pfad).fileName());
}

QImage SvgBild::bild(QSize pixel) const {
    QImage b(pixel, QImage::Format_ARGB32_Premultiplied);
    if (b.isNull()) return b;
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(static_cast<double>(pixel.width()) / groesse_.width(), static_cast<double>(pixel.height()) / groesse_.height());
    malen(p, *wurzel_, Stil{});
    return b;
}

}  // namespace tk::detail
