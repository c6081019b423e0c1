// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A button's face: its design colour, flat, inside the classic raised border.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <cstdlib>

#include "tests/testumgebung.h"
#include "tk/control.h"
#include "tk/screen.h"
#include "qt/zugang.h"

using namespace tk;
using detail::Zugang;

namespace {

// Four buttons of one size and caption that differ in position and colour. The blue backdrop
// matches none of the four colours, so backdrop showing through a face would count against it.
class Knoepfe : public Screen {
public:
    Knoepfe() : Screen({.caption = "Knöpfe", .back = 0x0000FF, .width = 6000, .height = 3000}) {}
    static Design knopf(float top, Farbe farbe) {
        // Measures are in twips, 15 to the pixel, so the button is 169 pixels wide and 33 high.
        return {.left = 240, .top = top, .width = 2535, .height = 495, .caption = "Highscoreliste", .back = farbe,
                .font = {"Arial", 9.75f, true}};
    }
    Button Gruen{this, knopf(0, 0x00C000)};
    Button Gelb{this, knopf(600, 0xFFFF00)};
    Button Rot{this, knopf(1200, 0xFF0000)};
    Button Weiss{this, knopf(1800, 0xFFFFFF)};
};

// Farbe is read as 0xRRGGBB. The casts to int keep the differences signed, so a channel may miss
// on either side: for 0x00C000 a green from 184 to 200 passes.
bool nah(QRgb p, Farbe f) {
    return std::abs(qRed(p) - int(f >> 16 & 0xFF)) <= 8 && std::abs(qGreen(p) - int(f >> 8 & 0xFF)) <= 8 &&
           std::abs(qBlue(p) - int(f & 0xFF)) <= 8;
}

// Share of the face (inside a two-pixel border, caption aside) within 8 per channel of the colour.
double anteilFlaeche(const QImage& bild, const QRect& beschriftung, Farbe farbe) {
    int treffer = 0, alle = 0;
    for (int y = 2; y < bild.height() - 2; ++y)
        for (int x = 2; x < bild.width() - 2; ++x) {
            // Caption pixels enter neither count, so the length of the text does not lower the
            // share.
            if (beschriftung.contains(x, y)) continue;
            ++alle;
            if (nah(bild.pixel(x, y), farbe)) ++treffer;
        }
    return double(treffer) / alle;
}

QImage bild(Button& b) { return Zugang::widget(b)->grab().toImage(); }

// Finds the centred caption from the widget's own font and widens it by two pixels on each side,
// so that glyph edges stay out of the count.
QRect beschriftung(Button& b) {
    QWidget* w = Zugang::widget(b);
    QRect r = QFontMetrics(w->font()).boundingRect(w->rect(), Qt::AlignCenter, QString::fromStdString(b.Caption()));
    return r.adjusted(-2, -2, 2, 2);
}

class KnopfTest : public ::testing::Test {
protected:
    // The member knoepfe is built before this body runs and destroyed after the destructor's body,
    // so the screen exists during both resets.
    KnopfTest() { zeit().zuruecksetzen(); }
    ~KnopfTest() override { zeit().zuruecksetzen(); }
    Knoepfe knoepfe;
};

}  // namespace

TEST_F(KnopfTest, DieFlaecheIstDieDesignfarbeFlach) {
    // The action has to be registered before showModal(), which blocks until the action unloads
    // the screen.
    zeit().wenn(knoepfe, [&] {
        for (auto [knopf, farbe] : {std::pair<Button*, Farbe>{&knoepfe.Gruen, 0x00C000},
                                    {&knoepfe.Gelb, 0xFFFF00},
                                    {&knoepfe.Rot, 0xFF0000},
                                    {&knoepfe.Weiss, 0xFFFFFF}}) {
            SCOPED_TRACE(farbe);
            EXPECT_GE(anteilFlaeche(bild(*knopf), beschriftung(*knopf), farbe), 0.9);
        }
        knoepfe.unload();
    });
    knoepfe.showModal();
}

TEST_F(KnopfTest, ErhabenerRandGedruecktVersenkt) {
    zeit().wenn(knoepfe, [&] {
        auto* knopf = static_cast<QPushButton*>(Zugang::widget(knoepfe.Gelb));
        QImage oben = bild(knoepfe.Gelb);
        int rechts = oben.width() - 1, unten = oben.height() - 1;
        // Raised: light at the top left, dark at the bottom right.
        EXPECT_EQ(oben.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(oben.pixel(rechts, unten / 2) & 0xFFFFFF, 0x000000u);
        // setDown() changes the look without emitting pressed or clicked, so no click handler runs
        // between the two grabs.
        knopf->setDown(true);
        QImage gedrueckt = bild(knoepfe.Gelb);
        EXPECT_EQ(gedrueckt.pixel(1, 0) & 0xFFFFFF, 0x000000u);
        EXPECT_NE(gedrueckt, oben);
        knopf->setDown(false);
        knoepfe.unload();
    });
    knoepfe.showModal();
}

TEST_F(KnopfTest, DerFokusZeigtSichAufDerFlaeche) {
    zeit().wenn(knoepfe, [&] {
        // Qt gives a widget the keyboard focus only in the active window; without this line
        // setFocus() would merely be remembered.
        QApplication::setActiveWindow(Zugang::fenster(knoepfe));
        Zugang::widget(knoepfe.Rot)->setFocus();
        QImage mitFokus = bild(knoepfe.Rot);
        // Moving the focus to another button lets the same red button be grabbed twice with
        // nothing but the focus changed.
        Zugang::widget(knoepfe.Gelb)->setFocus();
        QImage ohneFokus = bild(knoepfe.Rot);
        // The dotted mark runs four pixels inside the border.
        auto markiert = [](const QImage& b) {
            int n = 0;
            for (int y = 4; y < b.height() - 4; ++y) n += !nah(b.pixel(4, y), 0xFF0000);
            return n;
        };
        EXPECT_GT(markiert(mitFokus), 3);
        EXPECT_EQ(markiert(ohneFokus), 0);
        knoepfe.unload();
    });
    knoepfe.showModal();
}
