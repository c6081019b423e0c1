// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's own SVG drawing against librsvg's (rsvg-convert), on every
// picture compiled into the game, and what it does with a broken file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "svg/svgbild.h"
#include "tests/testumgebung.h"
#include "tk/bild.h"
#include "tk/control.h"
#include "tk/screen.h"

using tk::detail::SvgBild;
using tk::detail::SvgFehler;

namespace {

QImage rsvg(const QByteArray& svg, QSize pixel) {
    QProcess p;
    p.start("rsvg-convert", {"-w", QString::number(pixel.width()), "-h", QString::number(pixel.height())});
    if (!p.waitForStarted()) {
        ADD_FAILURE() << "rsvg-convert is missing (bash tools/pakete.sh installs it)";
        return {};
    }
    p.write(svg);
    p.closeWriteChannel();
    p.waitForFinished();
    QImage b = QImage::fromData(p.readAllStandardOutput(), "PNG");
    EXPECT_EQ(b.size(), pixel) << p.readAllStandardError().toStdString();
    return b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How far two pictures of one size lie apart, from each pixel's largest channel
// difference (premultiplied, 0 to 1): its mean over the picture, and its largest
// mean in any 3 x 3 square, where a small shape that one of them lacks shows
// while the odd pixel of an edge antialiased another way does not.
struct Abstand {
    double mittel = 1, lokal = 1;
};

Abstand abstand(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return {};
    const int w = a.width(), h = a.height();
    std::vector<double> d(static_cast<size_t>(w) * h);
    double summe = 0;
    for (int y = 0; y < h; ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int m = std::max({std::abs(qRed(za[x]) - qRed(zb[x])), std::abs(qGreen(za[x]) - qGreen(zb[x])),
                                    std::abs(qBlue(za[x]) - qBlue(zb[x])), std::abs(qAlpha(za[x]) - qAlpha(zb[x]))});
            summe += d[static_cast<size_t>(y) * w + x] = m / 255.0;
        }
    }
    double lokal = 0;
    for (int y = 0; y + 3 <= h; ++y)
        for (int x = 0; x + 3 <= w; ++x) {
            double s = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) s += d[static_cast<size_t>(y + j) * w + x + i];
            lokal = std::max(lokal, s / 9);
        }
    return {summe / (static_cast<double>(w) * h), lokal};
}

// Librsvg and Qt antialias edges a little differently: on the game's pictures
// at 1, 1.5 and 2 times their size that stays below a mean of 0.006 and a local
// 0.09. One claw of 4 x 3.5 pixels left out gives a local 0.20, a gradient
// drawn flat a mean of 0.05 or more (see the test below).
bool gleich(const Abstand& a) { return a.mittel < 0.01 && a.lokal < 0.15; }

std::string text(const Abstand& a) {
    return "mean " + std::to_string(a.mittel) + ", local " + std::to_string(a.lokal);
}

