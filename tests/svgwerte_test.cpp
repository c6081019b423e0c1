// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The SVG reader's parsers one by one, each with a table of what it reads and of
// what it refuses in which words: numbers, lengths, colours, transforms, path
// data with its arcs, point lists. Whole drawings are in svgbild_test.cpp.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <initializer_list>
#include <string>

#include "svg/svgbild.h"
#include "svg/svginnen.h"

namespace svg = tk::detail::svg;
using tk::detail::SvgFehler;

namespace {

const svg::Ort ort{u"werte.svg", 7};

struct Verweigert {
    const char *text, *meldung;
};

// Each text is an SvgFehler that names the file and line, then says its words.
template <typename Leser>
void verweigert(Leser leser, std::initializer_list<Verweigert> faelle) {
    for (const Verweigert& f : faelle) {
        try {
            leser(QString::fromUtf8(f.text));
            ADD_FAILURE() << '"' << f.text << "\" was read";
        } catch (const SvgFehler& e) {
            EXPECT_EQ(std::string(e.what()), "werte.svg:7: " + std::string(f.meldung)) << '"' << f.text << '"';
        }
    }
}

TEST(SvgWerte, ReadsNumbersAndListsOfThem) {
    const struct {
        const char* text;
        double zahl;
    } zahlen[] = {{"3", 3}, {" -2.5e1 ", -25}, {"+.5", 0.5}, {"1E2", 100}, {"0.125", 0.125}};
    for (const auto& f : zahlen) EXPECT_EQ(svg::zahl(ort, f.text), f.zahl) << f.text;
    verweigert([](const QString& t) { svg::zahl(ort, t); },
               {{"x", "x is not a number"},
                {"", " is not a number"},
                {"2px", "2px is not a number"},
                {"1,5", "1,5 is not a number"},
                {"inf", "inf is not a number"},
                {"nan", "nan is not a number"},
                {"1e999", "1e999 is not a number"}});

    const struct {
        const char* text;
        QList<qreal> zahlen;
    } listen[] = {{"0 0 20 10", {0, 0, 20, 10}}, {" 1,2 ,\t3\n", {1, 2, 3}}, {"", {}}, {" , ", {}}};
    for (const auto& f : listen) EXPECT_EQ(svg::zahlen(ort, f.text), f.zahlen) << '"' << f.text << '"';
    verweigert([](const QString& t) { svg::zahlen(ort, t); },
               {{"1 2x", "2x is not a number"}, {"-1-2", "-1-2 is not a number"}});
}

// 96 pixels to the inch; in a gradient's bounding box a percentage too, where 100% is 1.
TEST(SvgWerte, ReadsLengthsInEveryUnit) {
    const struct {
        const char* text;
        double pixel;
    } laengen[] = {{"12", 12},     {" 12px ", 12}, {"3pt", 4},    {"1pc", 16},  {"0.5in", 48},
                   {"2.54cm", 96}, {"25.4mm", 96}, {"1e1px", 10}, {"-3pt", -4}, {".5in", 48}};
    for (const auto& f : laengen) EXPECT_NEAR(svg::laenge(ort, f.text), f.pixel, 1e-9) << f.text;
    verweigert([](const QString& t) { svg::laenge(ort, t); },
               {{"2em", "length 2em: the unit em is not understood"},
                {"50%", "length 50%: the unit % is not understood"},
                {"5PX", "length 5PX: the unit PX is not understood"},
                {"1E", "length 1E: the unit E is not understood"},
                {"px", " is not a number"},
                {"1.2.3mm", "1.2.3 is not a number"}});

    const QList<qreal> striche = svg::laengen(ort, "3pt, 1in 2"), soll{4, 96, 2};
    ASSERT_EQ(striche.size(), soll.size());
    for (qsizetype i = 0; i < soll.size(); ++i) EXPECT_NEAR(striche[i], soll[i], 1e-9);
    verweigert([](const QString& t) { svg::laengen(ort, t); },
               {{"1 2em", "length 2em: the unit em is not understood"}});

    const struct {
        const char *name, *wert;
        bool imRahmen;
        double anteil;
    } koordinaten[] = {
        {"x1", "50%", true, 0.5}, {"x2", " 25% ", true, 0.25}, {"cx", "0.3", true, 0.3}, {"cx", "3pt", false, 4}};
    for (const auto& f : koordinaten)
        EXPECT_NEAR(svg::anteil(ort, f.name, f.wert, f.imRahmen), f.anteil, 1e-12) << f.name << "=" << f.wert;
    verweigert([](const QString& t) { svg::anteil(ort, "r", t, false); },
               {{"50%", "r=\"50%\": a percentage is not understood here"}});
    verweigert([](const QString& t) { svg::anteil(ort, "x2", t, true); },
               {{"5em", "length 5em: the unit em is not understood"}, {"a%", "a is not a number"}});
}

// #rgb, #rrggbb, rgb() in numbers (clamped) or percentages (rounded), CSS names in any case.
TEST(SvgWerte, ReadsColours) {
    const struct {
        const char *text, *argb;
    } farben[] = {
        {"#3070c0", "#ff3070c0"},
        {"#37C", "#ff3377cc"},
        {" #fff ", "#ffffffff"},
        {"rgb(192, 48, 112)", "#ffc03070"},
        {"RGB(12,200,80)", "#ff0cc850"},
        {"rgb(300,-20,128)", "#ffff0080"},
        {"rgb( 1.4 , 2.6 , 3.5 )", "#ff010304"},
        {"rgb(75%, 18.8%,44%)", "#ffbf3070"},
        {"rgb(50%,50%,50%)", "#ff808080"},
        {"rgb(0%,100%,33.3%)", "#ff00ff55"},
        {"DarkOliveGreen", "#ff556b2f"},
        {"ORANGE", "#ffffa500"},
        {"transparent", "#00000000"},
    };
    for (const auto& f : farben)
        EXPECT_EQ(svg::farbe(ort, f.text).name(QColor::HexArgb).toStdString(), f.argb) << f.text;
    verweigert([](const QString& t) { svg::farbe(ort, t); },
               {{"reddish", "colour reddish is not understood"},
                {"dark red", "colour dark red is not understood"},
                {"currentColor", "colour currentColor is not understood"},
                {"rgba(1,2,3,0.5)", "colour rgba(1,2,3,0.5) is not understood"},
                {"rgb(10%,2,3)", "colour rgb(10%,2,3) is not understood"},
                {"rgb(1,2)", "colour rgb(1,2) is not understood"},
                {"rgb(1,2,x)", "colour rgb(1,2,x) is not understood"},
                {"#12345", "colour #12345 is not understood"},
                {"#12g", "colour #12g is not understood"},
                {"url(#v)", "colour url(#v) is not understood"},
                {"", "colour  is not understood"}});
}

TEST(SvgWerte, FindsTheNameInAUrl) {
    EXPECT_EQ(svg::urlZiel("url(#a)"), QString("a"));
    EXPECT_EQ(svg::urlZiel(" url(#Verlauf-2) "), QString("Verlauf-2"));
    for (const char* kein : {"url(#)", "url(a)", "url(#a))", "#a", "url(#a", "none"})
        EXPECT_FALSE(svg::urlZiel(kein).has_value()) << kein;
}

// Each step's matrix as SVG's matrix(a b c d e f) writes it; in a list the rightmost acts first.
TEST(SvgWerte, ReadsTransformLists) {
    const struct {
        const char* text;
        double a, b, c, d, e, f;
    } listen[] = {
        {"", 1, 0, 0, 1, 0, 0},
        {"translate(2 3)", 1, 0, 0, 1, 2, 3},
        {"translate(2)", 1, 0, 0, 1, 2, 0},
        {"scale(2)", 2, 0, 0, 2, 0, 0},
        {"scale(2,-3)", 2, 0, 0, -3, 0, 0},
        {"rotate(90)", 0, 1, -1, 0, 0, 0},
        {"rotate(90 10 5)", 0, 1, -1, 0, 15, -5},  // about (10, 5), which stays
        {"skewX(45)", 1, 0, 1, 1, 0, 0},
        {"skewY(45)", 1, 1, 0, 1, 0, 0},
        {"matrix(1 2 3 4 5 6)", 1, 2, 3, 4, 5, 6},
        {"translate(10) scale(2)", 2, 0, 0, 2, 10, 0},
        {"scale(2) translate(10)", 2, 0, 0, 2, 20, 0},
        {" scale( 2 ) ,translate(1,2)\t", 2, 0, 0, 2, 2, 4},
        {"rotate(90)scale(2)", 0, 2, -2, 0, 0, 0},
    };
    for (const auto& l : listen) {
        const QTransform t = svg::transform(ort, l.text);
        const double ist[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()},
                     soll[] = {l.a, l.b, l.c, l.d, l.e, l.f};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(ist[i], soll[i], 1e-9) << l.text << ", number " << i + 1;
    }
    verweigert([](const QString& t) { svg::transform(ort, t); },
               {{"spin(3)", "transform spin(3) is not understood"},
                {"Scale(2)", "transform Scale(2) is not understood"},
                {"scale 2", "transform scale 2 is not understood"},
                {"scale(2", "transform scale(2 is not understood"},
                {"scale(2),,rotate(3)", "transform scale(2),,rotate(3) is not understood"},
                {"scale(2 x)", "x is not a number"},
                {"rotate(1 2)", "rotate with 2 numbers is not understood"},
                {"matrix(1 2 3)", "matrix with 3 numbers is not understood"},
                {"translate()", "translate with 0 numbers is not understood"}});
}

// A path as its elements: M, L and C (the two control points and the end) with their
// points; nothing where it draws nothing.
std::string zuege(const QPainterPath& p) {
    std::string s;
    if (p.isEmpty()) return s;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        s += e.isMoveTo() ? " M" : e.isLineTo() ? " L" : e.isCurveTo() ? " C" : " ";
        s += QString("%1 %2").arg(e.x).arg(e.y).toStdString();
    }
    return s.empty() ? s : s.substr(1);
}

