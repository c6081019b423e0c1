// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bomb cannon of level 2.
#include <gtest/gtest.h>

#include <vector>

#include "tests/spielfeld.h"

// Throws bombs under a simulated clock and checks their flight, what they hit and when the next
// one comes. Each test brings the field to level 2 and throws with given draws, so side and step
// are known. The first follows the curve beat by beat; the others move the bomb so that the next
// beat brings it exactly to the edge under test. Draws for the following throw must be given
// before the beat that ends this one, as that beat sets the cannon's interval.
TEST_F(FeldTest, DieBombeFliegtVomRandInEinerKurveDieUntenSteilWird) {
    struct Fall {
        const char* name;
        float seite, schritt;  // the two draws of the throw
        float start;           // the bomb's left edge when thrown
        std::vector<float> schritte;
        // What each step loses: 200 / 28.125 is about 7 and -1199 / 28.125 about -43, so the
        // sideways motion is nearly used up at the bottom. The first step is still whole.
        int16_t bremse;
    } faelle[] = {
        // ScaleHeight 9000: 28.125 steps through the window.
        {"von links, 200", 0.1f, 0.0f, -1095, {200, 193, 186}, 7},
        {"von rechts, -1199", 0.7f, 0.9995f, 12000, {-1199, -1156, -1113}, -43},
    };
    zeit().setzeFlaeche(800, 600);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        spielen([&] {
            Form1& f = feld();
            ASSERT_EQ(f.ScaleHeight(), 9000.0f);
            levelZwei();
            bombeWerfen(fall.seite, fall.schritt);
            EXPECT_EQ(f.BombeBremse, fall.bremse);
            EXPECT_EQ(f.Bombe.Left(), fall.start);
            EXPECT_EQ(f.Bombe.Top(), 0.0f);
            EXPECT_FALSE(f.Kanone.Enabled());
            float links = fall.start;
            for (size_t i = 0; i < fall.schritte.size(); ++i) {
                schlaege(1);
                EXPECT_EQ(f.Bombe.Left() - links, fall.schritte[i]);
                EXPECT_EQ(f.Bombe.Top(), 320.0f * (i + 1));
                links = f.Bombe.Left;
            }
        });
    }
}

TEST_F(FeldTest, EineBombeAufDemMonsterBeendetDasSpiel) {
    struct Fall {
        const char* name;
        float unten;  // the bomb's bottom edge after its step, below the monster's top edge
    } faelle[] = {
        {"streift den Kopf", 0},
        {"trifft Monster und Balken zugleich", 1500 + 100},
    };
    // At 0 the edges only touch, which already counts as a hit. At 1600 the bomb reaches 100 twips
    // into the bar as well, and the monster's hit must win.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        bool gameOverGezeigt = false;
        spielen([&] {
            Form1& f = feld();
            levelZwei();
            bombeWerfen(0.1f, 0.3f);
            // One step back from the target: the beat adds BombeSchritt sideways and 320 down, and
            // 1095 is the bomb's height.
            f.Bombe.Left = f.Monster.Left() - f.BombeSchritt;
            f.Bombe.Top = f.Monster.Top() + fall.unten - 1095 - 320;
            const float trefferLinks = f.Monster.Left, trefferOben = f.Monster.Top() + fall.unten - 1095;
            // Set up before the beat, because Game Over opens and closes within it; the field
            // unloads only afterwards.
            zeit().wenn(program->gameOver, [&] {
                gameOverGezeigt = true;
                ASSERT_TRUE(f.geladen());
                EXPECT_FALSE(f.Monster.Visible());
                EXPECT_FALSE(f.Bombe.Visible());
                EXPECT_TRUE(f.Explosion.Visible());
                EXPECT_EQ(f.Explosion.Left(), trefferLinks - 240);  // centred on the bomb
                EXPECT_EQ(f.Explosion.Top(), trefferOben - 180);
                EXPECT_EQ(timer(), Laufend{});
                klick(program->gameOver.Ende);
            });
            schlaege(1);
            EXPECT_FALSE(f.geladen());
            zeit().advance(1000);
        });
        EXPECT_TRUE(gameOverGezeigt);
    }
}

TEST_F(FeldTest, EineBombeAufDemBalkenExplodiertVierhundertMillisekundenWaehrendDieKanoneWartet) {
    spielen([&] {
        Form1& f = feld();
        levelZwei();
        bombeWerfen(0.1f, 0.3f);
        f.Bombe.Left = 20000 - f.BombeSchritt;  // over the bar, far from the monster
        f.Bombe.Top = f.Balken.Top() - 1095 - 320;  // its bottom edge reaches the bar's top edge
        tk::ZufallVorgeben({0.99f});
        schlaege(1);
        EXPECT_TRUE(f.geladen());
        EXPECT_TRUE(f.Monster.Visible());
        EXPECT_FALSE(f.Bombe.Visible());
        EXPECT_TRUE(f.Explosion.Visible());
        EXPECT_EQ(f.Explosion.Left(), 20000.0f - 240);
        EXPECT_EQ(f.Explosion.Top(), f.Balken.Top() - 1095 - 180);
        EXPECT_EQ(timer(), (Laufend{.Kanone = true, .ExE = true, .Uhr = true, .Timer1 = true}));
        EXPECT_EQ(f.Kanone.Interval(), 4960);  // 0.99 * 4000 + 1000

        schlaege(25);  // 390.6 ms
        EXPECT_TRUE(f.Explosion.Visible());
        schlaege(1);   // 406.3 ms
        EXPECT_FALSE(f.Explosion.Visible());
        EXPECT_FALSE(f.ExE.Enabled());
        EXPECT_TRUE(f.Kanone.Enabled());

        // The cannon has been waiting since the hit, so the 26 beats of the explosion count. At
        // 15.625 ms a beat, 317 make 4953 ms and 318 make 4969, past the 4960.
        schlaege(317 - 26);  // 4953 ms: the next bomb is not there yet
        EXPECT_FALSE(f.Bombe.Visible());
        schlaege(1);
        EXPECT_TRUE(f.Bombe.Visible());
    });
}

TEST_F(FeldTest, EineBombeDieAllesVerfehltVerschwindetUntenUndDieNaechsteFolgt) {
    spielen([&] {
        Form1& f = feld();
        levelZwei();
        bombeWerfen(0.1f, 0.0f);
        f.Bombe.Left = -3000;  // left of the window, so it misses the bar
        f.Bombe.Top = f.ScaleHeight() - 320;
        schlaege(1);
        EXPECT_EQ(f.Bombe.Top(), f.ScaleHeight());  // on the bottom edge: still flying
        EXPECT_TRUE(f.Bombe.Visible());
        // A draw of 0 gives the shortest wait, 1000 ms.
        tk::ZufallVorgeben({0.0f});
        schlaege(1);
        EXPECT_FALSE(f.Bombe.Visible());
        EXPECT_FALSE(f.Explosion.Visible());
        EXPECT_EQ(timer(), (Laufend{.Kanone = true, .Uhr = true, .Timer1 = true}));
        EXPECT_EQ(f.Kanone.Interval(), 1000);
        // 63 beats are 984.4 ms; the 64th falls on 1000 ms exactly and already throws.
        schlaege(63);
        EXPECT_FALSE(f.Bombe.Visible());
        schlaege(1);
        EXPECT_TRUE(f.Bombe.Visible());
        // The new bomb does not fall in the beat that throws it.
        EXPECT_EQ(f.Bombe.Top(), 0.0f);
    });
}