QByteArray resource(const QString& name) {
    QFile f(":/assets/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

TEST(SvgBild, DrawsEveryPictureAsLibrsvgDoesAtEveryScale) {
    const QStringList namen = QDir(":/assets").entryList({"*.svg"});
    ASSERT_FALSE(namen.isEmpty());
    for (const QString& name : namen) {
        const QByteArray svg = resource(name);
        std::optional<SvgBild> bild;
        try {
            bild = SvgBild::lesen(svg, name);
        } catch (const SvgFehler& e) {
            ADD_FAILURE() << e.what();  // the file, the line and what is not understood
            continue;
        }
        for (double faktor : {1.0, 1.5, 2.0}) {
            const QSize pixel(std::lround(bild->groesse().width() * faktor), std::lround(bild->groesse().height() * faktor));
            const Abstand a = abstand(bild->bild(pixel), rsvg(svg, pixel));
            EXPECT_TRUE(gleich(a)) << name.toStdString() << " at " << faktor << "x: " << text(a);
        }
    }
}

// The measure sees what a renderer could get wrong: each change here, made to
// the file that librsvg draws, must be told apart from the real drawing.
TEST(SvgBild, TheComparisonSeesADroppedGradientPathCommandOrDash) {
    struct Fall {
        const char *datei, *aus, *wird;
    } faelle[] = {
        {"monster0.svg", "fill=\"url(#bg)\"", "fill=\"#9be870\""},           // a radial gradient as its first stop
        {"bombe.svg", "fill=\"url(#ball)\"", "fill=\"#e8261e\""},            // ... as its middle stop
        {"icon.svg", "fill=\"url(#bg)\"", "fill=\"#3d8bff\""},               // a linear gradient
        {"monster0.svg", "L74 30 L94 36", "L94 36"},                          // one line of the head
        {"monster0.svg", "<path d=\"M45.5 95.5 L49.5 98 L46 99 Z\"/>", ""},    // one claw
        {"icon.svg", "A7.5 7.5 0 0 1 14 8.6", "L14 8.6"},                     // an arc as a line
        {"gameover.svg", "stroke-dasharray=\"4 3\"", ""},                     // dashes
    };
    for (const Fall& f : faelle) {
        const QByteArray svg = resource(f.datei);
        ASSERT_TRUE(svg.contains(f.aus)) << f.datei << ": " << f.aus;
        const SvgBild bild = SvgBild::lesen(svg, f.datei);
        const QByteArray anders = QByteArray(svg).replace(f.aus, f.wird);
        const Abstand a = abstand(bild.bild(bild.groesse()), rsvg(anders, bild.groesse()));
        EXPECT_FALSE(gleich(a)) << f.datei << " without " << f.aus << ": " << text(a);
    }
}

QByteArray zeichnung(const QByteArray& inhalt) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 20 20\">\n" + inhalt +
           "\n</svg>\n";
}

// Every command of the path grammar, absolute and relative, with the shorthand
// forms and the ways numbers may run together, as librsvg reads them.
TEST(SvgBild, ReadsThePathGrammarAsLibrsvgDoes) {
    const char* pfade[] = {
        "M2 2 L18 3 L10 18 Z",
        "m2 2 l16 1 l-8 15 z m3 1 h4 v4 h-4 z",
        "M2 10 H18 V18 H2 Z M4 4 h12 v2 h-12 z",
        "M2 18 C2 2 18 2 18 18 S10 10 3 17",
        "m2 18 c0-16 16-16 16 0 s-8-8-15-1",
        "M2 10 Q10 0 18 10 T3 12",
        "m2 10 q8-10 16 0 t-15 2",
        "M3 10 A7 5 30 1 1 17 10 A7 5 30 0 0 4 12",
        "m3 10 a7 5 -20 0 1 14 0 a3 3 0 1 1 -14 0",
        "M4 4 A20 20 0 0 1 6 16",      // radii too small for the ends: scaled up
        "M2,2L18,2,18,18-1e1,1.8e1.5.5Z",  // commas, signs and exponents run together
        "M5 5 L15 5 L15 15 Z L5 15 Z",  // a line after Z starts where the closed part began
    };
    for (const char* d : pfade) {
        const QByteArray svg = zeichnung(QByteArray("<path fill=\"#3070c0\" stroke=\"#000\" stroke-width=\"0.8\" d=\"") +
                                         d + "\"/>");
        const SvgBild bild = SvgBild::lesen(svg, "pfad.svg");
        const Abstand a = abstand(bild.bild(QSize(80, 80)), rsvg(svg, QSize(80, 80)));
        EXPECT_TRUE(gleich(a)) << d << ": " << text(a);
    }
}

// Transform lists in every spacing SVG allows, as librsvg reads them.
TEST(SvgBild, ReadsTransformListsAsLibrsvgDoes) {
    const char* listen[] = {
        "translate(2 2.5) rotate(-12 10 10)",
        "translate(2,2.5),rotate(-12,10,10)",
        " scale( 0.8 ) ,skewX(10) ",
        "matrix(1 0 0.2 1 -2 0)\tskewY(-8)",
        "rotate(30) scale(1 .9),translate(-3)",
    };
    for (const char* liste : listen) {
        const QByteArray svg = zeichnung(QByteArray("<g transform=\"") + liste +
                                         "\"><rect x=\"4\" y=\"3\" width=\"12\" height=\"9\" fill=\"#3070c0\"/></g>");
        const SvgBild bild = SvgBild::lesen(svg, "liste.svg");
        const Abstand a = abstand(bild.bild(QSize(80, 80)), rsvg(svg, QSize(80, 80)));
        EXPECT_TRUE(gleich(a)) << liste << ": " << text(a);
    }
}

// A file the drawing does not fully understand is an error that names the
// file, the line and what is wrong, never a picture with a piece missing.
TEST(SvgBild, ABrokenFileIsAnErrorThatSaysWhere) {
    struct Fall {
        const char *inhalt, *meldung;
    } faelle[] = {
        {"<blink/>", "kaputt.svg:2: <blink> is not understood here"},
        {"<path d=\"M 0 0 L 5\"/>", "kaputt.svg:2: path data wants a number"},
        {"<path d=\"M0 0 X 5 5\"/>", "kaputt.svg:2: path data has an unknown command at \"X 5 5\""},
        {"<path d=\"L0 0 5 5\"/>", "kaputt.svg:2: path data must begin with M"},
        {"<path d=\"M0 0 A5 5 0 2 0 5 5\"/>", "kaputt.svg:2: path data wants a flag 0 or 1"},
        {"<rect width=\"1\" height=\"1\" style=\"fill:red;filter:url(#f)\"/>",
         "kaputt.svg:2: style property filter is not understood"},
        {"<rect width=\"1\" height=\"1\" style=\"fill\"/>", "kaputt.svg:2: style fill is not understood"},
        {"<rect width=\"1\" height=\"1\" style=\"FILL:#fff\"/>", "kaputt.svg:2: style property FILL is not understood"},
        {"<rect width=\"1\" height=\"1\" style=\"stop-color:red\"/>",
         "kaputt.svg:2: unknown property stop-color in style on <rect>"},
        {"<rect width=\"1\" height=\"1\" fill=\"reddish\"/>", "kaputt.svg:2: colour reddish is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"dark red\"/>", "kaputt.svg:2: colour dark red is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"rgba(1,2,3,0.5)\"/>",
         "kaputt.svg:2: colour rgba(1,2,3,0.5) is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"rgb(10%,2,3)\"/>", "kaputt.svg:2: colour rgb(10%,2,3) is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"rgb(1,2)\"/>", "kaputt.svg:2: colour rgb(1,2) is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"url(#nix)\"/>", "kaputt.svg:2: no element with id nix"},
        {"<rect width=\"1\" height=\"1\" stroke-width=\"2em\"/>", "kaputt.svg:2: length 2em: the unit em is not understood"},
        {"<rect width=\"50%\" height=\"1\"/>", "kaputt.svg:2: length 50%: the unit % is not understood"},
        {"<rect width=\"1\" height=\"1\" fill-rule=\"odd\"/>", "kaputt.svg:2: fill-rule odd is not understood"},
        {"<rect width=\"1\" height=\"1\" display=\"flex\"/>", "kaputt.svg:2: display flex is not understood"},
        {"<rect width=\"1\" height=\"1\" stroke-miterlimit=\"0.5\"/>", "kaputt.svg:2: a stroke-miterlimit below 1"},
        {"<polyline points=\"1 2 3\"/>", "kaputt.svg:2: points need pairs of numbers"},
        {"<polygon points=\"1 2 x 4\"/>", "kaputt.svg:2: points wants a number at \"x 4\""},
        {"<polygon points=\"1 2 3-4 5 6\"/>", "kaputt.svg:2: points wants a blank or a comma after a number at \"-4 5 6\""},
        {"<line x1=\"1\" y1=\"1\" x2=\"5\" y2=\"5\" stroke=\"#000\"><g/></line>", "kaputt.svg:2: <line> holds no elements"},
        {"<linearGradient id=\"a\" href=\"#b\"/><linearGradient id=\"b\" href=\"#a\"><stop/></linearGradient>",
         "kaputt.svg:2: the gradients' href chain comes back to a"},
        {"<linearGradient id=\"a\" href=\"#a\"><stop/></linearGradient>", "kaputt.svg:2: the gradients' href chain comes back to a"},
        {"<linearGradient id=\"a\" href=\"#r\"/><rect id=\"r\"/>", "kaputt.svg:2: href names a <rect>, not a gradient"},
        {"<linearGradient id=\"a\" href=\"#b\"/><linearGradient id=\"b\"/>", "kaputt.svg:2: a gradient without stops"},
        {"<linearGradient id=\"a\" spreadMethod=\"mirror\"><stop/></linearGradient>",
         "kaputt.svg:2: spreadMethod mirror is not understood"},
        {"<radialGradient id=\"a\" gradientUnits=\"userSpaceOnUse\"><stop/></radialGradient>"
         "<radialGradient id=\"b\" href=\"#a\" r=\"50%\"/>",
         "kaputt.svg:2: r=\"50%\": a percentage is not understood here"},
        {"<blink xmlns=\"\"/>", "kaputt.svg:2: <blink> is not an SVG element"},
        {"<rect width=\"1\" height=\"1\" fill=\"#12345\"/>", "kaputt.svg:2: colour #12345 is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"#12g\"/>", "kaputt.svg:2: colour #12g is not understood"},
        {"<g clip-path=\"url(#)\"/>", "kaputt.svg:2: clip-path url(#) is not understood"},
        {"<g transform=\"spin(3)\"/>", "kaputt.svg:2: transform spin(3) is not understood"},
        {"<g transform=\"scale(2\"/>", "kaputt.svg:2: transform scale(2 is not understood"},
        {"<g transform=\"scale(2),,rotate(3)\"/>", "kaputt.svg:2: transform scale(2),,rotate(3) is not understood"},
        {"<g transform=\"scale(2 x)\"/>", "kaputt.svg:2: x is not a number"},
        {"<g id=\"a\"><use href=\"#a\"/></g>", "kaputt.svg:2: <g> uses itself"},
        {"<linearGradient id=\"v\"/>", "kaputt.svg:2: a gradient without stops"},
        {"<g>Hallo</g>", "kaputt.svg:2: text is not drawn"},
        {"<g>", "kaputt.svg:"},  // not even XML
    };
    for (const Fall& f : faelle) {
        try {
            SvgBild::lesen(zeichnung(f.inhalt), "kaputt.svg");
            ADD_FAILURE() << f.inhalt << " was read";
        } catch (const SvgFehler& e) {
            EXPECT_EQ(std::string(e.what()).rfind(f.meldung, 0), 0u) << f.inhalt << ": " << e.what();
        }
    }
}

TEST(SvgBild, AMissingPictureIsAnError) {
    EXPECT_THROW(SvgBild::laden("/gibt/es/nicht.svg"), SvgFehler);
    try {
        tk::Bild fehlt("fehlt.svg");
        ADD_FAILURE() << "a picture that is not among the resources was made";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("fehlt.svg"), std::string::npos) << e.what();
    }
}

// Our drawing of a file beside librsvg's; a file we cannot read is a failure
// that says why, and lies as far apart as can be.
Abstand gegenLibrsvg(const QByteArray& svg, QSize pixel = QSize(80, 80)) {
    try {
        return abstand(SvgBild::lesen(svg, "probe.svg").bild(pixel), rsvg(svg, pixel));
    } catch (const SvgFehler& e) {
        ADD_FAILURE() << e.what();
        return {};
    }
}

struct Probe {
    const char *was, *inhalt;
};

// Each drawing as librsvg draws it, at four times its size.
void wieLibrsvg(const std::vector<Probe>& proben) {
    ASSERT_FALSE(proben.empty());
    for (const Probe& f : proben) {
        const Abstand a = gegenLibrsvg(zeichnung(f.inhalt));
        EXPECT_TRUE(gleich(a)) << f.was << ": " << text(a);
    }
}

// The source's tests/, where tests/svg lies.
QDir testordner() { return QDir(QStringLiteral(KRINGLO_TESTORDNER)); }

QByteArray fixtur(const QString& name) {
    QFile f(testordner().filePath("svg/" + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

// Every presentation property in style="..." as an editor writes it, and a
// style's property over the attribute of the same name.
TEST(SvgBild, ReadsStylesAsLibrsvgDoes) {
    wieLibrsvg({
        {"style over attributes",
         "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"#000\" stroke=\"#fff\" stroke-width=\"0.5\""
         " style=\"fill:#c03070;stroke:#203080;stroke-width:2\"/>"},
        {"a group's style inherited, with fill and stroke opacity",
         "<g style=\"fill:#3070c0;fill-opacity:0.5;stroke:#000;stroke-opacity:0.4;stroke-width:1.5\">"
         "<circle cx=\"8\" cy=\"8\" r=\"6\"/><circle cx=\"12\" cy=\"12\" r=\"6\"/></g>"},
        {"a group's opacity",
         "<g style=\"opacity:0.5\"><rect x=\"2\" y=\"2\" width=\"10\" height=\"10\" fill=\"#c03070\"/>"
         "<rect x=\"8\" y=\"8\" width=\"10\" height=\"10\" fill=\"#3070c0\"/></g>"},
        {"caps and joins",
         "<path d=\"M3 17 L10 3 L17 17\" style=\"fill:none;stroke:#203080;stroke-width:3;stroke-linecap:round;"
         "stroke-linejoin:round\"/>"},
        {"dashes with an offset",
         "<path d=\"M2 6 H18 M2 14 H18\" style=\"stroke:#000;stroke-width:2;stroke-dasharray:3, 1.5;"
         "stroke-dashoffset:2\"/>"},
        {"a miter limit above the angle's",
         "<path d=\"M7 18 L10 3 L13 18\" style=\"fill:none;stroke:#000;stroke-width:1.5;stroke-miterlimit:10\"/>"},
        {"a miter limit of 1 bevels every corner",
         "<path d=\"M2 16 L10 10 L18 16\" style=\"fill:none;stroke:#000;stroke-width:3;stroke-miterlimit:1\"/>"},
        {"even-odd filling", "<path d=\"M10 1 L15 19 L1 7 H19 L5 19 Z\" style=\"fill:#3070c0;fill-rule:evenodd\"/>"},
        {"display none and inline",
         "<g style=\"display:none\"><rect width=\"20\" height=\"20\" fill=\"#c03070\"/></g>"
         "<rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" style=\"display:inline;fill:#3070c0\"/>"},
        {"stop colour and opacity",
         "<linearGradient id=\"v\"><stop offset=\"0\" style=\"stop-color:#c03070\"/>"
         "<stop offset=\"1\" style=\"stop-color:#3070c0;stop-opacity:0.3\"/></linearGradient>"
         "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" style=\"fill:url(#v)\"/>"},
        {"a clip path",
         "<clipPath id=\"c\"><circle cx=\"10\" cy=\"10\" r=\"7\"/></clipPath>"
         "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" style=\"fill:#3070c0;clip-path:url(#c)\"/>"},
        {"blanks, an empty declaration and an editor's own property",
         "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" style=\" fill : #3070c0 ;; -inkscape-stroke:none;"
         "stroke:#000 ; \"/>"},
    });
}

// The colours as librsvg reads them, to the last bit: #rgb, rgb() in numbers
// (clamped) and in percentages (rounded), names in any case, in fills and stops.
TEST(SvgBild, ReadsColoursAsLibrsvgDoes) {
    const char* farben[] = {
        "#3070c0", "#37c", "rgb(192, 48, 112)", "rgb(48,112,192)", "RGB(12,200,80)", "rgb(300,-20,128)",
        "rgb(75%, 18.8%,44%)", "rgb(50%,50%,50%)", "rgb(0%,100%,33.3%)", "DarkOliveGreen", "ORANGE", "transparent",
    };
    for (const char* farbe : farben) {
        for (const QByteArray& svg : {zeichnung(QByteArray("<rect width=\"20\" height=\"20\" fill=\"") + farbe + "\"/>"),
                                      zeichnung(QByteArray("<linearGradient id=\"v\"><stop stop-color=\"") + farbe +
                                                "\"/></linearGradient><rect width=\"20\" height=\"20\" fill=\"url(#v)\"/>")}) {
            const QRgb ihres = rsvg(svg, QSize(40, 40)).pixel(20, 20);
            try {
                const QRgb unseres = SvgBild::lesen(svg, "farbe.svg").bild(QSize(40, 40)).pixel(20, 20);
                EXPECT_EQ(QColor::fromRgba(unseres).name(QColor::HexArgb), QColor::fromRgba(ihres).name(QColor::HexArgb))
                    << svg.toStdString();
            } catch (const SvgFehler& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

// tests/svg/farbnamen.svg holds every CSS colour name as one square: each must
// be exactly librsvg's colour, not a near one.
TEST(SvgBild, EveryColourNameIsTheColourLibrsvgGivesIt) {
    const QByteArray svg = fixtur("farbnamen.svg");
    const SvgBild bild = SvgBild::lesen(svg, "farbnamen.svg");
    const QImage unseres = bild.bild(bild.groesse()), ihres = rsvg(svg, bild.groesse());
    ASSERT_EQ(unseres.size(), ihres.size());
    int farben = 0;
    for (int y = 2; y < ihres.height(); y += 5)
        for (int x = 2; x < ihres.width(); x += 5) {
            const QRgb a = unseres.pixel(x, y), b = ihres.pixel(x, y);
            if (qAlpha(b) == 0) continue;  // the squares after the last name
            ++farben;
            EXPECT_EQ(QColor(a).name(QColor::HexArgb), QColor(b).name(QColor::HexArgb))
                << "square " << farben << " at " << x << ", " << y;
        }
    EXPECT_EQ(farben, 147);  // the whole list
}

// Lengths in px, pt, pc, in, cm and mm where lengths stand, at 96 pixels to the inch.
TEST(SvgBild, ReadsLengthsInUnitsAsLibrsvgDoes) {
    wieLibrsvg({
        {"a rectangle", "<rect x=\"3pt\" y=\"2mm\" width=\"10px\" height=\"0.3cm\" fill=\"#3070c0\" stroke=\"#000\""
                        " stroke-width=\"1.5pt\"/>"},
        {"a circle", "<circle cx=\"7.5pt\" cy=\"0.125in\" r=\"0.5pc\" fill=\"#c03070\"/>"},
        {"dashes", "<path d=\"M2 10 H18\" stroke=\"#000\" stroke-width=\"2px\" stroke-dasharray=\"3pt, 1mm\""
                   " stroke-dashoffset=\"1pt\"/>"},
        {"a gradient in user space",
         "<linearGradient id=\"v\" gradientUnits=\"userSpaceOnUse\" x1=\"3pt\" x2=\"0.15in\">"
         "<stop offset=\"0\" stop-color=\"#c03070\"/><stop offset=\"1\" stop-color=\"#3070c0\"/></linearGradient>"
         "<rect width=\"20\" height=\"20\" fill=\"url(#v)\"/>"},
    });
    // The picture's own size too: 30pt are 40 pixels.
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30pt\" height=\"22.5pt\" viewBox=\"0 0 20 15\">"
                           "<circle cx=\"10\" cy=\"7.5\" r=\"6\" fill=\"#3070c0\"/></svg>";
    const SvgBild bild = SvgBild::lesen(svg, "punkte.svg");
    EXPECT_EQ(bild.groesse(), QSize(40, 30));
    const Abstand a = abstand(bild.bild(bild.groesse()), rsvg(svg, QSize(40, 30)));
    EXPECT_TRUE(gleich(a)) << text(a);
}

TEST(SvgBild, DrawsLinesPolylinesAndPolygonsAsLibrsvgDoes) {
    wieLibrsvg({
        {"a line", "<line x1=\"2\" y1=\"3\" x2=\"18\" y2=\"15\" stroke=\"#203080\" stroke-width=\"2\"/>"},
        {"a line is never filled", "<line x1=\"2\" y1=\"10\" x2=\"18\" y2=\"10\" stroke=\"#203080\" stroke-width=\"3\""
                                   " stroke-linecap=\"square\" fill=\"#c03070\"/>"},
        {"a polyline is filled as if closed, stroked open",
         "<polyline points=\"2,18 6,4 10,14 14,2 18,18\" fill=\"#3070c0\" stroke=\"#000\" stroke-width=\"1\"/>"},
        {"a polyline's joins", "<polyline points=\"2 18 6 4 10 14\" fill=\"none\" stroke=\"#000\" stroke-width=\"2\""
                               " stroke-linejoin=\"round\"/>"},
        {"a polygon is closed", "<polygon points=\"10,1 19,7 15,19 5,19 1,7\" fill=\"#c03070\" stroke=\"#000\""
                                " stroke-width=\"1.2\"/>"},
        {"commas and blanks as they come", "<polygon points=\" 4,4,16 4.5\t0.5,16 -1e0 12 \" fill=\"#3070c0\"/>"},
        {"a polygon as a clip path",
         "<clipPath id=\"c\"><polygon points=\"0,0 20,0 0,20\"/></clipPath>"
         "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"#3070c0\" clip-path=\"url(#c)\"/>"},
        {"a polyline used", "<defs><polyline id=\"z\" points=\"1,1 9,5 1,9\" fill=\"none\" stroke=\"#000\"/></defs>"
                            "<use href=\"#z\" x=\"8\" y=\"8\"/><use href=\"#z\"/>"},
    });
}

// A gradient takes what it leaves out from the one its href names, as an
// editor writes them: stops in one gradient, placed by another.
TEST(SvgBild, FollowsGradientHrefChainsAsLibrsvgDoes) {
    wieLibrsvg({
        {"stops in one, place and transform in another",
         "<linearGradient id=\"farben\"><stop offset=\"0\" stop-color=\"#c03070\"/>"
         "<stop offset=\"1\" stop-color=\"#3070c0\"/></linearGradient>"
         "<linearGradient id=\"lage\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#farben\" x1=\"2\""
         " y1=\"2\" x2=\"10\" y2=\"6\" gradientUnits=\"userSpaceOnUse\" gradientTransform=\"rotate(30 10 10)\"/>"
         "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"url(#lage)\"/>"},
        {"three deep: units and spread from the middle, stops from the last",
         "<linearGradient id=\"c\" x1=\"6\" x2=\"11\" href=\"#b\"/>"
         "<linearGradient id=\"b\" href=\"#a\" gradientUnits=\"userSpaceOnUse\" spreadMethod=\"reflect\"/>"
         "<linearGradient id=\"a\"><stop offset=\"0\" stop-color=\"#c03070\"/><stop offset=\"0.5\" stop-color=\"#fff\"/>"
         "<stop offset=\"1\" stop-color=\"#3070c0\"/></linearGradient>"
         "<rect x=\"1\" y=\"1\" width=\"18\" height=\"18\" fill=\"url(#c)\"/>"},
        {"a radial one, whose focus follows the centre it inherits",
         "<radialGradient id=\"r0\" cx=\"0.3\" cy=\"0.3\" r=\"0.4\" fx=\"0.2\"><stop offset=\"0\" stop-color=\"#fff\"/>"
         "<stop offset=\"1\" stop-color=\"#203080\"/></radialGradient>"
         "<radialGradient id=\"r1\" href=\"#r0\" cy=\"0.7\"/>"
         "<rect x=\"1\" y=\"1\" width=\"18\" height=\"18\" fill=\"url(#r1)\"/>"},
        {"its own stops over those it names",
         "<linearGradient id=\"a\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#000\"/>"
         "<stop offset=\"1\" stop-color=\"#fff\"/></linearGradient>"
         "<linearGradient id=\"b\" href=\"#a\"><stop offset=\"0\" stop-color=\"#c03070\"/>"
         "<stop offset=\"1\" stop-color=\"#3070c0\"/></linearGradient>"
         "<rect x=\"1\" y=\"1\" width=\"18\" height=\"18\" fill=\"url(#b)\"/>"},
        {"from a radial one only what both kinds have",
         "<radialGradient id=\"rund\" gradientUnits=\"userSpaceOnUse\" cx=\"10\" cy=\"10\" r=\"3\" spreadMethod=\"repeat\""
         " gradientTransform=\"skewX(20)\"><stop offset=\"0\" stop-color=\"#c03070\"/>"
         "<stop offset=\"1\" stop-color=\"#3070c0\"/></radialGradient>"
         "<linearGradient id=\"gerade\" href=\"#rund\" x1=\"2\" x2=\"6\"/>"
         "<rect x=\"1\" y=\"1\" width=\"18\" height=\"18\" fill=\"url(#gerade)\"/>"},
        {"spread reflected and repeated",
         "<linearGradient id=\"a\" x1=\"0.3\" x2=\"0.5\" spreadMethod=\"reflect\"><stop offset=\"0\" stop-color=\"#c03070\"/>"
         "<stop offset=\"1\" stop-color=\"#3070c0\"/></linearGradient>"
         "<radialGradient id=\"b\" r=\"0.2\" spreadMethod=\"repeat\"><stop offset=\"0\" stop-color=\"#fff\"/>"
         "<stop offset=\"1\" stop-color=\"#203080\"/></radialGradient>"
         "<rect x=\"1\" y=\"1\" width=\"18\" height=\"8\" fill=\"url(#a)\"/>"
         "<rect x=\"1\" y=\"11\" width=\"18\" height=\"8\" fill=\"url(#b)\"/>"},
    });
}

// An editor's notes in its own namespaces, metadata, title and description are
// passed over: the drawing is librsvg's all the same.
TEST(SvgBild, PassesOverWhatAnEditorNotesInAFile) {
    wieLibrsvg({
        {"metadata",
         "<metadata><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description about=\"\"/>"
         "</rdf:RDF></metadata><rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"#3070c0\"/>"},
        {"title and description in words",
         "<title>Ein Kasten</title><rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"#3070c0\">"
         "<desc>blau</desc></rect>"},
        {"another program's elements and attributes",
         "<s:namedview xmlns:s=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" pagecolor=\"#fff\">"
         "<s:guide position=\"1,1\"/></s:namedview>"
         "<g xmlns:i=\"http://www.inkscape.org/namespaces/inkscape\" i:label=\"Ebene\" i:groupmode=\"layer\""
         " xml:space=\"preserve\"><rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"#3070c0\" i:label=\"x\"/></g>"},
    });
    // And a whole file made as an editor makes one: notes, a hidden layer, styles, stops in
    // style, a gradient placed through xlink:href, sizes in pt.
    const QByteArray svg = fixtur("editor-notizen.svg");
    const SvgBild bild = SvgBild::lesen(svg, "editor-notizen.svg");
    EXPECT_EQ(bild.groesse(), QSize(40, 40));
    for (double faktor : {1.0, 2.0}) {
        const QSize pixel = bild.groesse() * faktor;
        const Abstand a = abstand(bild.bild(pixel), rsvg(svg, pixel));
        EXPECT_TRUE(gleich(a)) << "editor-notizen.svg at " << faktor << "x: " << text(a);
    }
}

// The drawing's own title names it for screen readers; a title further in, which
// names a part, does not. Every picture of the game has one.
TEST(SvgBild, TheTitleRightInsideTheSvgNamesThePicture) {
    const struct {
        const char* inhalt;
        const char* titel;
    } faelle[] = {
        {"<title>Ein  blauer\n Kasten</title><rect width=\"4\" height=\"4\"/>", "Ein blauer Kasten"},
        {"<rect width=\"4\" height=\"4\"><title>Teil</title></rect>", ""},
        {"<g><title>Gruppe</title></g><title>Ganz</title>", "Ganz"},
        {"<rect width=\"4\" height=\"4\"/>", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SvgBild::lesen(zeichnung(f.inhalt), "titel.svg").titel(), QString::fromUtf8(f.titel)) << f.inhalt;
    for (const QString& name : QDir(":/assets").entryList({"*.svg"}))
        EXPECT_FALSE(SvgBild::lesen(resource(name), name).titel().isEmpty()) << name.toStdString() << " has no <title>";
}

// Two of the game's pictures opened in Inkscape 1.2 and saved as Inkscape SVG,
// after its objects were duplicated and moved (which gives each gradient a
// placed copy through xlink:href) and their groups undone (which writes the
// groups' attributes into each shape's style):
//   inkscape --actions="select-all:no-layers;duplicate;transform-translate:1,0;
//     transform-translate:-1,0;select-invert:no-layers;delete;select-all:groups;
//     selection-ungroup;export-filename:OUT;export-plain-svg:false;export-do" IN
// They must look as the pictures do.
TEST(SvgBild, AnEditorsCopyOfAPictureDrawsLikeThePicture) {
    for (const char* name : {"monster0", "bombe"}) {
        const QString kopie = QStringLiteral("%1-inkscape.svg").arg(name);
        const QByteArray svg = fixtur(kopie);
        // What makes it the editor's and not a plain copy.
        for (const char* merkmal : {"xmlns:sodipodi=", "<sodipodi:namedview", "inkscape:collect=", "xlink:href=\"#",
                                    "style=\"fill:url(#"})
            EXPECT_TRUE(svg.contains(merkmal)) << kopie.toStdString() << " lacks " << merkmal;
        const QByteArray vorlage = resource(QStringLiteral("%1.svg").arg(name));
        const SvgBild bild = SvgBild::lesen(svg, kopie);
        for (double faktor : {1.0, 1.5, 2.0}) {
            const QSize pixel(std::lround(bild.groesse().width() * faktor), std::lround(bild.groesse().height() * faktor));
            const Abstand a = abstand(bild.bild(pixel), rsvg(vorlage, pixel));
            EXPECT_TRUE(gleich(a)) << kopie.toStdString() << " at " << faktor << "x: " << text(a);
        }
    }
}

// A picture with what the reader does not draw fails as a file: named by its file
// name, with the line and the element.
TEST(SvgBild, APictureWithWhatIsNotDrawnFailsSayingWhere) {
    try {
        SvgBild::laden(testordner().filePath("svg/unverstanden.svg"));
        ADD_FAILURE() << "unverstanden.svg was read";
    } catch (const SvgFehler& e) {
        EXPECT_STREQ(e.what(), "unverstanden.svg:8: <filter> is not understood here");
    }
}

// The test above that draws every picture finds them among the resources: each
// picture in assets/ must be there.
TEST(SvgBild, EveryPictureInAssetsIsAmongTheResources) {
    QDir assets = testordner();
    ASSERT_TRUE(assets.cd("../assets")) << assets.path().toStdString();
    const QStringList dateien = assets.entryList({"*.svg"});
    ASSERT_FALSE(dateien.isEmpty());
    EXPECT_EQ(dateien, QDir(":/assets").entryList({"*.svg"}));
}

// A file among the program's resources under /assets for as long as this lives, as
// the build puts its pictures there: Qt's resource data (format 1), one file, uncompressed.
class Ressource {
public:
    Ressource(const QString& name, const QByteArray& inhalt) {
        auto vier = [](QByteArray& b, quint32 z) {
            for (int stelle = 24; stelle >= 0; stelle -= 8) b.append(static_cast<char>(z >> stelle & 0xFF));
        };
        auto zwei = [](QByteArray& b, quint16 z) {
            b.append(static_cast<char>(z >> 8));
            b.append(static_cast<char>(z & 0xFF));
        };
        QByteArray daten, namen, baum;
        vier(daten, static_cast<quint32>(inhalt.size()));
        daten += inhalt;
        zwei(namen, static_cast<quint16>(name.size()));
        vier(namen, qt_hash(name));
        for (QChar c : name) zwei(namen, c.unicode());
        // The root, a folder holding node 1; node 1, the file: no flags, any territory, language C.
        vier(baum, 0), zwei(baum, 2), vier(baum, 1), vier(baum, 1);
        vier(baum, 0), zwei(baum, 0), zwei(baum, 0), zwei(baum, 1), vier(baum, 0);
        const quint32 kopf = 20;
        bytes_ = "qres";
        vier(bytes_, 1);
        vier(bytes_, kopf + static_cast<quint32>(daten.size() + namen.size()));  // where the tree begins
        vier(bytes_, kopf);                                                       // the data
        vier(bytes_, kopf + static_cast<quint32>(daten.size()));                  // the names
        bytes_ += daten + namen + baum;
        da_ = QResource::registerResource(reinterpret_cast<const uchar*>(bytes_.constData()), "/assets");
    }
    ~Ressource() {
        if (da_) QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()), "/assets");
    }
    bool da() const { return da_; }

private:
    QByteArray bytes_;
    bool da_ = false;
};

class MitBild : public tk::Screen {
public:
    explicit MitBild(const std::string& bild)
        : Screen({.caption = "Bild", .back = 0x00FF00, .width = 3000, .height = 3000}),
          Bild{this, {.width = 900, .height = 900, .picture = bild, .stretch = true}} {}
    tk::Image Bild;
};

// A picture whose file is broken must not throw out of the paint event of the
// image that shows it: the image shows nothing, and the error is said once on
// stderr with the file, the line and what is wrong, however often it is painted.
TEST(Bildflaeche, ABrokenPictureShowsNothingAndIsSaidOnce) {
    // A name of its own each time: the program says it once, so --gtest_repeat needs a new file.
    static int lauf = 0;
    const std::string name = "kaputt-gemalt-" + std::to_string(++lauf) + ".svg";
    const Ressource kaputt(QString::fromStdString(name), zeichnung("<blink/>"));
    ASSERT_TRUE(kaputt.da());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(":/assets/" + name)));
    MitBild seite(name);
    bool gemalt = false;
    testing::internal::CaptureStderr();
    zeit().wenn(seite, [&] {
        EXPECT_EQ(tk::pixel(seite, 30, 30), 0x00FF00u);  // the screen's own colour, where the picture would be
        seite.Bild.Width = 1200;                          // a new size: the file is read again
        EXPECT_EQ(tk::pixel(seite, 70, 30), 0x00FF00u);
        EXPECT_EQ(tk::pixel(seite, 30, 30), 0x00FF00u);
        gemalt = true;
        seite.unload();
    });
    seite.showModal();
    const std::string gesagt = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(gemalt);
    const std::string meldung = name + ":2: <blink> is not understood here";
    const auto erst = gesagt.find(meldung);
    EXPECT_NE(erst, std::string::npos) << gesagt;
    EXPECT_EQ(gesagt.find(meldung, erst + 1), std::string::npos) << gesagt;
}

}  // namespace
