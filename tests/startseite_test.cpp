// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start page: the checks of "Spiel Beginnen!", its buttons, and the end of the run.
#include <gtest/gtest.h>

#include <string>

#include "tests/testumgebung.h"

namespace {

// Compared with the shown box character by character, so a change to the wording on the start page
// has to be made here too.
const std::string KeinNamePrompt = "Bitte geben Sie IHREN Namen in das Textfeld ein!";
const std::string KeinMonsterPrompt = "Bitte suchen Sie sich ein Monster in 'Monsterauswahl' aus!";

// Pages open modally, so a click that opens one comes back only when that page has closed. The
// helpers therefore queue what happens on a page with `wenn` before making the click or call that
// opens it.
class StartseiteTest : public SpielTest {
protected:
    // Takes monster i on the choice screen, as a player does.
    void monsterNehmen(int i) {
        // Queued before the click below, which opens the choice screen; taking the monster closes
        // it again and lets that click return.
        zeit().wenn(program->monsterwahl, [this, i] {
            ASSERT_TRUE(klick(program->monsterwahl.monster[i]));
            ASSERT_TRUE(klick(program->monsterwahl.Auswählen));
        });
        ASSERT_TRUE(klick(start().monsterauswahl));
    }

    // Queues what the player does when a game opens: leave it at once with Escape.
    // A game that opens with nothing queued fails the test.
    void spielVerlassenWennEsOeffnet(int& spiele) {
        // One queued action serves one opening, so call this again before each further game.
        // `spiele` is held by reference and must outlive the game.
        zeit().wenn(program->form1, [this, &spiele] {
            ++spiele;
            taste(program->form1, tk::Taste::Escape);
        });
    }

    // Runs `spielzug` on the shown start page, then leaves the program.
    void spielen(std::function<void()> spielzug) {
        // A failed ASSERT inside `spielzug` returns from that lambda only, so the page is still
        // closed here and `showModal` comes back.
        zeit().wenn(start(), [this, spielzug] {
            spielzug();
            // `spielzug` may have closed the page itself; then there is no button left to click.
            if (start().geladen()) klick(start().Ende);
        });
        start().showModal();
    }
};

}  // namespace

TEST_F(StartseiteTest, SpielBeginnenPrueftErstDenNamenDannDasMonster) {
    struct Fall {
        std::string name;
        bool monster;
        std::string titel;  // empty: the game starts
        std::string prompt;
    };
    // The first row fixes the order: name and monster are both missing, and only the box about the
    // name may come.
    const Fall faelle[] = {
        {"", false, "KEIN NAME", KeinNamePrompt},
        {"", true, "KEIN NAME", KeinNamePrompt},
        {"Anna", false, "KEIN MONSTER!", KeinMonsterPrompt},
        {"Anna", true, "", ""},
        {"   ", true, "", ""},  // blanks are a name
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("name \"" + f.name + "\", monster " + std::to_string(f.monster));
        // A new program for each row, since a name and monster stay on the start page after a game
        // and would carry over into the next row.
        program = neuesProgramm();
        zeit().zuruecksetzen();
        int spiele = 0;
        spielen([&] {
            tippen(start().Spielername, f.name);
            if (f.monster) monsterNehmen(2);
            // Queued only where the game must start; in the other rows an opening game finds
            // nothing queued and fails the test.
            if (f.titel.empty()) spielVerlassenWennEsOeffnet(spiele);
            ASSERT_TRUE(klick(start().Start));
        });
        EXPECT_EQ(spiele, f.titel.empty() ? 1 : 0);
        if (f.titel.empty()) {
            EXPECT_TRUE(zeit().meldungen().empty());
        } else {
            // ASSERT, because the next lines read entry 0, which an empty list does not have.
            ASSERT_EQ(zeit().meldungen().size(), 1u);
            EXPECT_EQ(zeit().meldungen()[0].titel, f.titel);
            EXPECT_EQ(zeit().meldungen()[0].prompt, f.prompt);
        }
    }
}

TEST_F(StartseiteTest, DochNichtZaehltNichtAlsGewaehlt) {
    spielen([&] {
        // The name check comes first, so without a name the last click would never reach the
        // question of the monster.
        tippen(start().Spielername, "Anna");
        zeit().wenn(program->monsterwahl, [this] {
            ASSERT_TRUE(klick(program->monsterwahl.monster[3]));
            ASSERT_TRUE(klick(program->monsterwahl.Abbruch));
        });
        ASSERT_TRUE(klick(start().monsterauswahl));
        EXPECT_FALSE(program->MonsterGewaehlt);
        EXPECT_TRUE(start().Monster.Picture().leer());
        ASSERT_TRUE(klick(start().Start));
    });
    ASSERT_EQ(zeit().meldungen().size(), 1u);
    EXPECT_EQ(zeit().meldungen()[0].titel, "KEIN MONSTER!");
}

TEST_F(StartseiteTest, DasLadenVergisstEinGewaehltesMonster) {
    // Set before the page is shown: loading it must clear the flag, so that Start asks for a
    // monster although the flag was true.
    program->MonsterGewaehlt = true;
    spielen([&] {
        tippen(start().Spielername, "Anna");
        ASSERT_TRUE(klick(start().Start));
    });
    ASSERT_EQ(zeit().meldungen().size(), 1u);
    EXPECT_EQ(zeit().meldungen()[0].titel, "KEIN MONSTER!");
}

