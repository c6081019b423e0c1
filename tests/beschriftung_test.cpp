// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions drawn smaller break into the lines they have at the design size.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <string>

#include "qt/zugang.h"
#include "tests/testumgebung.h"

namespace {

using tk::detail::Zugang;

QImage bildVon(const tk::Control& c) { return Zugang::widget(c)->grab().toImage(); }

// A screen with a label and a button just wide enough for the first words of
// their caption at the design size: a font the least bit wider breaks them.
struct Tafel : tk::Screen {
    static constexpr const char* text = "Kringlos fangen macht Spaß und satt";
    static float breite(int rand) {
        QFont schrift("Arial");
        schrift.setStyleHint(QFont::SansSerif);
        schrift.setPointSizeF(18);
        schrift.setBold(true);
        const double zeile = std::ceil(QFontMetricsF(schrift).horizontalAdvance("Kringlos fangen macht"));
        return static_cast<float>((zeile + 2 * rand + 1) * 15);
    }
    Tafel() : Screen({.width = 6000, .height = 3600}) {}
    tk::Label Beschriftet{this, {.width = breite(0), .height = 1500, .caption = text, .font = {"Arial", 18, true}}};
    // 3 pixels on each side are the button's border.
    tk::Button Knopf{this, {.top = 1800, .width = breite(3), .height = 1500, .caption = text, .font = {"Arial", 18, true}}};
};

// How far the dark pixels of a control reach, top to bottom, in its heights.
double textHoehe(const tk::Control& c) {
    const QImage bild = bildVon(c);
    int oben = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 4; x < bild.width() - 4; ++x)  // not the button's border
            if (qGray(bild.pixel(x, y)) < 100) {
                if (oben < 0) oben = y;
                unten = y;
                break;
            }
    return oben < 0 ? 0 : static_cast<double>(unten - oben) / bild.height();
}
}  // namespace

// Drawn smaller, a label's and a button's caption break into the lines they
// have at the design size, though a smaller font is rounded to whole pixels
// and the button's border is not drawn smaller. A line more or less changes
// the height of the text by more than a quarter of the control's.
TEST_F(SpielTest, EineKleinereBeschriftungBrichtWieImDesign) {
    double label = 0, knopf = 0;
    for (int hoehe : {2000, 170, 130, 80, 70}) {  // zoom 1, 0.69, 0.52, 0.31, 0.27
        SCOPED_TRACE(hoehe);
        zeit().setzeFlaeche(hoehe * 2, hoehe);
        Tafel tafel;
        zeit().wenn(tafel, [&] {
            EXPECT_GT(textHoehe(tafel.Beschriftet), 0) << "no text";
            if (label == 0) {
                label = textHoehe(tafel.Beschriftet);
                knopf = textHoehe(tafel.Knopf);
            }
            EXPECT_NEAR(textHoehe(tafel.Beschriftet), label, 0.1);
            EXPECT_NEAR(textHoehe(tafel.Knopf), knopf, 0.1);
            tafel.unload();
        });
        tafel.showModal();
    }
}
