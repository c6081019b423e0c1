// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The monster choice: frames, names, taking a monster and leaving without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testumgebung.h"

namespace {

// The index is that of the monster button and its frame, so the order must match theirs.
const char* const Namen[5] = {"Redieon, der Königs-Raptor", "Gravkav, der Keulen-Totenschädel",
                              "Grimp, der mit dem Karies", "Hollidir, das Großmaul", "Darkbat, der Unheimliche"};

// Adds the way into the monster choice to the common game fixture. A test nests two actions:
// aufDerStartseite() shows the start page, and waehlen() clicks through to the choice from there.
class MonsterwahlTest : public SpielTest {
protected:
    Monsterwahl& wahl() { return program->monsterwahl; }

    // Opens the choice from the start page and plays `spielzug` on it.
    void waehlen(std::function<void()> spielzug) {
        auto gezeigt = std::make_shared<bool>(false);  // an action left over must not dangle
        zeit().wenn(wahl(), [gezeigt, spielzug] {
            *gezeigt = true;
            spielzug();
        });
        // The click returns once the choice is closed, so spielzug has to leave the screen itself,
        // by a button or by closing the window.
        ASSERT_TRUE(klick(start().monsterauswahl));
        EXPECT_TRUE(*gezeigt) << "\"Monsterauswahl\" did not open the choice";
    }

    // Lists the visible frames in ascending order. Comparing with a list of one number therefore
    // checks both that this frame shows and that no other does.
    std::vector<int> sichtbareRahmen() {
        std::vector<int> sichtbar;
        for (int i = 0; i < 5; ++i)
            if (wahl().Marker[i].Visible) sichtbar.push_back(i);
        return sichtbar;
    }
};

}  // namespace

TEST_F(MonsterwahlTest, JedesMonsterWirdGerahmtBenanntUndGenommen) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        aufDerStartseite([&] {
            waehlen([&] {
                ASSERT_TRUE(klick(wahl().monster[i]));
                EXPECT_EQ(sichtbareRahmen(), std::vector<int>{i});
                EXPECT_EQ(wahl().Monstername.Caption(), Namen[i]);
                ASSERT_TRUE(klick(wahl().Auswählen));
            });
            EXPECT_TRUE(program->MonsterGewaehlt);
            // The picture on the start page ties the result to the round: monster 3 must leave
            // monster3.svg there.
            EXPECT_EQ(start().Monster.Picture(), tk::Bild("monster" + std::to_string(i) + ".svg"));
        });
    }
}

TEST_F(MonsterwahlTest, BeimOeffnenIstNichtsGewaehltWasAuchVorherGeschah) {
    aufDerStartseite([&] {
        // The first visit ends with monsters clicked and the choice cancelled. The second repeats
        // the opening checks and would find any frame, name or button left over from it.
        for (int besuch = 0; besuch < 2; ++besuch) {
            SCOPED_TRACE(besuch);
            waehlen([&] {
                EXPECT_TRUE(sichtbareRahmen().empty());
                EXPECT_EQ(wahl().Monstername.Caption(), "");
                EXPECT_FALSE(wahl().Auswählen.Visible);
                // The button for taking a monster is hidden until one is clicked, so the focus
                // starts on the cancel button.
                EXPECT_EQ(fokus(wahl()), &wahl().Abbruch);
                ASSERT_TRUE(klick(wahl().monster[4]));
                ASSERT_TRUE(klick(wahl().monster[1]));
                ASSERT_TRUE(klick(wahl().Abbruch));
            });
        }
    });
}

TEST_F(MonsterwahlTest, MonsterVierDannNullLaesstNurDenRahmenVonNull) {
    aufDerStartseite([&] {
        waehlen([&] {
            ASSERT_TRUE(klick(wahl().monster[4]));
            EXPECT_EQ(sichtbareRahmen(), std::vector<int>{4});
            ASSERT_TRUE(klick(wahl().monster[0]));
            EXPECT_EQ(sichtbareRahmen(), std::vector<int>{0});
            EXPECT_EQ(wahl().Monstername.Caption(), Namen[0]);
            EXPECT_TRUE(wahl().Auswählen.Visible);
            schliessen(wahl());
        });
    });
}

TEST_F(MonsterwahlTest, DerZuletztGeklickteWirdGenommen) {
    aufDerStartseite([&] {
        waehlen([&] {
            // The last click is neither the highest number nor the first one clicked, so keeping
            // the maximum (4) or the first choice (2) would fail.
            for (int i : {2, 0, 4, 3}) ASSERT_TRUE(klick(wahl().monster[i]));
            ASSERT_TRUE(klick(wahl().Auswählen));
        });
        EXPECT_EQ(start().Monster.Picture().name(), "monster3.svg");
    });
}

TEST_F(MonsterwahlTest, DochNichtUndSchliessenNehmenNichts) {
    aufDerStartseite([&] {
        waehlen([&] {
            ASSERT_TRUE(klick(wahl().monster[1]));
            ASSERT_TRUE(klick(wahl().Abbruch));
        });
        // Checked before any monster has been taken in this test, as a choice made later stays in
        // the program and would hide a wrong cancel.
        EXPECT_FALSE(program->MonsterGewaehlt);
        EXPECT_TRUE(start().Monster.Picture().leer());

        // An earlier choice stays, whichever way the screen is left.
        waehlen([&] {
            ASSERT_TRUE(klick(wahl().monster[2]));
            ASSERT_TRUE(klick(wahl().Auswählen));
        });
        // Both visits click a different monster before leaving, 4 by cancelling and 0 by closing
        // the window. The picture must still be that of monster 2, so a click alone may not change
        // the start page.
        waehlen([&] {
            ASSERT_TRUE(klick(wahl().monster[4]));
            ASSERT_TRUE(klick(wahl().Abbruch));
        });
        waehlen([&] {
            ASSERT_TRUE(klick(wahl().monster[0]));
            schliessen(wahl());
        });
        EXPECT_TRUE(program->MonsterGewaehlt);
        EXPECT_EQ(start().Monster.Picture().name(), "monster2.svg");
    });
}

TEST_F(MonsterwahlTest, DerRahmenIstGelbUndFuenfPixelBreit) {
    aufDerStartseite([&] {
        waehlen([&] {
            // Frame 0 has its left edge at 120 twips, pixel 8; halfway down it is at pixel row 256.
            EXPECT_EQ(pixel(wahl(), 10, 256), 0x8080FFu);
            ASSERT_TRUE(klick(wahl().monster[0]));
            // At 15 twips to the pixel the frame's left edge at 120 falls on pixel 8, and a width
            // of five covers pixels 8 to 12. Pixels 7 and 13 must keep the background colour, so a
            // frame that is too wide or shifted fails. The pixel read before the click shows that
            // the yellow was not there already.
            for (int x = 8; x < 13; ++x) EXPECT_EQ(pixel(wahl(), x, 256), 0xFFFF00u) << x;
            EXPECT_EQ(pixel(wahl(), 7, 256), 0x8080FFu);
            EXPECT_EQ(pixel(wahl(), 13, 256), 0x8080FFu);
            schliessen(wahl());
        });
    });
}

TEST_F(MonsterwahlTest, FensterInSeinerEntwurfsgroesse) {
    aufDerStartseite([&] {
        waehlen([&] {
            // The inner size is given in twips; at 15 to the pixel it is 751 by 525 pixels.
            EXPECT_EQ(wahl().ScaleWidth(), 11265.0f);
            EXPECT_EQ(wahl().ScaleHeight(), 7875.0f);
            schliessen(wahl());
        });
    });
}
