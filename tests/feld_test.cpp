// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The playing field: its layout, the falling kringlos, catching, losing and the keys.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "tests/spielfeld.h"

namespace Taste = tk::Taste;

TEST_F(FeldTest, NachDemLadenLiegtDerBalkenUntenUndDasGewaehlteMonsterStehtDarauf) {
    struct Fall {
        const char* bild;
        float breite, hoehe;
        const char* gezeigt;
    } faelle[] = {
        {"monster0.svg", 1500, 1500, "monster0.svg"},
        {"monster1.svg", 1500, 1650, "monster1.svg"},
        {"monster3.svg", 1500, 1500, "monster3.svg"},
        {"monster4.svg", 3000, 1185, "monster4.svg"},
        {"", 1500, 1500, "monster0.svg"},  // nothing on the start page: the design picture stays
    };
    zeit().setzeFlaeche(1920, 1080);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.bild);
        spielen([&] {
            Form1& f = feld();
            EXPECT_EQ(f.ScaleWidth(), 28800.0f);
            EXPECT_EQ(f.ScaleHeight(), 16200.0f);
            EXPECT_EQ(f.Balken.Left(), 20.0f);
            EXPECT_EQ(f.Balken.Width(), 28760.0f);
            EXPECT_EQ(f.Balken.Height(), 135.0f);
            EXPECT_EQ(f.Balken.Top() + f.Balken.Height(), 16200.0f);
            EXPECT_EQ(f.Monster.Picture().name(), fall.gezeigt);
            EXPECT_EQ(f.Monster.Width(), fall.breite);
            EXPECT_EQ(f.Monster.Height(), fall.hoehe);
            EXPECT_EQ(f.Monster.Top() + f.Monster.Height(), f.Balken.Top());
            EXPECT_EQ(f.Monster.Left(), 4800.0f);
            EXPECT_EQ(f.Punkteanzeige.Caption(), "Punkte: 0");
            EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 60sec");
            EXPECT_EQ(f.Levelanzeige.Caption(), "  Level: 1");
            EXPECT_FALSE(f.Pausenanzeige.Visible());
            EXPECT_FALSE(f.Bombe.Visible());
            EXPECT_FALSE(f.Explosion.Visible());
            EXPECT_EQ(timer(), (Laufend{.Uhr = true, .Timer1 = true}));
            EXPECT_EQ(f.kringlo[7].Left(), 4680.0f);  // the kringlos start from their design places
            EXPECT_EQ(f.kringlo[7].Top(), 2160.0f);
            for (int16_t tempo : f.Tempo) {
                EXPECT_GE(tempo, 100);
                EXPECT_LE(tempo, 499);
            }
            EXPECT_EQ(fokus(f), nullptr);
        }, fall.bild);
    }
}

TEST_F(FeldTest, DasFeldSiehtAusWieEntworfen) {
    zeit().setzeFlaeche(1920, 1080);
    spielen([&] {
        Form1& f = feld();
        EXPECT_EQ(pixel(f, 1000, 500), 0x00FF00u);   // the field
        EXPECT_EQ(pixel(f, 100, 1079), 0xC00000u);   // the bar along the bottom edge
        EXPECT_EQ(pixel(f, 180, 10), 0x0000C0u);     // Punkteanzeige
        EXPECT_EQ(pixel(f, 119, 47), 0xFF0000u);     // Zeitanzeige
        EXPECT_EQ(pixel(f, 119, 71), 0x00C000u);     // Levelanzeige

        // Ring pixels: the middle of the left side of each circle's outline.
        auto ring = [&](int i, float left, float top) {
            f.kringlo[i].Left = left;
            f.kringlo[i].Top = top;
            return pixel(f, static_cast<int>(left / 15) + 3, static_cast<int>((top + f.kringlo[i].Height() / 2) / 15));
        };
        EXPECT_EQ(ring(7, 0, 360), 0xC0C000u);   // yellow in front of Zeitanzeige
        EXPECT_EQ(ring(7, 0, 720), 0x00C000u);   // but behind Levelanzeige
        EXPECT_EQ(ring(0, 2000, 0), 0x0000C0u);  // brown behind Punkteanzeige
        EXPECT_EQ(ring(4, 15000, 7500), 0x008000u);  // green on the open field
        EXPECT_EQ(ring(4, f.Monster.Left(), f.Monster.Top() + 300), 0x008000u);  // and in front of the monster
        f.kringlo[4].Top = -1000;
        EXPECT_EQ(ring(3, 3000, f.Balken.Top() - 240), 0xC00000u);  // brown behind the bar
        f.Pausenanzeige.Visible = true;
        EXPECT_NE(ring(7, 2160, 3360), 0xC0C000u);  // behind the pause label (its text or its background)
    });
}