TEST(SvgPfad, ReadsEveryCommandAbsoluteAndRelative) {
    const struct {
        const char *d, *zuege;
    } pfade[] = {
        {"M1 2 L3 4 Z", "M1 2 L3 4 L1 2"},
        {"M1 2 3 4 5 6", "M1 2 L3 4 L5 6"},  // more pairs after M are lines
        {"m1 2 3 4 5 6", "M1 2 L4 6 L9 12"},
        {"M1 2 H5 V7 h-2 v-3", "M1 2 L5 2 L5 7 L3 7 L3 4"},
        {"M0 0 C1 2 3 4 5 6 S9 10 11 12", "M0 0 C1 2 3 4 5 6 C7 8 9 10 11 12"},  // S mirrors C's last control
        {"m0 0 c1 2 3 4 5 6 s4 4 6 6", "M0 0 C1 2 3 4 5 6 C7 8 9 10 11 12"},
        {"M0 0 S3 4 5 6", "M0 0 C0 0 3 4 5 6"},  // nothing to mirror: the point reached
        {"M0 0 Q3 3 6 0 T12 0", "M0 0 C2 2 4 2 6 0 C8 -2 10 -2 12 0"},  // Qt keeps Q as C
        {"m0 0 q3 3 6 0 t6 0", "M0 0 C2 2 4 2 6 0 C8 -2 10 -2 12 0"},
        {"M0 0 T6 0", "M0 0 C0 0 2 0 6 0"},
        {"M0 0 Q3 3 6 0 S9 9 12 0", "M0 0 C2 2 4 2 6 0 C6 0 9 9 12 0"},  // S mirrors no Q
        {"M5 5 L15 5 Z L5 15", "M5 5 L15 5 L5 5 M5 5 L5 15"},  // after Z, from where the closed part began
        {"m1 1 h2 z m2 2 h1", "M1 1 L3 1 L1 1 M3 3 L4 3"},
        {"M2,2L18,2,18,18-1e1,1.8e1.5.5Z", "M2 2 L18 2 L18 18 L-10 18 L0.5 0.5 L2 2"},
        {"M1e1 2E-1 L1 2", "M10 0.2 L1 2"},
        {"M0 0 A0 5 0 0 1 10 0", "M0 0 L10 0"},  // an arc without a radius is a line
        {"M3 3 A5 5 0 0 1 3 3", ""},             // and one back to where it began nothing
    };
    for (const auto& f : pfade) {
        const QPainterPath p = svg::pfad(ort, f.d);
        EXPECT_EQ(zuege(p), f.zuege) << f.d;
        EXPECT_EQ(p.fillRule(), Qt::WindingFill) << f.d;
    }
    verweigert([](const QString& d) { svg::pfad(ort, d); },
               {{"", "path data must begin with M at \"\""},
                {"L0 0", "path data must begin with M at \"L0 0\""},
                {"M0 0 X 5 5", "path data has an unknown command at \"X 5 5\""},
                {"M0 0 e5", "path data has an unknown command at \"e5\""},
                {"M 0 0 L 5", "path data wants a number at \"\""},
                {"M0 0 L1 1 .", "path data wants a number at \".\""},
                {"M0 0 L2e 3", "path data wants a number at \"e 3\""},  // 2 before the letter e
                {"M0 0 L1 2 3 4 5 6 7 x 8 9 10 11 12", "path data wants a number at \"x 8 9 10 11 \""},
                {"M0 0 A5 5 0 2 0 5 5", "path data wants a flag 0 or 1 at \"2 0 5 5\""},
                {"M0 0 A5 5 0 1", "path data wants a flag 0 or 1 at \"\""},
                {"M0 0 Z 5 5", "path data has numbers after Z at \"5 5\""}});
}

