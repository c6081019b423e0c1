// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's own SVG drawing against librsvg's (rsvg-convert), on every
// picture compiled into the game, and what it does with a broken file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tk/bild.h"
#include "svg/svgbild.h"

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
        const SvgBild bild = SvgBild::lesen(svg, name);
        for (double faktor : {1.0, 1.5, 2.0}) {
            const QSize pixel(std::lround(bild.groesse().width() * faktor), std::lround(bild.groesse().height() * faktor));
            const Abstand a = abstand(bild.bild(pixel), rsvg(svg, pixel));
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
        {"<rect width=\"1\" height=\"1\" style=\"fill:red\"/>", "kaputt.svg:2: unknown attribute style on <rect>"},
        {"<rect width=\"1\" height=\"1\" fill=\"red\"/>", "kaputt.svg:2: colour red is not understood"},
        {"<rect width=\"1\" height=\"1\" fill=\"url(#nix)\"/>", "kaputt.svg:2: no element with id nix"},
        {"<rect width=\"1\" height=\"1\" stroke-width=\"2px\"/>", "kaputt.svg:2: 2px is not a number"},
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

}  // namespace
