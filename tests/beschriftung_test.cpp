// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What labels and buttons show of their captions: drawn smaller, the lines
// they have at the design size; a label with room for one line shows the
// beginning of a caption too wide for it and "…", a taller one breaks it.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>

#include "qt/zugang.h"
#include "tests/highscoreform.h"
#include "tests/testumgebung.h"

namespace {

using tk::detail::Zugang;

QImage bildVon(const tk::Control& c) { return Zugang::widget(c)->grab().toImage(); }

// The first and the last row with a pixel that `gesucht` takes, `rand` pixels
// off the sides.
template <class Pruefung>
std::pair<int, int> zeilenMit(const QImage& bild, Pruefung gesucht, int rand = 0) {
    int oben = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = rand; x < bild.width() - rand; ++x)
            if (gesucht(bild.pixel(x, y))) {
                if (oben < 0) oben = y;
                unten = y;
                break;
            }
    return {oben, unten};
}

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

// How far the dark pixels of a control reach, top to bottom, in its heights;
// not the button's border.
double textHoehe(const tk::Control& c) {
    const QImage bild = bildVon(c);
    const auto [oben, unten] = zeilenMit(bild, [](QRgb p) { return qGray(p) < 100; }, 4);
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

// A name too long for its row in the list shows its beginning and ends in
// "…", with or without blanks in it; the file keeps it whole. The row is held
// against the row below showing a beginning of the name and "…".
TEST_F(SpielTest, EinZuLangerNameZeigtSeinenAnfangUndDreiPunkte) {
    const std::string namen[] = {
        "Anfang" + std::string(50, 'W') + "Ende",
        "Karl Theodor Maria Nikolaus Johann Jacob Philipp Franz Josef",
    };
    const auto datei = verzeichnis.pfad() / "highscore.txt";
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        std::ofstream(datei, std::ios::binary) << highscoreform::Zeilen({name, " 50", "Kurz", " 10"});
        Startseite& start = program->startseite;
        Highscoreliste& liste = program->highscoreliste;
        bool gesehen = false;
        zeit().wenn(start, [&] {
            EXPECT_TRUE(klick(start.Highscore));
            start.unload();
        });
        zeit().wenn(liste, [&] {
            gesehen = true;
            EXPECT_EQ(liste.Spielername[0].Caption(), name);
            const QImage bild = bildVon(liste.Spielername[0]);
            const QString ganz = QString::fromStdString(name);
            int anfang = 0;
            for (int n = static_cast<int>(ganz.size()) - 1; n > 0 && !anfang; --n) {
                liste.Spielername[1].Caption = (ganz.left(n) + QChar(0x2026)).toStdString();
                if (bildVon(liste.Spielername[1]) == bild) anfang = n;
            }
            EXPECT_GE(anfang, 12) << "the row shows no beginning of the name with \"…\"";
            EXPECT_TRUE(klick(liste.Weg_Damit));
        });
        start.showModal();
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(inhaltVon(datei).substr(0, name.size() + 2), name + "\r\n") << "the file keeps the name whole";
    }
}

// The pause message, a label with room for several lines, breaks its words
// into them, at the design size and drawn smaller: it is not cut to one line.
TEST_F(SpielTest, DiePausenanzeigeBrichtIhreWorteUm) {
    for (auto [breite, hoehe] : {std::pair{1920, 1080}, std::pair{512, 300}}) {
        SCOPED_TRACE(std::to_string(breite) + "x" + std::to_string(hoehe));
        zeit().setzeFlaeche(breite, hoehe);
        spielStarten([&] {
            tk::Label& pause = program->form1.Pausenanzeige;
            pause.Visible = true;
            const auto [oben, unten] = zeilenMit(bildVon(pause), [](QRgb p) { return p == qRgb(0xFF, 0xFF, 0x00); });
            ASSERT_GE(oben, 0) << "no text";
            const double zeile = QFontMetricsF(Zugang::widget(pause)->font()).lineSpacing();
            EXPECT_GT(unten - oben, 2 * zeile) << "fewer than three lines";
        });
    }
}
