// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kringlos as a player sees them on the field.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "qt/zugang.h"
#include "tests/spielfeld.h"

using tk::detail::Zugang;

namespace {

struct Schirm {
    int breite, hoehe;
};

std::string schirmName(const Schirm& s) { return std::to_string(s.breite) + "x" + std::to_string(s.hoehe); }
void PrintTo(const Schirm& s, std::ostream* os) { *os << schirmName(s); }

// The field round its eight kringlos, as they stand at the load: nothing else lies there.
QImage kringlosImFeld(Form1& f) {
    QWidget* fenster = Zugang::fenster(f);
    QRect bereich;
    for (int i = 0; i < f.kringlo.size(); ++i) bereich |= Zugang::widget(f.kringlo[i])->geometry();
    return fenster->grab(bereich.adjusted(-2, -2, 2, 2) & fenster->rect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where KRINGLO_BILDSCHIRMFOTOS names a directory, the picture is kept there to be looked at.
void aufheben(const QImage& bild, const std::string& name) {
    const QString ordner = qEnvironmentVariable("KRINGLO_BILDSCHIRMFOTOS");
    if (!ordner.isEmpty()) bild.save(ordner + "/" + QString::fromStdString(name) + ".png");
}

class KringlosWieBisher : public FeldTest, public ::testing::WithParamInterface<Schirm> {};

}  // namespace

// The field shows its kringlos as the design drew them, at any zoom, to the pixel.
TEST_P(KringlosWieBisher, AufDemFeld) {
    const Schirm s = GetParam();
    zeit().setzeFlaeche(s.breite, s.hoehe);
    spielen([&] {
        const QImage jetzt = kringlosImFeld(feld());
        aufheben(jetzt, "kringlos-" + schirmName(s));
        const QImage vorher =
            QImage(QStringLiteral(KRINGLO_TESTORDNER "/kringlos_wie_bisher/") + QString::fromStdString(schirmName(s)) +
                   ".png")
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(vorher.isNull()) << "no picture of the kringlos at " << schirmName(s);
        ASSERT_EQ(jetzt.size(), vorher.size());
        int anders = 0;
        for (int y = 0; y < jetzt.height(); ++y)
            for (int x = 0; x < jetzt.width(); ++x) anders += jetzt.pixel(x, y) != vorher.pixel(x, y);
        EXPECT_EQ(anders, 0) << "pixels unlike the picture taken before";
    });
}

INSTANTIATE_TEST_SUITE_P(Schirme, KringlosWieBisher, ::testing::Values(Schirm{1920, 1080}, Schirm{512, 300}, Schirm{320, 200}),
                         [](const auto& info) { return schirmName(info.param); });