// An arc ends where it says and runs through the middle of the right one of the
// four arcs its ellipse gives between two points: large or small, with the angle
// growing (clockwise on the screen) or shrinking.
TEST(SvgPfad, DrawsArcsOnTheirEllipse) {
    const struct {
        const char* d;
        QPointF ende, mitte;
    } boegen[] = {
        {"M0 0 A5 5 0 0 1 10 0", {10, 0}, {5, -5}},
        {"M0 0 A5 5 0 0 0 10 0", {10, 0}, {5, 5}},
        {"M0 0 A5 5 0 0 1 5 5", {5, 5}, {3.536, 1.464}},   // about (0, 5)
        {"M0 0 A5 5 0 0 0 5 5", {5, 5}, {1.464, 3.536}},   // about (5, 0)
        {"M0 0 A5 5 0 1 1 5 5", {5, 5}, {8.536, -3.536}},  // about (5, 0), three quarters round
        {"M0 0 A5 5 0 1 0 5 5", {5, 5}, {-3.536, 8.536}},  // about (0, 5)
        {"M0 0 A1 1 0 0 1 10 0", {10, 0}, {5, -5}},        // radii too small: scaled up until they reach
        {"M0 0 A-5 -5 0 0 1 10 0", {10, 0}, {5, -5}},      // the signs of radii do not count
        {"M0 0 A10 5 90 0 1 0 20", {0, 20}, {5, 10}},      // turned upright
        {"m10 10 a5 5 0 0 1 10 0", {20, 10}, {15, 5}},
        {"M0 0 a5 5 0 0110 0", {10, 0}, {5, -5}},          // flags run into the next number
    };
    for (const auto& b : boegen) {
        const QPainterPath p = svg::pfad(ort, b.d);
        EXPECT_EQ(p.currentPosition(), b.ende) << b.d;
        const QPointF mitte = p.pointAtPercent(0.5);
        EXPECT_NEAR(mitte.x(), b.mitte.x(), 0.01) << b.d;
        EXPECT_NEAR(mitte.y(), b.mitte.y(), 0.01) << b.d;
    }
}

TEST(SvgPfad, ReadsPointLists) {
    const struct {
        const char* text;
        bool geschlossen;
        const char* zuege;
    } listen[] = {
        {"1,2 3,4", false, "M1 2 L3 4"},
        {"1 2 3 4 5 6", true, "M1 2 L3 4 L5 6 L1 2"},
        {" 4,4,16 4.5\t0.5,16 -1e0 12 ", false, "M4 4 L16 4.5 L0.5 16 L-1 12"},
        {"", true, ""},
    };
    for (const auto& f : listen) EXPECT_EQ(zuege(svg::punkte(ort, f.text, f.geschlossen)), f.zuege) << f.text;
    verweigert([](const QString& t) { svg::punkte(ort, t, false); },
               {{"1 2 3", "points need pairs of numbers"},
                {"1 2 x 4", "points wants a number at \"x 4\""},
                {"1 2 3-4 5 6", "points wants a blank or a comma after a number at \"-4 5 6\""},
                {"1 2 3.5.5 6", "points wants a blank or a comma after a number at \".5 6\""}});
}

}  // namespace
