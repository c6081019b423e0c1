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

// What a style="..." may set: the presentation attributes read here, no more,
// so that a property we do not draw is an error and not a silent gap.
const QStringList stilEigenschaften{"fill",           "fill-opacity",      "fill-rule",        "stroke",
                                    "stroke-width",   "stroke-opacity",    "stroke-linecap",   "stroke-linejoin",
                                    "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "opacity",
                                    "display",        "clip-path",         "stop-color",       "stop-opacity"};

// The name in "url(#name)"; none for any other text.
std::optional<QString> urlZiel(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(u"url(#") || !t.endsWith(u')') || t.size() < 7) return std::nullopt;
    QString name = t.sliced(5, t.size() - 6);
    if (name.contains(u')')) return std::nullopt;
    return name;
}

// A shape, or a use of one or of a group: what a clip path may hold.
bool formOderUse(const QString& n) {
    return n == "path" || n == "circle" || n == "ellipse" || n == "rect" || n == "line" || n == "polyline" ||
           n == "polygon" || n == "use";
}

bool istVerlauf(const QString& n) { return n == "linearGradient" || n == "radialGradient"; }

// An attribute as read; a style's property stands in for the attribute of its name.
struct Attribut {
    QString name, wert;
    bool imStil = false;
};

// The XML as read, before it is understood.
struct Element {
    QString name;
    std::vector<Attribut> attribute;
    qint64 zeile = 0;
    std::vector<std::unique_ptr<Element>> kinder;

    const QString* wert(const QString& n) const {
        for (const Attribut& a : attribute)
            if (a.name == n) return &a.wert;
        return nullptr;
    }
};

struct Verlauf {
    bool radial = false;
    bool rahmenbezogen = true;  // in the shape's bounding box, 0 to 1
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;
    QGradient::Spread ausbreitung = QGradient::PadSpread;
    QGradientStops stops;
    QTransform transform;
};

// What fills or strokes: a colour, a gradient or nothing.
struct Anstrich {
    QColor farbe;                            // when no gradient
    std::shared_ptr<const Verlauf> verlauf;  // else this
    bool keine = false;
};

// The inherited properties, as far as an element sets them.
struct Stil {
    std::optional<Anstrich> fill, stroke;
    std::optional<double> strokeWidth, fillOpacity, strokeOpacity, miterLimit, dashOffset;
    std::optional<Qt::FillRule> fillRule;
    std::optional<Qt::PenCapStyle> cap;
    std::optional<Qt::PenJoinStyle> join;
    std::optional<QList<qreal>> dash;

