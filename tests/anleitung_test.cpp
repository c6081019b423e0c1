// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The instructions: the fixed text, fresh at every opening.
#include <gtest/gtest.h>

#include <string>

#include "tests/testumgebung.h"

namespace {

// Joins the pieces into the text expected in the box. Each of the sixteen pieces is followed by
// "\r\n", the last one too, so the result ends with a line break; the tests compare the whole
// string, blanks and breaks included.
std::string regeln() {
    const char* zeilen[] = {
        "Als erstes tippst du deinen Namen in das Feld ein.Such dir ",
        "dann ein Monster aus \"Monsterauswahl\" aus. Wenn du ",
        "das getan hast, klicke auf \"Spiel ",
        "starten\". Dann beginnt das Spiel. Die grünen Kringlos und die ",
        "gelben Kringlos musst ",
        "du fangen, die braunen nicht. Wenn du einen gelben Kringlo ",
        "fängst, dann bekommst du 10 Punkte.  Wenn du einen ",
        "grünen Kringlo fängst, bekommst du 1 Punkt. Wenn du einen ",
        "braunen Kringlo fängst, wird der Balken kleiner. ",
        "Wenn der Balken kleiner als das Monster ist, hast du verloren. ",
        "Wenn du die Eingabetaste drückst kommst du ",
        "zum Kiosk.Dort kannst du Balken für Punkte kaufen. Wenn du ",
        "genug Balken gekauft hast klick auf \"Kaufen\" ",
        "und das Spiel geht weiter. Im 2. Level kommt eine ",
        "Bombe,die dich,wenn du sie ",
        "fängst, sofort tötet. Mit S hörst du den Stand.",
    };
    std::string text;
    for (const char* zeile : zeilen) text += std::string(zeile) + "\r\n";
    return text;
}

class AnleitungTest : public SpielTest {
protected:
    Anleitung& anleitung() { return program->anleitung; }
};

}  // namespace

TEST_F(AnleitungTest, JedesOeffnenZeigtDenTextFrischAuchNachDemTippen) {
    int besuche = 0;
    zeit().wenn(start(), [this, &besuche] {
        for (int besuch = 0; besuch < 2; ++besuch) {
            SCOPED_TRACE(besuch);
            // Registered anew on each round, before the click that opens the screen: the action
            // has to be waiting when it shows.
            zeit().wenn(anleitung(), [this, &besuche] {
                ++besuche;
                EXPECT_EQ(anleitung().Text1.Text(), regeln());
                EXPECT_EQ(fokus(anleitung()), &anleitung().Text1);
                // Leaves the box altered before closing, so that the comparison on the second
                // visit fails if the old text is still there.
                tippen(anleitung().Text1, "Quatsch");
                EXPECT_NE(anleitung().Text1.Text(), regeln());
                ASSERT_TRUE(klick(anleitung().Command1));
            });
            ASSERT_TRUE(klick(start().A));
            // Counted right after the click, which returns only once the instructions have closed:
            // 1 after the first round, 2 after the second.
            EXPECT_EQ(besuche, besuch + 1) << "\"A\" did not open the instructions";
            EXPECT_TRUE(vorne(start()));
        }
        start().unload();
    });
    start().showModal();
}

TEST_F(AnleitungTest, FensterUndTextfeldSindRot) {
    zeit().wenn(anleitung(), [this] {
        // 11070 twips at 15 to the pixel are 738 pixels, so both points read below lie within the
        // width.
        EXPECT_EQ(anleitung().ScaleWidth(), 11070.0f);
        EXPECT_EQ(pixel(anleitung(), 5, 3), 0xFF0000u);     // the screen above the box
        EXPECT_EQ(pixel(anleitung(), 700, 460), 0xFF0000u); // the box, below its last line
        schliessen(anleitung());
    });
    anleitung().showModal();
}

// Tab leaves the text box for the button, as in classic forms, so a keyboard
// player can get out; Enter in the box still breaks the line.
TEST_F(AnleitungTest, TabFuehrtAusDemTextfeldEnterBrichtDieZeile) {
    zeit().wenn(anleitung(), [this] {
        ASSERT_EQ(fokus(anleitung()), &anleitung().Text1);
        taste(anleitung(), tk::Taste::Enter);
        // The caret stands at the start on opening, so the break lands before the first word.
        EXPECT_EQ(anleitung().Text1.Text(), "\r\n" + regeln());
        taste(anleitung(), 9);  // Tab
        // Unchanged text shows that Tab did not write a tab character into the box.
        EXPECT_EQ(anleitung().Text1.Text(), "\r\n" + regeln());
        EXPECT_EQ(fokus(anleitung()), &anleitung().Command1);
        taste(anleitung(), tk::Taste::Enter);
        EXPECT_FALSE(anleitung().geladen());
        // If Enter did not press the button, the screen is closed here; otherwise showModal would
        // not return and the failure would become a hang.
        if (anleitung().geladen()) schliessen(anleitung());
    });
    anleitung().showModal();
}