TEST_F(FeldTest, GefangeneKringlosZaehlenUndKommenObenWiederHerein) {
    struct Fall {
        int kringlo;
        int punkte;
        float balkenLinks, balkenBreite;
    } faelle[] = {
        {4, 1, 20, 28760},   // green
        {6, 1, 20, 28760},   // green
        {7, 10, 20, 28760},  // yellow
        {0, 0, 220, 28360},  // brown: 200 off each end
        {3, 0, 220, 28360},  // brown
    };
    zeit().setzeFlaeche(1920, 1080);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kringlo);
        spielen([&] {
            Form1& f = feld();
            vorDasMonster(f, fall.kringlo);
            tk::ZufallVorgeben({0.5f});
            schlaege(1);
            tk::Shape& k = f.kringlo[fall.kringlo];
            EXPECT_EQ(f.Punkte, fall.punkte);
            EXPECT_EQ(f.Punkteanzeige.Caption(), "Punkte: " + std::to_string(fall.punkte));
            EXPECT_EQ(f.Balken.Left(), fall.balkenLinks);
            EXPECT_EQ(f.Balken.Width(), fall.balkenBreite);
            EXPECT_EQ(k.Top(), -k.Height());  // in the same tick, just above the top edge
            EXPECT_EQ(k.Left(), tk::Abrunden(0.5 * (28800 - k.Width())));
            EXPECT_TRUE(f.geladen());
        });
    }
}

TEST_F(FeldTest, RechteckeDieSichNurBeruehrenGeltenAlsGefangen) {
    struct Fall {
        float versatz;  // of the kringlo's bottom edge below the monster's top edge, after the step
        float links;    // the kringlo's left edge relative to the monster's
        bool gefangen;
    } faelle[] = {
        {0, 0, true},     {-1, 0, false},   // bottom edge on the monster's top edge, or just above
        {1995, 0, true},  {1996, 0, false},  // top edge on the monster's bottom edge, or just below
        {1, 1500, true},  {1, 1501, false},  // left edge on the monster's right edge
        {1, -495, true},  {1, -496, false},  // right edge on the monster's left edge
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.versatz << " / " << fall.links);
        spielen([&] {
            Form1& f = feld();
            vorDasMonster(f, 5, fall.versatz, f.Monster.Left() + fall.links);
            schlaege(1);
            EXPECT_EQ(f.Punkte, fall.gefangen ? 1 : 0);
        });
    }
}

TEST_F(FeldTest, EinBalkenNichtBreiterAlsDasMonsterVerliertSofort) {
    for (float breite : {1900.0f, 1901.0f}) {
        SCOPED_TRACE(breite);
        const bool verloren = breite == 1900.0f;
        bool gameOverGezeigt = false;
        spielen([&] {
            Form1& f = feld();
            f.Balken.Width = breite;
            f.Balken.Left = f.Monster.Left() - (breite - 1500) / 2;
            vorDasMonster(f, 3);
            std::array<float, 8> vorher;
            for (int i = 0; i < 8; ++i) vorher[i] = f.kringlo[i].Top;
            if (verloren)
                zeit().wenn(program->gameOver, [&] {
                    gameOverGezeigt = true;
                    EXPECT_TRUE(f.geladen());
                    EXPECT_EQ(f.Balken.Width(), 1500.0f);
                    EXPECT_EQ(timer(), Laufend{});
                    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.kringlo[i].Top(), vorher[i] + f.Tempo[i]);
                    for (int i = 4; i < 8; ++i) EXPECT_EQ(f.kringlo[i].Top(), vorher[i]);  // the tick stopped
                    GameOver& g = program->gameOver;
                    EXPECT_EQ(g.design().caption, "Game Over!");
                    EXPECT_EQ(g.Label1.Caption(), "Game Over! Nochmal? Dann klick auf \"Ende\".");
                    EXPECT_EQ(g.Image1.Picture().name(), "gameover.svg");
                    EXPECT_EQ(pixel(g, 5, 5), 0xFF0000u);
                    zeit().advance(1000);  // the field stands still meanwhile
                    EXPECT_EQ(f.kringlo[7].Top(), vorher[7]);
                    EXPECT_TRUE(klick(g.Ende));
                });
            schlaege(1);
            EXPECT_EQ(f.geladen(), !verloren);
            if (!verloren) {
                EXPECT_EQ(f.Balken.Width(), 1501.0f);
                EXPECT_TRUE(f.Timer1.Enabled());
                schlaege(10);  // the game goes on
                EXPECT_TRUE(f.geladen());
            } else {
                EXPECT_TRUE(vorne(program->startseite));  // back on the start page
                zeit().advance(1000);
            }
        });
        EXPECT_EQ(gameOverGezeigt, verloren);
    }
}

TEST_F(FeldTest, EinBraunerFangAmLinkenEndeNimmtDasMonsterMit) {
    spielen([&] {
        Form1& f = feld();
        f.Monster.Left = f.Balken.Left;
        vorDasMonster(f, 1);
        schlaege(1);
        EXPECT_EQ(f.Balken.Left(), 220.0f);
        EXPECT_EQ(f.Monster.Left(), 220.0f);
    });
}

