// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the SVG reader's rooms share: the XML as read, the parsers of values and
// path data (here so that tests reach each one), and the tree of what is drawn.
// The rooms are in docs/architecture.md, section 5.
#include "../innen.h"

#include <QColor>
#include <QGradient>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QTransform>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QByteArray;
class QPainter;

namespace tk::detail::svg {

// A file and a line in it, where an error is.
struct Ort {
    QStringView datei;
    qint64 zeile = 0;

    // Throws SvgFehler "datei:zeile: was".
    [[noreturn]] void fehler(const QString& was) const;
};

// --- values (werte.cpp): each throws SvgFehler at ort for what it does not understand

double zahl(const Ort& ort, const QString& text);
// Numbers or lengths parted by blanks and commas.
QList<qreal> zahlen(const Ort& ort, const QString& text);
QList<qreal> laengen(const Ort& ort, const QString& text);
// In user units: plain, px, pt, pc, in, cm or mm.
double laenge(const Ort& ort, const QString& text);
// A gradient's coordinate name="wert"; a percentage (100% is 1) where prozentErlaubt.
double anteil(const Ort& ort, const QString& name, const QString& wert, bool prozentErlaubt);
QColor farbe(const Ort& ort, const QString& text);
QTransform transform(const Ort& ort, const QString& text);
// The name in "url(#name)"; none for any other text.
std::optional<QString> urlZiel(const QString& text);

// --- path data (pfad.cpp)

QPainterPath pfad(const Ort& ort, const QString& d);
// A polyline's or polygon's points; geschlossen for a polygon.
QPainterPath punkte(const Ort& ort, const QString& text, bool geschlossen);

// --- the XML as read (baum.cpp)

// An attribute as read; a style's property stands in for the attribute of its name.
struct Attribut {
    QString name, wert;
    bool imStil = false;
};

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

// A file's <svg> with every id in it and the drawing's own title.
struct Baum {
    QString datei;
    std::unique_ptr<Element> svg;
    QHash<QString, const Element*> ids;
    QString titel;

    Ort ort(const Element& e) const { return {datei, e.zeile}; }
    [[noreturn]] void fehler(const Element& e, const QString& was) const { ort(e).fehler(was); }
    // The element with this id, which e names.
    const Element& verweis(const Element& e, const QString& id) const;
};

// Throws SvgFehler for what is not XML, not SVG or not drawn.
Baum xmlLesen(const QByteArray& text, const QString& datei);

// An element's attributes; those that nobody took are an error.
class Attribute {
public:
    Attribute(const Baum& b, const Element& e) : b_(b), e_(e), genommen_(e.attribute.size()) {}
    std::optional<QString> nimm(const QString& name) {
        for (size_t i = 0; i < e_.attribute.size(); ++i)
            if (e_.attribute[i].name == name) {
                genommen_[i] = true;
                return e_.attribute[i].wert;
            }
        return std::nullopt;
    }
    double laenge(const QString& name, double vorgabe) {
        auto w = nimm(name);
        return w ? svg::laenge(b_.ort(e_), *w) : vorgabe;
    }
    void fertig() const;

private:
    const Baum& b_;
    const Element& e_;
    std::vector<bool> genommen_;
};

inline bool istVerlauf(const QString& n) { return n == "linearGradient" || n == "radialGradient"; }

// --- what is drawn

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

struct Knoten {
    QTransform transform;
    Stil stil;
    double opacity = 1;
    bool gezeigt = true;                 // false for display:none, with all it holds
    std::shared_ptr<const Knoten> clip;  // a clip path: the union of its shapes
    std::optional<QPainterPath> form;    // a shape; else a group of kinder
    std::vector<std::shared_ptr<const Knoten>> kinder;
};

// The gradients of a file (verlauf.cpp), each read once, through its href chain.
class Verlaeufe {
public:
    explicit Verlaeufe(const Baum& b) : b_(b) {}
    std::shared_ptr<const Verlauf> verlauf(const Element& e);

private:
    std::vector<const Element*> kette(const Element& e) const;
    QGradientStops stops(const Element& e) const;

    const Baum& b_;
    std::map<const Element*, std::shared_ptr<const Verlauf>> gelesen_;
};

// The drawing of a file's <svg> and its own size in pixels (knoten.cpp).
std::shared_ptr<const Knoten> wurzel(const Baum& b, QSize& groesse);

// Paints a node with what it inherits (malen.cpp).
void malen(QPainter& p, const Knoten& k, const Stil& eltern);

}  // namespace tk::detail::svg