    void erben(const Stil& e) {
        if (!fill) fill = e.fill;
        if (!stroke) stroke = e.stroke;
        if (!strokeWidth) strokeWidth = e.strokeWidth;
        if (!fillOpacity) fillOpacity = e.fillOpacity;
        if (!strokeOpacity) strokeOpacity = e.strokeOpacity;
        if (!miterLimit) miterLimit = e.miterLimit;
        if (!dashOffset) dashOffset = e.dashOffset;
        if (!fillRule) fillRule = e.fillRule;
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
    bool gezeigt = true;                 // false for display:none, with all it holds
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
    const QString& titel() const { return titel_; }

    // An element's attributes; those that nobody took are an error.
    class Attribute {
    public:
        Attribute(const Leser& l, const Element& e) : l_(l), e_(e), genommen_(e.attribute.size()) {}
        std::optional<QString> nimm(const QString& name) {
            for (size_t i = 0; i < e_.attribute.size(); ++i)
                if (e_.attribute[i].name == name) {
                    genommen_[i] = true;
                    return e_.attribute[i].wert;
                }
            return std::nullopt;
        }
        void fertig() const {
            for (size_t i = 0; i < e_.attribute.size(); ++i) {
                if (genommen_[i]) continue;
                const Attribut& a = e_.attribute[i];
                const QString was = a.imStil ? QStringLiteral("unknown property %1 in style on <%2>")
                                             : QStringLiteral("unknown attribute %1 on <%2>");
                l_.fehler(e_.zeile, was.arg(a.name, e_.name));
            }
        }

    private:
        const Leser& l_;
        const Element& e_;
        std::vector<bool> genommen_;
    };

    double zahl(const Element& e, const QString& text) const;

private:
    std::unique_ptr<Element> element(const QXmlStreamReader& x, bool wurzel) const;
    void idsSammeln(const Element& wurzel);
    void stilLesen(Element& e, const QString& text) const;
    std::shared_ptr<const Knoten> knoten(const Element& e);
    void kinder(const Element& e, Knoten& k);
    QPainterPath form(const Element& e, Attribute& a);
    std::shared_ptr<const Verlauf> verlauf(const Element& e);
    std::vector<const Element*> verlaufKette(const Element& e);
    QGradientStops stops(const Element& e);
    std::shared_ptr<const Knoten> clipPfad(const Element& e);
    void stil(const Element& e, Attribute& a, Knoten& k);
    const Element& verweis(const Element& e, const QString& ziel);
    Anstrich anstrich(const Element& e, const QString& text);
    QColor farbwert(const Element& e, const QString& text);
    QList<qreal> zahlen(const Element& e, const QString& text);
    double laengeWert(const Element& e, const QString& text);
    QList<qreal> laengen(const Element& e, const QString& text);
    double laenge(const Element& e, Attribute& a, const QString& name, double vorgabe);
    double anteil(const Element& e, const QString& name, const QString& wert, bool prozentErlaubt);
    QTransform transform(const Element& e, const QString& text);

    QString name_;
    QHash<QString, const Element*> ids_;
    std::map<const Element*, std::shared_ptr<const Knoten>> knoten_;
    std::map<const Element*, std::shared_ptr<const Verlauf>> verlaeufe_;
    std::set<const Element*> inArbeit_;
    QString titel_;
};

std::unique_ptr<Element> Leser::xml(const QByteArray& text) {
    QXmlStreamReader x(text);
    std::unique_ptr<Element> wurzel;
    std::vector<Element*> stapel;
    while (!x.atEnd()) {
        switch (x.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto e = element(x, stapel.empty());
                if (!e && stapel.size() == 1 && x.name() == u"title" && x.namespaceUri() == svgRaum) {
                    // The drawing's own title: what it shows, in words, for a screen reader.
                    titel_ = x.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                    break;
                }
                if (!e) {
                    x.skipCurrentElement();
                    break;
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
    idsSammeln(*wurzel);
    return wurzel;
}

// The element whose start the reader stands on; none for what is not drawn and may
// hold anything. An editor keeps its own notes in its own namespace (sodipodi:namedview,
// rdf:RDF) and in <metadata>; <title> and <desc> are words only.
std::unique_ptr<Element> Leser::element(const QXmlStreamReader& x, bool wurzel) const {
    auto e = std::make_unique<Element>();
    e->name = x.name().toString();
    e->zeile = x.lineNumber();
    const bool svg = x.namespaceUri() == svgRaum;
    if (!wurzel && !x.namespaceUri().isEmpty() && (!svg || e->name == "metadata" || e->name == "title" || e->name == "desc"))
        return nullptr;
    if (!svg) fehler(e->zeile, QStringLiteral("<%1> is not an SVG element").arg(x.qualifiedName()));
    std::optional<QString> stilText;
    for (const QXmlStreamAttribute& a : x.attributes()) {
        const QString name = a.name().toString(), wert = a.value().toString();
        if (a.namespaceUri() == xlinkRaum && name == "href") {
            if (!e->wert("href")) e->attribute.push_back({name, wert});  // a plain href wins
        } else if (!a.namespaceUri().isEmpty()) {
            continue;  // inkscape:label, sodipodi:nodetypes, xml:space and the like
        } else if (name == "style") {
            stilText = wert;
        } else if (name == "href") {
            std::erase_if(e->attribute, [](const Attribut& b) { return b.name == "href"; });
            e->attribute.push_back({name, wert});
        } else {
            e->attribute.push_back({name, wert});
        }
    }
    if (stilText) stilLesen(*e, *stilText);
    return e;
}

// Every id, for use, url(#...), href and clip-path.
void Leser::idsSammeln(const Element& wurzel) {
    std::vector<const Element*> offen{&wurzel};
    while (!offen.empty()) {
        const Element* e = offen.back();
        offen.pop_back();
        for (const Attribut& a : e->attribute)
            if (a.name == "id" && ids_.contains(a.wert)) fehler(e->zeile, QStringLiteral("id %1 twice").arg(a.wert));
            else if (a.name == "id") ids_.insert(a.wert, e);
        for (const auto& k : e->kinder) offen.push_back(k.get());
    }
}

// "fill:#fff;stroke-width:2": each property replaces the attribute of its name, as a
// style outranks attributes. An editor's own properties (-inkscape-...) are its notes.
void Leser::stilLesen(Element& e, const QString& text) const {
    for (const QString& teil : text.split(u';')) {
        if (teil.trimmed().isEmpty()) continue;
        const qsizetype doppelpunkt = teil.indexOf(u':');
        if (doppelpunkt < 0) fehler(e.zeile, QStringLiteral("style %1 is not understood").arg(teil.trimmed()));
        const QString name = teil.first(doppelpunkt).trimmed(), wert = teil.sliced(doppelpunkt + 1).trimmed();
        if (name.startsWith(u'-')) continue;
        if (!stilEigenschaften.contains(name))
            fehler(e.zeile, QStringLiteral("style property %1 is not understood").arg(name));
        std::erase_if(e.attribute, [&](const Attribut& a) { return a.name == name; });
        e.attribute.push_back({name, wert, true});
    }
}

std::shared_ptr<const Knoten> Leser::wurzel(const Element& svg, QSize& groesse) {
    auto k = std::make_shared<Knoten>();
    Attribute a(*this, svg);
    a.nimm("version");
    a.nimm("id");
    auto ganz = [&](const QString& name) {
        const double wert = laenge(svg, a, name, 0);
        // 37.5pt are 50 pixels, give or take the last bit.
        const double gerundet = std::round(wert);
        if (gerundet < 1 || std::fabs(wert - gerundet) > 1e-9 * gerundet)
            fehler(svg.zeile, QStringLiteral("%1 must be a whole number of pixels").arg(name));
        return static_cast<int>(gerundet);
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
            Attribute a(*this, *kind);
            a.nimm("id");
            a.fertig();
            Knoten ungezeigt;
            kinder(*kind, ungezeigt);
        } else if (istVerlauf(n)) {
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
        k->form = form(e, a);
        a.fertig();
        if (!e.kinder.empty()) fehler(e.zeile, QStringLiteral("<%1> holds no elements").arg(e.name));
    }
    inArbeit_.erase(&e);
    knoten_[&e] = k;
    return k;
}

// Numbers and flags as path data and point lists write them: a sign, a dot or
// an exponent may run one number into the next; blanks and commas stand between them.
class Zahlenleser {
public:
    // getrennt: each number ends at a blank, a comma or the end, as librsvg reads point lists.
    Zahlenleser(const Leser& l, const Element& e, const QString& text, QString art, bool getrennt = false)
        : l_(l), e_(e), t_(text), art_(std::move(art)), getrennt_(getrennt) {}

    [[noreturn]] void fehler(const QString& was) const {
        l_.fehler(e_.zeile, QStringLiteral("%1 %2 at \"%3\"").arg(art_, was, t_.mid(i_, 12)));
    }
    // Past blanks and commas: nothing more?
    bool amEnde() {
        while (i_ < t_.size() && (t_[i_].isSpace() || t_[i_] == u',')) ++i_;
        return i_ >= t_.size();
    }
    // The next character, where amEnde() said there is one.
    QChar naechstes() const { return t_[i_]; }
    void weiter() { ++i_; }

    double zahl() {
        amEnde();
        const qsizetype von = i_;
        if (i_ < t_.size() && (t_[i_] == u'+' || t_[i_] == u'-')) ++i_;
        bool ziffer = ziffern();
        if (i_ < t_.size() && t_[i_] == u'.') {
            ++i_;
            ziffer = ziffern() || ziffer;
        }
        if (!ziffer) {
            i_ = von;
            fehler(QStringLiteral("wants a number"));
        }
        if (i_ < t_.size() && (t_[i_] == u'e' || t_[i_] == u'E')) {
            const qsizetype e0 = i_++;
            if (i_ < t_.size() && (t_[i_] == u'+' || t_[i_] == u'-')) ++i_;
            if (!ziffern()) i_ = e0;  // "2e" is a 2 before the letter e
        }
        const double z = t_.sliced(von, i_ - von).toDouble();
        if (getrennt_ && i_ < t_.size() && !t_[i_].isSpace() && t_[i_] != u',')
            fehler(QStringLiteral("wants a blank or a comma after a number"));
        return z;
    }
    QPointF punkt() {
        const double x = zahl();
        return QPointF(x, zahl());
    }
    // An arc's flag is one digit, which may run into the next number: "a5 5 0 1010 10".
    bool flagge() {
        if (amEnde() || (t_[i_] != u'0' && t_[i_] != u'1')) fehler(QStringLiteral("wants a flag 0 or 1"));
        return t_[i_++] == u'1';
    }

private:
    bool ziffern() {
        const qsizetype von = i_;
        while (i_ < t_.size() && t_[i_].isDigit()) ++i_;
        return i_ > von;
    }

    const Leser& l_;
    const Element& e_;
    const QString& t_;
    QString art_;
    bool getrennt_;
    qsizetype i_ = 0;
};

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

// Path data, command by command. A command letter may be left out where the
// same command follows (after M, L); relative commands add the point reached.
class Pfadleser {
public:
    Pfadleser(const Leser& l, const Element& e, const QString& d) : z_(l, e, d, QStringLiteral("path data")) {
        p_.setFillRule(Qt::WindingFill);
    }

    QPainterPath lesen() {
        if (z_.amEnde() || (z_.naechstes() != u'M' && z_.naechstes() != u'm'))
            z_.fehler(QStringLiteral("must begin with M"));
        while (!z_.amEnde()) {
            befehlLesen();
            const QChar art = befehl_.toUpper();
            const QPointF o = befehl_.isLower() ? jetzt_ : QPointF();
            if (geschlossen_ && art != u'M' && art != u'Z') p_.moveTo(anfang_);  // a new subpath from where the last began
            geschlossen_ = false;
            switch (art.unicode()) {
                case 'M': bewegen(o); break;
                case 'L':
                case 'H':
                case 'V': gerade(art, o); break;
                case 'C':
                case 'S': kubisch(art, o); break;
                case 'Q':
                case 'T': quadratisch(art, o); break;
                case 'A': elliptisch(o); break;
                case 'Z': schliessen(); break;
            }
            zuletzt_ = art == u'M' ? QChar(u'M') : befehl_;
        }
        return p_;
    }

private:
    // A letter, or numbers that repeat the command before.
    void befehlLesen() {
        const QChar c = z_.naechstes();
        if (c.isLetter()) {
            if (!QStringLiteral("MmLlHhVvCcSsQqTtAaZz").contains(c)) z_.fehler(QStringLiteral("has an unknown command"));
            befehl_ = c;
            z_.weiter();
        } else if (befehl_.toUpper() == u'Z') {
            z_.fehler(QStringLiteral("has numbers after Z"));
        }
    }
    void bewegen(QPointF o) {
        jetzt_ = anfang_ = z_.punkt() + o;
        p_.moveTo(jetzt_);
        befehl_ = befehl_.isLower() ? u'l' : u'L';  // more pairs are lines
    }
    void gerade(QChar art, QPointF o) {
        if (art == u'L') jetzt_ = z_.punkt() + o;
        else if (art == u'H') jetzt_.setX(z_.zahl() + o.x());
        else jetzt_.setY(z_.zahl() + o.y());
        p_.lineTo(jetzt_);
    }
    // The first control point of S mirrors the last of a C or S before it.
    void kubisch(QChar art, QPointF o) {
        const QChar vorher = zuletzt_.toUpper();
        const QPointF k1 = art == u'C' ? z_.punkt() + o
                           : (vorher == u'C' || vorher == u'S') ? 2 * jetzt_ - kontrolle_
                                                                : jetzt_;
        kontrolle_ = z_.punkt() + o;
        p_.cubicTo(k1, kontrolle_, jetzt_ = z_.punkt() + o);
    }
    // Likewise T after a Q or T.
    void quadratisch(QChar art, QPointF o) {
        const QChar vorher = zuletzt_.toUpper();
        kontrolle_ = art == u'Q' ? z_.punkt() + o
                     : (vorher == u'Q' || vorher == u'T') ? 2 * jetzt_ - kontrolle_
                                                          : jetzt_;
        p_.quadTo(kontrolle_, jetzt_ = z_.punkt() + o);
    }
    void elliptisch(QPointF o) {
        const double rx = z_.zahl(), ry = z_.zahl(), drehung = z_.zahl();
        const bool gross = z_.flagge(), positiv = z_.flagge();
        const QPointF ziel = z_.punkt() + o;
        bogen(p_, jetzt_, rx, ry, drehung, gross, positiv, ziel);
        jetzt_ = ziel;
    }
    void schliessen() {
        p_.closeSubpath();
        jetzt_ = anfang_;
        geschlossen_ = true;
    }

    Zahlenleser z_;
    QPainterPath p_;
    QPointF jetzt_, anfang_, kontrolle_;
    QChar befehl_, zuletzt_;
    bool geschlossen_ = false;
};

QPainterPath Leser::form(const Element& e, Attribute& a) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    if (e.name == "path") {
        auto d = a.nimm("d");
        if (!d) fehler(e.zeile, QStringLiteral("<path> without d"));
        p = Pfadleser(*this, e, *d).lesen();
    } else if (e.name == "circle") {
        const double cx = laenge(e, a, "cx", 0), cy = laenge(e, a, "cy", 0), r = laenge(e, a, "r", 0);
        if (r > 0) p.addEllipse(QPointF(cx, cy), r, r);
    } else if (e.name == "ellipse") {
        const double cx = laenge(e, a, "cx", 0), cy = laenge(e, a, "cy", 0);
        const double rx = laenge(e, a, "rx", 0), ry = laenge(e, a, "ry", 0);
        if (rx > 0 && ry > 0) p.addEllipse(QPointF(cx, cy), rx, ry);
    } else if (e.name == "line") {
        const QPointF von(laenge(e, a, "x1", 0), laenge(e, a, "y1", 0));
        p.moveTo(von);
        p.lineTo(laenge(e, a, "x2", 0), laenge(e, a, "y2", 0));
    } else if (e.name == "polyline" || e.name == "polygon") {
        // Pairs of numbers; a polyline is filled as if closed.
        const QString punkte = a.nimm("points").value_or(QString());
        Zahlenleser z(*this, e, punkte, QStringLiteral("points"), true);
        for (bool erster = true; !z.amEnde(); erster = false) {
            const double x = z.zahl();
            if (z.amEnde()) fehler(e.zeile, QStringLiteral("points need pairs of numbers"));
            const QPointF q(x, z.zahl());
            if (erster) p.moveTo(q);
            else p.lineTo(q);
        }
        if (e.name == "polygon" && !p.isEmpty()) p.closeSubpath();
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
    return p;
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

// A gradient takes what it leaves out from the gradient its href names, and so
// on down the chain: an editor keeps the stops in one gradient and places it
// with another. The kinds may differ; each has coordinates of its own names.
std::shared_ptr<const Verlauf> Leser::verlauf(const Element& e) {
    if (auto it = verlaeufe_.find(&e); it != verlaeufe_.end()) return it->second;
    static const QStringList gemeinsam{"gradientUnits", "gradientTransform", "spreadMethod"};
    static const QStringList gerade{"x1", "y1", "x2", "y2"}, rund{"cx", "cy", "r", "fx", "fy"};
    auto v = std::make_shared<Verlauf>();
    v->radial = e.name == "radialGradient";
    Attribute a(*this, e);
    for (const QString& n : QStringList{"id", "href"} + gemeinsam + (v->radial ? rund : gerade)) a.nimm(n);
    a.fertig();
    const std::vector<const Element*> kette = verlaufKette(e);
    // The nearest gradient that says it, and what it says.
    auto angabe = [&](const QString& name) -> std::pair<const Element*, const QString*> {
        for (const Element* g : kette)
            if (const QString* w = g->wert(name)) return {g, w};
        return {nullptr, nullptr};
    };
    if (auto [g, w] = angabe("gradientUnits"); w) {
        if (*w == "userSpaceOnUse")
            v->rahmenbezogen = false;
        else if (*w != "objectBoundingBox")
            fehler(g->zeile, QStringLiteral("gradientUnits %1 is not understood").arg(*w));
    }
    if (auto [g, w] = angabe("gradientTransform"); w) v->transform = transform(*g, *w);
    if (auto [g, w] = angabe("spreadMethod"); w) {
        if (*w == "reflect") v->ausbreitung = QGradient::ReflectSpread;
        else if (*w == "repeat") v->ausbreitung = QGradient::RepeatSpread;
        else if (*w != "pad") fehler(g->zeile, QStringLiteral("spreadMethod %1 is not understood").arg(*w));
    }
    auto koordinate = [&](const QString& name, double vorgabe) {
        auto [g, w] = angabe(name);
        return w ? anteil(*g, name, *w, v->rahmenbezogen) : vorgabe;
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
    const auto mitStops = std::ranges::find_if(kette, [](const Element* g) { return !g->kinder.empty(); });
    if (mitStops == kette.end()) fehler(e.zeile, QStringLiteral("a gradient without stops"));
    v->stops = ungemischt(stops(**mitStops));
    verlaeufe_[&e] = v;
    return v;
}

// The gradient and those its href names, one after the other.
std::vector<const Element*> Leser::verlaufKette(const Element& e) {
    std::vector<const Element*> kette{&e};
    while (const QString* href = kette.back()->wert("href")) {
        const Element& von = *kette.back();
        if (!href->startsWith(u'#')) fehler(von.zeile, QStringLiteral("a gradient's href needs \"#id\""));
        const Element& z = verweis(von, href->mid(1));
        if (!istVerlauf(z.name)) fehler(von.zeile, QStringLiteral("href names a <%1>, not a gradient").arg(z.name));
        if (std::ranges::find(kette, &z) != kette.end())
            fehler(von.zeile, QStringLiteral("the gradients' href chain comes back to %1").arg(href->mid(1)));
        kette.push_back(&z);
    }
    return kette;
}

QGradientStops Leser::stops(const Element& e) {
    QGradientStops s;
    double zuletzt = 0;
    for (const auto& stop : e.kinder) {
        if (stop->name != "stop") fehler(stop->zeile, QStringLiteral("<%1> in a gradient").arg(stop->name));
        Attribute a(*this, *stop);
        a.nimm("id");
        // Offsets never go back.
        const QString offset = a.nimm("offset").value_or("0").trimmed();
        const double anteil = offset.endsWith(u'%') ? zahl(*stop, offset.chopped(1)) / 100 : zahl(*stop, offset);
        zuletzt = std::max(zuletzt, std::clamp(anteil, 0.0, 1.0));
        auto farbe = a.nimm("stop-color");
        QColor c = farbe ? farbwert(*stop, *farbe) : QColor(Qt::black);
        if (auto deckkraft = a.nimm("stop-opacity")) c.setAlphaF(c.alphaF() * std::clamp(zahl(*stop, *deckkraft), 0.0, 1.0));
        a.fertig();
        s.append({zuletzt, c});
    }
    return s;
}

void Leser::stil(const Element& e, Attribute& a, Knoten& k) {
    Stil& s = k.stil;
    if (auto w = a.nimm("fill")) s.fill = anstrich(e, *w);
    if (auto w = a.nimm("stroke")) s.stroke = anstrich(e, *w);
    if (auto w = a.nimm("stroke-width")) {
        s.strokeWidth = laengeWert(e, *w);
        if (*s.strokeWidth < 0) fehler(e.zeile, QStringLiteral("a negative stroke-width"));
    }
    if (auto w = a.nimm("fill-opacity")) s.fillOpacity = std::clamp(zahl(e, *w), 0.0, 1.0);
    if (auto w = a.nimm("stroke-opacity")) s.strokeOpacity = std::clamp(zahl(e, *w), 0.0, 1.0);
    if (auto w = a.nimm("opacity")) k.opacity = std::clamp(zahl(e, *w), 0.0, 1.0);
    if (auto w = a.nimm("fill-rule")) {
        if (*w == "nonzero") s.fillRule = Qt::WindingFill;
        else if (*w == "evenodd") s.fillRule = Qt::OddEvenFill;
        else fehler(e.zeile, QStringLiteral("fill-rule %1 is not understood").arg(*w));
    }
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
    if (auto w = a.nimm("stroke-miterlimit")) {
        s.miterLimit = zahl(e, *w);
        if (*s.miterLimit < 1) fehler(e.zeile, QStringLiteral("a stroke-miterlimit below 1"));
    }
    if (auto w = a.nimm("stroke-dasharray")) {
        s.dash = *w == "none" ? QList<qreal>{} : laengen(e, *w);
        for (qreal d : *s.dash)
            if (d < 0) fehler(e.zeile, QStringLiteral("a negative dash"));
        if (s.dash->size() % 2) *s.dash += *s.dash;  // an odd list is taken twice
    }
    if (auto w = a.nimm("stroke-dashoffset")) s.dashOffset = laengeWert(e, *w);
    if (auto w = a.nimm("display")) {
        if (*w == "none") k.gezeigt = false;
        else if (*w != "inline") fehler(e.zeile, QStringLiteral("display %1 is not understood").arg(*w));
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

Anstrich Leser::anstrich(const Element& e, const QString& text) {
    const QString t = text.trimmed();
    Anstrich f;
    if (t == "none") {
        f.keine = true;
    } else if (const auto ziel = urlZiel(t)) {
        const Element& z = verweis(e, *ziel);
        if (!istVerlauf(z.name)) fehler(e.zeile, QStringLiteral("%1 names a <%2>, not a gradient").arg(t, z.name));
        f.verlauf = verlauf(z);
    } else {
        f.farbe = farbwert(e, t);
    }
    return f;
}

// #rgb, #rrggbb, rgb(r, g, b) in numbers or percentages, or one of the CSS colour
// names (Qt knows the same list, in any case: "DarkOliveGreen" too).
QColor Leser::farbwert(const Element& e, const QString& text) {
    const QString t = text.trimmed();
    const auto unverstanden = [&] { fehler(e.zeile, QStringLiteral("colour %1 is not understood").arg(text)); };
    if (t.startsWith(u'#')) {
        const auto hex = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        };
        if ((t.size() != 4 && t.size() != 7) || !std::all_of(t.begin() + 1, t.end(), hex)) unverstanden();
        return QColor::fromString(t);
    }
    if (t.startsWith(u"rgb(", Qt::CaseInsensitive) && t.endsWith(u')')) {
        const QStringList teile = t.sliced(4, t.size() - 5).split(u',');
        if (teile.size() != 3) unverstanden();
        int werte[3], prozente = 0;
        for (int i = 0; i < 3; ++i) {
            QString teil = teile[i].trimmed();
            const bool prozent = teil.endsWith(u'%');
            if (prozent) {
                ++prozente;
                teil.chop(1);
            }
            bool ok = false;
            const double w = teil.toDouble(&ok);
            if (!ok || !std::isfinite(w)) unverstanden();
            werte[i] = static_cast<int>(std::clamp(std::round(prozent ? w * 255 / 100 : w), 0.0, 255.0));
        }
        if (prozente % 3) unverstanden();  // all three numbers, or all three percentages
        return QColor(werte[0], werte[1], werte[2]);
    }
    const bool name = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    const QColor c = name ? QColor::fromString(t) : QColor();
    if (!c.isValid()) unverstanden();
    return c;
}

double Leser::zahl(const Element& e, const QString& text) const {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) fehler(e.zeile, QStringLiteral("%1 is not a number").arg(text));
    return d;
}

// The words of a list parted by blanks and commas.
QStringList woerter(const QString& text) {
    QStringList w;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace() && text[i] != u',') continue;
        if (i > anfang) w.append(text.sliced(anfang, i - anfang));
        anfang = i + 1;
    }
    return w;
}

QList<qreal> Leser::zahlen(const Element& e, const QString& text) {
    QList<qreal> z;
    for (const QString& w : woerter(text)) z.append(zahl(e, w));
    return z;
}

// A length in user units: a number, in pixels, or in one of the absolute units
// at 96 pixels to the inch, as librsvg and the editors count them.
double Leser::laengeWert(const Element& e, const QString& text) {
    static const std::map<QString, double> einheiten{{"", 1},        {"px", 1},         {"pt", 96.0 / 72},
                                                     {"pc", 96.0 / 6}, {"in", 96},      {"cm", 96 / 2.54},
                                                     {"mm", 96 / 25.4}};
    const QString t = text.trimmed();
    qsizetype n = t.size();
    while (n > 0 && (t[n - 1].isLetter() || t[n - 1] == u'%')) --n;
    const auto einheit = einheiten.find(t.sliced(n));
    if (einheit == einheiten.end())
        fehler(e.zeile, QStringLiteral("length %1: the unit %2 is not understood").arg(t, t.sliced(n)));
    return zahl(e, t.first(n)) * einheit->second;
}

QList<qreal> Leser::laengen(const Element& e, const QString& text) {
    QList<qreal> z;
    for (const QString& w : woerter(text)) z.append(laengeWert(e, w));
    return z;
}

double Leser::laenge(const Element& e, Attribute& a, const QString& name, double vorgabe) {
    auto w = a.nimm(name);
    return w ? laengeWert(e, *w) : vorgabe;
}

// A gradient's coordinate; a percentage only in the bounding box, where 100% is 1.
double Leser::anteil(const Element& e, const QString& name, const QString& wert, bool prozentErlaubt) {
    const QString t = wert.trimmed();
    if (!t.endsWith('%')) return laengeWert(e, t);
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

// --- drawing -----------------------------------------------------------------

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

void malen(QPainter& p, const Knoten& k, const Stil& eltern);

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

}  // namespace

SvgBild SvgBild::lesen(const QByteArray& text, const QString& name) {
    Leser leser(name);
    const std::unique_ptr<Element> svg = leser.xml(text);
    SvgBild b;
    b.wurzel_ = leser.wurzel(*svg, b.groesse_);
    b.titel_ = leser.titel();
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
