// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of attributes and properties: numbers, lengths, colours, transforms.
// Whatever they do not understand is an error, as in the whole reader.
#include "svg/svginnen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk::detail::svg {

namespace {

// The words of a list parted by blanks and commas.
QStringList woerter(const QString& text) {
    QStringList w;
    qsizetype anfang = 0;
    // Runs one step past the end, so that the last word is taken too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace() && text[i] != u',') continue;
        // Separators in a row give no empty words: "1, 2" gives "1" at the comma, nothing at the
        // blank and "2" at the end.
        if (i > anfang) w.append(text.sliced(anfang, i - anfang));
        anfang = i + 1;
    }
    return w;
}

}  // namespace

double zahl(const Ort& ort, const QString& text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) ort.fehler(QStringLiteral("%1 is not a number").arg(text));
    return d;
}

QList<qreal> zahlen(const Ort& ort, const QString& text) {
    QList<qreal> z;
    for (const QString& w : woerter(text)) z.append(zahl(ort, w));
    return z;
}

// At 96 pixels to the inch, as librsvg and the editors count them.
double laenge(const Ort& ort, const QString& text) {
    // Factors to pixels: 72pt is 72 * 96 / 72 = 96, as much as 1in. Case counts, so "PX" is an
    // error.
    static const std::map<QString, double> einheiten{{"", 1},        {"px", 1},         {"pt", 96.0 / 72},
                                                     {"pc", 96.0 / 6}, {"in", 96},      {"cm", 96 / 2.54},
                                                     {"mm", 96 / 25.4}};
    const QString t = text.trimmed();
    // Only letters at the very end are the unit, so the e of "1e3" stays in the number. "12.5mm"
    // stops at n = 4 and gives 12.5 * 96 / 25.4, about 47.24.
    qsizetype n = t.size();
    while (n > 0 && (t[n - 1].isLetter() || t[n - 1] == u'%')) --n;
    const auto einheit = einheiten.find(t.sliced(n));
    if (einheit == einheiten.end())
        ort.fehler(QStringLiteral("length %1: the unit %2 is not understood").arg(t, t.sliced(n)));
    // Relies on fehler not returning, as einheit would be the map's end here.
    return zahl(ort, t.first(n)) * einheit->second;
}

QList<qreal> laengen(const Ort& ort, const QString& text) {
    QList<qreal> z;
    // Blanks split first, so here a unit must touch its number, while laenge alone takes "12 px".
    for (const QString& w : woerter(text)) z.append(laenge(ort, w));
    return z;
}

// A percentage only in the bounding box, where 100% is 1.
double anteil(const Ort& ort, const QString& name, const QString& wert, bool prozentErlaubt) {
    const QString t = wert.trimmed();
    if (!t.endsWith('%')) return laenge(ort, t);
    if (!prozentErlaubt) ort.fehler(QStringLiteral("%1=\"%2\": a percentage is not understood here").arg(name, t));
    // "50%" gives 0.5.
    return zahl(ort, t.chopped(1)) / 100;
}

// #rgb, #rrggbb, rgb(r, g, b) in numbers or percentages, or one of the CSS colour
// names (Qt knows the same list, in any case: "DarkOliveGreen" too).
QColor farbe(const Ort& ort, const QString& text) {
    const QString t = text.trimmed();
    // The code after a call reads on, as with teile[i], so this must not return.
    const auto unverstanden = [&] { ort.fehler(QStringLiteral("colour %1 is not understood").arg(text)); };
    if (t.startsWith(u'#')) {
        const auto hex = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        };
        // Tested before Qt reads it, since Qt also takes other digit counts, such as #aarrggbb.
        if ((t.size() != 4 && t.size() != 7) || !std::all_of(t.begin() + 1, t.end(), hex)) unverstanden();
        return QColor::fromString(t);
    }
    if (t.startsWith(u"rgb(", Qt::CaseInsensitive) && t.endsWith(u')')) {
        // Cuts 4 characters in front and 1 behind: "rgb(1,2,3)" has 10, leaving the 5 of "1,2,3".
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
            // 50% is 127.5 and rounds to 128; 300 becomes 255. Clamping comes before the cast, as
            // a huge number would not fit an int.
            werte[i] = static_cast<int>(std::clamp(std::round(prozent ? w * 255 / 100 : w), 0.0, 255.0));
        }
        if (prozente % 3) unverstanden();  // all three numbers, or all three percentages
        return QColor(werte[0], werte[1], werte[2]);
    }
    // Only plain letters reach Qt, so a name with a blank or digit is refused whatever Qt makes of
    // it.
    const bool name = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    const QColor c = name ? QColor::fromString(t) : QColor();
    if (!c.isValid()) unverstanden();
    return c;
}

QTransform transform(const Ort& ort, const QString& text) {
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
        // Without an opening bracket art is empty and so not in the list; a closing one that is
        // absent or comes first makes zu < auf.
        if (zu < auf || !arten.contains(art)) ort.fehler(QStringLiteral("transform %1 is not understood").arg(text));
        const QList<qreal> z = zahlen(ort, text.sliced(auf + 1, zu - auf - 1));
        const auto n = z.size();
        const double grad = std::numbers::pi / 180;
        QTransform f;
        // The six numbers stand in QTransform's own order. Below, a lone translate number leaves y
        // at 0, and a lone scale number serves both axes.
        if (art == "matrix" && n == 6) f = QTransform(z[0], z[1], z[2], z[3], z[4], z[5]);
        else if (art == "translate" && (n == 1 || n == 2)) f.translate(z[0], n == 2 ? z[1] : 0);
        else if (art == "scale" && (n == 1 || n == 2)) f.scale(z[0], n == 2 ? z[1] : z[0]);
        else if (art == "rotate" && n == 1) f.rotate(z[0]);
        else if (art == "rotate" && n == 3) f.translate(z[1], z[2]).rotate(z[0]).translate(-z[1], -z[2]);
        else if (art == "skewX" && n == 1) f.shear(std::tan(z[0] * grad), 0);
        else if (art == "skewY" && n == 1) f.shear(0, std::tan(z[0] * grad));
        else ort.fehler(QStringLiteral("%1 with %2 numbers is not understood").arg(art).arg(n));
        // Qt multiplies row vectors, so the left factor acts first: "translate(10) scale(2)" takes
        // x = 1 to 2, then to 12.
        t = f * t;  // the rightmost acts first
        i = zu + 1;
        blanks();
        // A second comma would become part of the next name and be refused there.
        if (i < text.size() && text[i] == u',') ++i;
    }
    return t;
}

std::optional<QString> urlZiel(const QString& text) {
    const QString t = text.trimmed();
    // Seven characters are the shortest with a name: "url(#a)". No match is no error here; the
    // caller decides.
    if (!t.startsWith(u"url(#") || !t.endsWith(u')') || t.size() < 7) return std::nullopt;
    QString name = t.sliced(5, t.size() - 6);
    // Refuses text with more behind the first bracket, such as "url(#a) url(#b)".
    if (name.contains(u')')) return std::nullopt;
    return name;
}

}  // namespace tk::detail::svg