TEST_F(StartseiteTest, NameUndMonsterBleibenFuerDasNaechsteSpiel) {
    int spiele = 0;
    spielen([&] {
        tippen(start().Spielername, "Anna");
        monsterNehmen(1);
        spielVerlassenWennEsOeffnet(spiele);
        ASSERT_TRUE(klick(start().Start));
        // Checked after the first game has been left; the second then starts without typing or
        // choosing again.
        EXPECT_EQ(start().Spielername.Text(), "Anna");
        EXPECT_EQ(start().Monster.Picture().name(), "monster1.svg");
        spielVerlassenWennEsOeffnet(spiele);
        ASSERT_TRUE(klick(start().Start));
        monsterNehmen(4);  // choosing again replaces the picture
        EXPECT_EQ(start().Monster.Picture().name(), "monster4.svg");
        spielVerlassenWennEsOeffnet(spiele);
        ASSERT_TRUE(klick(start().Start));
    });
    EXPECT_EQ(spiele, 3);
    EXPECT_TRUE(zeit().meldungen().empty());
}

TEST_F(StartseiteTest, DasGewaehlteMonsterSpieltInSeinerEigenenGroesse) {
    struct Fall {
        int monster;
        float breite, hoehe;
    };
    // In twips, 15 to the pixel: monster 4 is 200 x 79 pixels, monster 1 is 100 x 110. The widest
    // comes first, so a size left over from the game before would show.
    const Fall faelle[] = {{4, 3000, 1185}, {1, 1500, 1650}, {2, 1500, 1500}};
    spielen([&] {
        tippen(start().Spielername, "Anna");
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.monster);
            monsterNehmen(f.monster);
            // The checks below run only if the game opens; without this flag a game that never
            // opened would pass unnoticed.
            bool gespielt = false;
            zeit().wenn(program->form1, [&] {
                gespielt = true;
                Form1& feld = program->form1;
                EXPECT_EQ(feld.Monster.Picture(), tk::Bild("monster" + std::to_string(f.monster) + ".svg"));
                EXPECT_EQ(feld.Monster.Width(), f.breite);
                EXPECT_EQ(feld.Monster.Height(), f.hoehe);
                // The monster stands on the bar whatever its height: monster 4's top lies 1185
                // twips above the bar's, monster 1's 1650.
                EXPECT_EQ(feld.Monster.Top() + feld.Monster.Height(), feld.Balken.Top());
                taste(feld, tk::Taste::Escape);
            });
            ASSERT_TRUE(klick(start().Start));
            EXPECT_TRUE(gespielt);
        }
    });
}

TEST_F(StartseiteTest, DasGewaehlteMonsterBleibtGestrecktAufSeinemPlatz) {
    spielen([&] {
        // Monster 4 is the wide one, 3000 x 1185 in the game, yet here the image must keep its
        // square of 4455 twips.
        monsterNehmen(4);
        EXPECT_EQ(start().Monster.Left(), 2040.0f);
        EXPECT_EQ(start().Monster.Top(), 1440.0f);
        EXPECT_EQ(start().Monster.Width(), 4455.0f);
        EXPECT_EQ(start().Monster.Height(), 4455.0f);
    });
}

TEST_F(StartseiteTest, KnoepfeOeffnenIhreSeiten) {
    struct Fall {
        tk::Button* knopf;
        tk::Screen* seite;
    };
    const Fall faelle[] = {{&start().monsterauswahl, &program->monsterwahl},
                           {&start().A, &program->anleitung},
                           {&start().Highscore, &program->highscoreliste}};
    for (const Fall& f : faelle) {
        bool gezeigt = false;
        spielen([&] {
            // Closing the page from inside lets the click below return; the start page must then
            // still be loaded beneath it.
            zeit().wenn(*f.seite, [&] {
                gezeigt = true;
                schliessen(*f.seite);
            });
            ASSERT_TRUE(klick(*f.knopf));
            EXPECT_TRUE(start().geladen());
        });
        EXPECT_TRUE(gezeigt) << f.seite->design().caption;
    }
}

TEST_F(StartseiteTest, HighscorelisteHatBeimOeffnenDenFokus) {
    spielen([&] { EXPECT_EQ(fokus(start()), &start().Highscore); });
}

TEST_F(StartseiteTest, SpielVerlassenBeendetDasProgramm) {
    // Not through `spielen`, which clicks this button by itself and would hide what is tested.
    zeit().wenn(start(), [this] { ASSERT_TRUE(klick(start().Ende)); });
    start().showModal();  // returns: the run is over
    EXPECT_TRUE(zeit().beendet);
    EXPECT_TRUE(zeit().meldungen().empty());
}

TEST_F(StartseiteTest, SchliessenDerStartseiteBeendetDenLauf) {
    // Queued directly, since `spielen` would click the leave button if the page stayed open, and
    // so end the run another way.
    zeit().wenn(start(), [this] {
        schliessen(start());
        EXPECT_FALSE(start().geladen()) << "the close box left the start page open";
    });
    start().showModal();  // returns, and with it the program's main
}

TEST_F(StartseiteTest, DieSeiteFuelltDenBildschirmInIhrenFarben) {
    // Set before the page is shown, so that it opens at this size: 800 x 15 = 12000 and 600 x 15 =
    // 9000 twips.
    zeit().setzeFlaeche(800, 600);
    spielen([&] {
        EXPECT_EQ(start().ScaleWidth(), 12000.0f);
        EXPECT_EQ(start().ScaleHeight(), 9000.0f);
        // Five pixels in from two opposite corners: the page's colour must reach both ends of the
        // screen.
        EXPECT_EQ(pixel(start(), 5, 5), 0xFF00FFu);
        EXPECT_EQ(pixel(start(), 795, 595), 0xFF00FFu);
        EXPECT_EQ(pixel(start(), 95, 63), 0xFF0000u);   // "Name"
        EXPECT_EQ(pixel(start(), 90, 523), 0x80FFFFu);  // "Spiel verlassen", left of its caption
        EXPECT_EQ(pixel(start(), 700, 560), 0x8080FFu); // "Spiel Beginnen!", bottom right
    });
}
