// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kringlos as a player sees them on the field: as the design drew them,
// and with their signs, told apart by players who see no colour or cannot
// tell red from green.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qt/zugang.h"
#include "tests/spielfeld.h"

using tk::detail::Zugang;

namespace {

struct Schirm {
    int breite, hoehe;
};

std::string schirmName(const Schirm& s) { return std::to_string(s.breite) + "x" + std::to_string(s.hoehe); }
void PrintTo(const Schirm& s, std::ostream* os) { *os << schirmName(s); }

// The design fits, and drawn smaller: a laptop at 200 %, and smaller than anything.
const auto Schirme = ::testing::Values(Schirm{1920, 1080}, Schirm{512, 300}, Schirm{320, 200});
std::string testname(const ::testing::TestParamInfo<Schirm>& info) { return schirmName(info.param); }

QImage ausschnitt(Form1& f, const QRect& r) {
    QWidget* fenster = Zugang::fenster(f);
    return fenster->grab(r & fenster->rect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The field round its eight kringlos, as they stand at the load: nothing else lies there.
QImage kringlosImFeld(Form1& f) {
    QRect bereich;
    for (int i = 0; i < f.kringlo.size(); ++i) bereich |= Zugang::widget(f.kringlo[i])->geometry();
    return ausschnitt(f, bereich.adjusted(-2, -2, 2, 2));
}

// Where KRINGLO_BILDSCHIRMFOTOS names a directory, the picture is kept there to be looked at.
void aufheben(const QImage& bild, const std::string& name) {
    const QString ordner = qEnvironmentVariable("KRINGLO_BILDSCHIRMFOTOS");
    if (!ordner.isEmpty()) bild.save(ordner + "/" + QString::fromStdString(name) + ".png");
}

// How many pixels of two pictures of one size differ.
int abweichendePixel(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// What shows now (`jetzt`, kept as `name` to be looked at) is the picture taken before, to the pixel.
void wieVorher(const QImage& jetzt, const QImage& vorher, const std::string& name) {
    aufheben(jetzt, name);
    ASSERT_EQ(jetzt.size(), vorher.size());
    EXPECT_EQ(abweichendePixel(jetzt, vorher), 0) << "pixels unlike the picture taken before";
}

// A picture of this test's own, kept in `ordner` under the screen's name.
QImage bildVonVorher(const char* ordner, const Schirm& s) {
    return QImage(QStringLiteral(KRINGLO_TESTORDNER "/") + ordner + "/" + QString::fromStdString(schirmName(s)) + ".png")
        .convertToFormat(QImage::Format_RGB32);
}

// How a player sees: in grey, or with one kind of cone missing. The missing
// cone is simulated after Machado, Oliveira and Fernandes (2009) at full
// severity, on linear RGB.
enum class Sicht { Grau, Deuteranopie, Protanopie };
const char* sichtName(Sicht s) {
    return s == Sicht::Grau ? "grey" : s == Sicht::Deuteranopie ? "deuteranopia" : "protanopia";
}
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix Gleich{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix Deutan{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Protan{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

// The lightness L* (0 to 100) of what the player sees of the colour: all that
// is left of it where hue cannot be told.
double helligkeit(QRgb farbe, Sicht sicht) {
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const std::array<double, 3> rgb{linear(qRed(farbe)), linear(qGreen(farbe)), linear(qBlue(farbe))};
    const Matrix& m = sicht == Sicht::Grau ? Gleich : sicht == Sicht::Deuteranopie ? Deutan : Protan;
    std::array<double, 3> gesehen{};
    for (int i = 0; i < 3; ++i)
        gesehen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double y = 0.2126 * gesehen[0] + 0.7152 * gesehen[1] + 0.0722 * gesehen[2];
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : 24389.0 / 27 * y;
}

// A picture in lightness only, drawn to one size, so that a ring is held
// against a larger one by what it shows, not by its size.
QImage inHelligkeit(const QImage& bild, Sicht sicht) {
    QImage grau(bild.size(), QImage::Format_Grayscale16);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const auto wert = static_cast<quint16>(std::lround(helligkeit(bild.pixel(x, y), sicht) * 655.35));
            reinterpret_cast<quint16*>(grau.scanLine(y))[x] = wert;
        }
    return grau.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The share of pixels where two such pictures differ in lightness by 20 or
// more, a step that anyone sees.
double anders(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double la = reinterpret_cast<const quint16*>(a.constScanLine(y))[x] / 655.35;
            const double lb = reinterpret_cast<const quint16*>(b.constScanLine(y))[x] / 655.35;
            n += std::fabs(la - lb) >= 20;
        }
    return static_cast<double>(n) / (a.width() * a.height());
}

// Each kringlo in its box, and the field as it shows round it.
struct Kringlo {
    std::string art;  // its tag
    QImage bild, feld;
};
std::vector<Kringlo> kringlos(Form1& f) {
    std::vector<Kringlo> alle;
    for (int i = 0; i < f.kringlo.size(); ++i) {
        const QImage bild = ausschnitt(f, Zugang::widget(f.kringlo[i])->geometry());
        QImage feld(bild.size(), QImage::Format_RGB32);
        feld.fill(bild.pixel(0, 0));  // a circle leaves its box's corners to the field
        alle.push_back({f.kringlo[i].Tag(), bild, feld});
    }
    return alle;
}

// How far a player with that sight tells the kringlos apart, as shares of
// pixels: the least between two kringlos of each pair of kinds (by their tags)
// and between each kind and the field ("Feld"), and the most between two of one kind.
struct Unterschiede {
    std::map<std::pair<std::string, std::string>, double> paare;
    double innerhalbEinerArt = 0;
    double wenigste() const {
        double w = 1;
        for (const auto& [paar, d] : paare) w = std::min(w, d);
        return w;
    }
};
Unterschiede unterschiede(const std::vector<Kringlo>& alle, Sicht sicht) {
    Unterschiede u;
    auto eintragen = [&u](std::pair<std::string, std::string> paar, double d) {
        auto [ort, neu] = u.paare.try_emplace(std::move(paar), d);
        if (!neu) ort->second = std::min(ort->second, d);
    };
    std::vector<QImage> grau;
    for (const Kringlo& k : alle) {
        grau.push_back(inHelligkeit(k.bild, sicht));
        eintragen({k.art, "Feld"}, anders(grau.back(), inHelligkeit(k.feld, sicht)));
    }
    for (size_t i = 0; i < alle.size(); ++i)
        for (size_t j = i + 1; j < alle.size(); ++j) {
            const double d = anders(grau[i], grau[j]);
            if (alle[i].art == alle[j].art)
                u.innerhalbEinerArt = std::max(u.innerhalbEinerArt, d);
            else
                eintragen(std::minmax(alle[i].art, alle[j].art), d);
        }
    return u;
}

void PrintTo(const Unterschiede& u, std::ostream* os) {
    for (const auto& [paar, d] : u.paare) *os << paar.first << "/" << paar.second << " " << d << "; ";
    *os << "one kind " << u.innerhalbEinerArt;
}

class KringlosWieBisher : public FeldTest, public ::testing::WithParamInterface<Schirm> {};
class KringloZeichen : public FeldTest, public ::testing::WithParamInterface<Schirm> {};
class FeldWieBisher : public FeldTest, public ::testing::WithParamInterface<Schirm> {};

}  // namespace

// Where the player has not asked for the signs, or has cleared them again, the
// field shows its kringlos as the design drew them, at any zoom, to the pixel.
TEST_P(KringlosWieBisher, AufDemFeld) {
    const Schirm s = GetParam();
    zeit().setzeFlaeche(s.breite, s.hoehe);
    const QImage vorher = bildVonVorher("kringlos_wie_bisher", s);
    ASSERT_FALSE(vorher.isNull()) << "no picture of the kringlos at " << schirmName(s);
    for (const bool angeklickt : {false, true}) {
        SCOPED_TRACE(angeklickt ? "ticked and cleared again" : "never chosen");
        if (angeklickt)
            zeit().wenn(start(), [&] {
                ASSERT_TRUE(klick(start().Zeichen));
                ASSERT_TRUE(klick(start().Zeichen));
                EXPECT_FALSE(start().Zeichen.Value());
            });
        int gesehen = 0;
        spielen([&] {
            wieVorher(kringlosImFeld(feld()), vorher, "kringlos-" + schirmName(s));
            ++gesehen;
        });
        EXPECT_EQ(gesehen, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Schirme, KringlosWieBisher, Schirme, testname);

// The whole field as it is loaded, its labels, bar, monster and kringlos, shows
// at any zoom what it showed before, to the pixel, when painted first, again,
// a third time (where its controls keep what they show) and from what they kept.
TEST_P(FeldWieBisher, BeimLaden) {
    const Schirm s = GetParam();
    zeit().setzeFlaeche(s.breite, s.hoehe);
    const QImage vorher = bildVonVorher("feld_wie_bisher", s);
    ASSERT_FALSE(vorher.isNull()) << "no picture of the field at " << schirmName(s);
    int gesehen = 0;
    spielen([&] {
        for (const char* mal : {"first", "again", "a third time", "from what was kept"}) {
            SCOPED_TRACE(std::string("painted ") + mal);
            wieVorher(ausschnitt(feld(), Zugang::fenster(feld())->rect()), vorher, "feld-" + schirmName(s));
            ++gesehen;
        }
    });
    EXPECT_EQ(gesehen, 4);
}

INSTANTIATE_TEST_SUITE_P(Schirme, FeldWieBisher, Schirme, testname);

// With the signs ticked on the start page, each kind of kringlo looks unlike
// the others and the field in lightness alone, in grey and without the red or
// the green cone, at every zoom; two of a kind look alike. Without the signs
// the same measure finds the brown and the green ring alike, and the yellow
// ring on the field: so it can fail, and it does not tell them by colour.
TEST_P(KringloZeichen, SagenWasEinKringloIstAuchOhneFarbe) {
    const Schirm s = GetParam();
    zeit().setzeFlaeche(s.breite, s.hoehe);
    for (const bool zeichen : {true, false}) {
        SCOPED_TRACE(zeichen ? "with the signs" : "without the signs");
        zeit().wenn(start(), [&] {
            if (start().Zeichen.Value() != zeichen) {
                ASSERT_TRUE(klick(start().Zeichen));
            }
        });
        std::vector<Kringlo> alle;
        spielen([&] {
            alle = kringlos(feld());
            aufheben(kringlosImFeld(feld()), std::string(zeichen ? "zeichen-" : "ohne-zeichen-") + schirmName(s));
        });
        ASSERT_EQ(alle.size(), 8u);
        for (Sicht sicht : {Sicht::Grau, Sicht::Deuteranopie, Sicht::Protanopie}) {
            SCOPED_TRACE(sichtName(sicht));
            const Unterschiede u = unterschiede(alle, sicht);
            ASSERT_EQ(u.paare.size(), 6u) << ::testing::PrintToString(u);  // three kinds and the field
            EXPECT_LE(u.innerhalbEinerArt, 0.02) << ::testing::PrintToString(u);
            if (zeichen) {
                EXPECT_GE(u.wenigste(), 0.15) << "two kinds, or a kind and the field, look alike: "
                                              << ::testing::PrintToString(u);
            } else {
                EXPECT_LT((u.paare.at({"0", "1"})), 0.05) << "the measure tells brown from green by their colour";
                EXPECT_LT((u.paare.at({"2", "Feld"})), 0.05) << "the measure tells yellow from the field by its colour";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schirme, KringloZeichen, Schirme, testname);