// Selling bar in the shop can leave it narrower than 400 twips, and narrower
// than the monster; the next brown catch loses the game without a negative width.
TEST_F(FeldTest, EinBalkenSchmalerAlsVierhundertWirdBeimBraunenFangNichtNegativ) {
    struct Fall {
        float breite, danach, verschoben;
    } faelle[] = {{360, 0, 180}, {400, 0, 200}, {401, 1, 200}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.breite);
        bool gameOverGezeigt = false;
        spielen([&] {
            Form1& f = feld();
            f.Balken.Width = fall.breite;
            const float links = f.Balken.Left;
            vorDasMonster(f, 0);
            zeit().wenn(program->gameOver, [&] {
                gameOverGezeigt = true;
                EXPECT_EQ(f.Balken.Width(), fall.danach);
                EXPECT_EQ(f.Balken.Left(), links + fall.verschoben);
                EXPECT_TRUE(klick(program->gameOver.Ende));
            });
            schlaege(1);
            EXPECT_FALSE(f.geladen());
        });
        EXPECT_TRUE(gameOverGezeigt);
    }
}

TEST_F(FeldTest, UntenHinausgefalleneKringlosKommenObenAnZufaelligerStelleWieder) {
    struct Fall {
        float zufall;
        float links;
    } faelle[] = {{0.0f, 0}, {0.5f, 14152}, {0.99999994f, 28304}};  // within 0 .. 28800 - 495
    zeit().setzeFlaeche(1920, 1080);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zufall);
        spielen([&] {
            Form1& f = feld();
            tk::Shape& k = f.kringlo[2];
            k.Left = 0;  // away from the monster
            k.Top = f.ScaleHeight() - f.Tempo[2];
            schlaege(1);
            EXPECT_EQ(k.Top(), f.ScaleHeight());  // exactly on the bottom edge: not yet
            k.Top = f.ScaleHeight() - f.Tempo[2] + 1;
            tk::ZufallVorgeben({fall.zufall});
            schlaege(1);
            EXPECT_EQ(k.Top(), -495.0f);
            EXPECT_EQ(k.Left(), fall.links);
            EXPECT_EQ(f.Punkte, 0);
            EXPECT_EQ(f.Balken.Width(), 28760.0f);
        });
    }
}

TEST_F(FeldTest, PunkteBleibenAmRandIhresBereichs) {
    spielen([&] {
        Form1& f = feld();
        f.Punkte = 32760;  // as after buying baskets of negative counts in the shop
        vorDasMonster(f, 7);
        schlaege(1);
        EXPECT_EQ(f.Punkte, 32767);
        EXPECT_EQ(f.Punkteanzeige.Caption(), "Punkte: 32767");
    });
}

TEST_F(FeldTest, DiePfeiltastenHaltenDasMonsterAufDemBalken) {
    struct Fall {
        const char* name;
        int taste;
        double start;  // the monster's left edge relative to the bar's left end
        double ziel;
    } faelle[] = {
        {"links am Ende", Taste::Links, 100, 0},
        {"links mitten", Taste::Links, 5000, 4800},
        {"rechts mitten", Taste::Rechts, 5000, 5200},
        {"rechts am Ende", Taste::Rechts, 28760 - 1500 - 100, 28760 - 1500},
        {"oben und unten nicht", Taste::Hoch, 5000, 5000},
        {"unten nicht", Taste::Runter, 5000, 5000},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        spielen([&] {
            Form1& f = feld();
            ASSERT_EQ(f.Balken.Width(), 28760.0f);
            f.Monster.Left = f.Balken.Left() + fall.start;
            taste(f, fall.taste);
            EXPECT_EQ(f.Monster.Left(), f.Balken.Left() + fall.ziel);
        });
    }
}

TEST_F(FeldTest, GehalteneTastenLaufenSchrittFuerSchrittBisAnsEnde) {
    spielen([&] {
        Form1& f = feld();
        for (int i = 0; i < 3; ++i) taste(f, Taste::Rechts);
        EXPECT_EQ(f.Monster.Left(), 5400.0f);
        for (int i = 0; i < 200; ++i) taste(f, Taste::Rechts);
        EXPECT_EQ(f.Monster.Left() + f.Monster.Width(), f.Balken.Left() + f.Balken.Width());
        for (int i = 0; i < 200; ++i) taste(f, Taste::Links);
        EXPECT_EQ(f.Monster.Left(), f.Balken.Left());
    });
}

TEST_F(FeldTest, EscapeBeendetDasSpielInJedemZustand) {
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
    } faelle[] = {
        {"laufend", [] {}},
        {"Pause", [this] { bisZurPause(); }},
        {"Level 2 mit fliegender Bombe",
         [this] {
             levelZwei();
             bombeWerfen(0.1f, 0.5f);
             schlaege(3);
             ASSERT_TRUE(feld().Bombe.Visible());
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        spielen([&] {
            fall.vorbereiten();
            taste(feld(), Taste::Escape);
            EXPECT_FALSE(feld().geladen());
            EXPECT_TRUE(program->startseite.geladen());
            zeit().advance(2000);  // nothing of the field ticks on
        });
        // Neither Game Over nor the won screen came up, and no highscore was written.
        EXPECT_FALSE(std::filesystem::exists(verzeichnis.pfad() / "highscore.txt"));
    }
}
