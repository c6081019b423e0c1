// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock, the pause between the levels, the end of the game and the shop's freeze.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/spielfeld.h"

namespace Taste = tk::Taste;

namespace {
// Copies the positions out as plain numbers, so a later call can be compared with an earlier one
// to prove that nothing moved.
std::array<float, 8> hoehen(Form1& f) {
    std::array<float, 8> tops;
    for (int i = 0; i < 8; ++i) tops[i] = f.kringlo[i].Top;
    return tops;
}
}  // namespace

TEST_F(FeldTest, NachSechzigSekundenPausiertLevelEinsOhneDassDieKanoneSchiesst) {
    spielen([&] {
        Form1& f = feld();
        // s is the time expected after the tick: the first second shows 59, the sixtieth shows 0.
        // The pause sign has to appear with that last tick and not before, and the cannon stays
        // off all through level one.
        for (int s = 59; s >= 0; --s) {
            zeit().advance(1000);
            ASSERT_TRUE(f.geladen());
            EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: " + std::to_string(s) + "sec");
            EXPECT_FALSE(f.Kanone.Enabled());
            EXPECT_FALSE(f.Bombe.Visible());
            EXPECT_EQ(f.Pausenanzeige.Visible(), s == 0);
        }
        // An empty Laufend stands for no running timer, so this one comparison covers the cannon,
        // bomb, explosion, clock and fall together.
        EXPECT_EQ(timer(), Laufend{});
        EXPECT_EQ(f.Levelanzeige.Caption(), "  Level: 1");

        // The kringlos stand still, the cannon stays quiet, the monster still walks.
        auto stand = hoehen(f);
        zeit().advance(10000);
        EXPECT_EQ(hoehen(f), stand);
        EXPECT_FALSE(f.Bombe.Visible());
        EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 0sec");
        // The position is copied into a float before the key press, since the property itself
        // changes with the step of 200 to the left.
        float links = f.Monster.Left;
        taste(f, Taste::Links);
        EXPECT_EQ(f.Monster.Left(), links - 200);

        taste(f, Taste::Enter);  // no shop in the pause
        EXPECT_EQ(timer(), Laufend{});
        EXPECT_TRUE(f.Pausenanzeige.Visible());
    });
}

TEST_F(FeldTest, DieLeertasteStartetLevelZweiMitSechzigSekundenUndScharferKanone) {
    spielen([&] {
        Form1& f = feld();
        bisZurPause();
        auto stand = hoehen(f);
        // The number must be supplied before Space is pressed, because starting level two draws
        // the cannon's interval from it.
        tk::ZufallVorgeben({0.25f});
        taste(f, Taste::Leertaste);
        EXPECT_EQ(f.Levelanzeige.Caption(), "Level: 2");
        EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 60sec");
        EXPECT_FALSE(f.Pausenanzeige.Visible());
        EXPECT_EQ(timer(), (Laufend{.Kanone = true, .Uhr = true, .Timer1 = true}));
        EXPECT_EQ(f.Kanone.Interval(), 2000);  // 0.25 * 4000 + 1000

        schlaege(1);  // the kringlos fall on from where they stopped
        // A kringlo standing at minus its own height is back at its starting place above the field
        // and has no old position to continue from, so it is left out. The others must have moved
        // by exactly one step of their own Tempo.
        for (int i = 0; i < 8; ++i)
            if (f.kringlo[i].Top() != -f.kringlo[i].Height()) {
                EXPECT_EQ(f.kringlo[i].Top(), stand[i] + f.Tempo[i]);
            }

        taste(f, Taste::Leertaste);  // only the pause knows Space
        EXPECT_EQ(f.Levelanzeige.Caption(), "Level: 2");
        EXPECT_EQ(f.Level, 2);
        // The one beat above already used up Takt milliseconds of the first second, so this
        // completes it at 1000 ms. The bomb must still be hidden there, as the interval is 2000
        // ms.
        zeit().advance(1000 - Takt);
        EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 59sec");
        EXPECT_FALSE(f.Bombe.Visible());
        zeit().advance(1000);
        EXPECT_TRUE(f.Bombe.Visible());  // 2000 ms after Space
    });
}

TEST_F(FeldTest, LeertasteWaehrendDesSpielsAendertNichts) {
    spielen([&] {
        Form1& f = feld();
        // One second passes first so that the clock stands at 59; a Space that wrongly restarted
        // the level would show up as 60.
        zeit().advance(1000);
        taste(f, Taste::Leertaste);
        EXPECT_EQ(f.Level, 1);
        EXPECT_EQ(f.Levelanzeige.Caption(), "  Level: 1");
        EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 59sec");
        EXPECT_EQ(timer(), (Laufend{.Uhr = true, .Timer1 = true}));
    });
}

TEST_F(FeldTest, AmEndeVonLevelZweiKommtDerGewinnbildschirmUeberDemStehendenFeld) {
    // The checks on the winning screen sit in a nested action. If that screen never opened they
    // would be skipped silently, so the flag is tested at the end.
    bool gewonnenGezeigt = false;
    spielen([&] {
        Form1& f = feld();
        levelZwei();
        schlaege(1);
        f.kringlo[7].Left = f.Monster.Left;  // a yellow catch
        // Placed one step of its Tempo above the monster, the kringlo reaches the monster's height
        // on the next beat and is caught.
        f.kringlo[7].Top = f.Monster.Top() - f.Tempo[7];
        schlaege(1);
        ASSERT_GE(f.Punkte, 10);
        program->startseite.Spielername.Text = "Bea";
        // With one second left, the next tick ends level two without playing out the full minute.
        f.Zeit = 1;
        // Registered before the clock advances, because the winning screen opens during that
        // advance and has to be closed from within it.
        zeit().wenn(program->gewonnen, [&] {
            gewonnenGezeigt = true;
            ASSERT_TRUE(f.geladen());
            EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 0sec");
            const int16_t punkte = program->form1.Punkte;
            EXPECT_EQ(f.Punkteanzeige.Caption(), "Punkte: " + std::to_string(punkte));
            EXPECT_EQ(timer(), Laufend{});
            auto stand = hoehen(f);
            float bombe = f.Bombe.Top;
            // Three more seconds pass while the winning screen is open. Kringlos, bomb and points
            // must stay as they were, which shows that the field underneath is really stopped.
            zeit().advance(3000);
            EXPECT_EQ(hoehen(f), stand);
            EXPECT_EQ(f.Bombe.Top(), bombe);
            EXPECT_EQ(program->form1.Punkte, punkte);
            // An entry is the name, a line break, a space, the points and another line break, with
            // CRLF endings. With 12 points the file must begin with "Bea\r\n 12\r\n"; whatever
            // follows is not compared.
            const std::string eintrag = "Bea\r\n " + std::to_string(punkte) + "\r\n";
            const std::string datei = inhaltVon(verzeichnis.pfad() / "highscore.txt");
            EXPECT_EQ(datei.substr(0, eintrag.size()), eintrag);  // the result is in the table
            EXPECT_TRUE(klick(program->gewonnen.zurück));
        });
        zeit().advance(1000);
        EXPECT_FALSE(f.geladen());
        EXPECT_TRUE(program->startseite.geladen());
    });
    EXPECT_TRUE(gewonnenGezeigt);
}

TEST_F(FeldTest, EnterOeffnetDenKioskMitStehendemFeldUndDanachGehtEsWeiter) {
    bool kioskGezeigt = false;
    spielen([&] {
        Form1& f = feld();
        levelZwei();
        bombeWerfen(0.9f, 0.3f);
        schlaege(2);
        // Kept to compare with the state after the shop. While the bomb is in flight Bomber runs
        // and Kanone does not, so a resume that simply switched every timer on would be noticed.
        const auto vorher = timer();
        ASSERT_EQ(vorher, (Laufend{.Bomber = true, .Uhr = true, .Timer1 = true}));
        const float bombe = f.Bombe.Top;
        zeit().wenn(program->kiosk, [&] {
            kioskGezeigt = true;
            EXPECT_EQ(timer(), Laufend{});
            // Two seconds in the shop would cost two ticks and many beats if a timer were still
            // running.
            zeit().advance(2000);
            EXPECT_EQ(f.Bombe.Top(), bombe);
            EXPECT_EQ(f.Zeitanzeige.Caption(), "Zeit: 59sec");
            program->form1.Punkte = 4;  // as a purchase leaves them
            program->kiosk.unload();
        });
        // The key press returns only after the nested action has unloaded the shop, so the lines
        // below already see the resumed game.
        taste(f, Taste::Enter);
        EXPECT_TRUE(kioskGezeigt);
        EXPECT_EQ(f.Punkteanzeige.Caption(), "Punkte: 4");
        EXPECT_EQ(timer(), vorher);
        schlaege(1);
        // The bomb falls 320 per beat and goes on from the height it had when the shop opened.
        EXPECT_EQ(f.Bombe.Top(), bombe + 320);
    });
}

TEST_F(FeldTest, TimerAnhaltenUndFortsetzenStelltJedenZustandWiederHer) {
    // Each case brings a game into one state and names the timers that must run there, both before
    // the halt and after the resume.
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        Laufend erwartet;
    } faelle[] = {
        {"Level 1", [] {}, {.Uhr = true, .Timer1 = true}},
        {"Pause", [this] { bisZurPause(); }, {}},
        {"Kanone wartet", [this] { levelZwei(); }, {.Kanone = true, .Uhr = true, .Timer1 = true}},
        {"Bombe fliegt", [this] { levelZwei(); bombeWerfen(0.2f, 0.2f); }, {.Bomber = true, .Uhr = true, .Timer1 = true}},
        {"Explosion und Kanone wartet",
         [this] {
             levelZwei();
             bombeWerfen(0.2f, 0.2f);
             Form1& f = feld();
             f.Bombe.Left = 20000;  // over the bar, away from the monster
             // 320 is one beat of the bomb's fall, so the following beat brings its top to 1095
             // above the bar. There it explodes: Bomber goes off, ExE comes on and the cannon
             // waits again.
             f.Bombe.Top = f.Balken.Top() - 1095 - 320;
             schlaege(1);
         },
         {.Kanone = true, .ExE = true, .Uhr = true, .Timer1 = true}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        spielen([&] {
            fall.vorbereiten();
            // Confirms that the preparation reached its state; otherwise the comparison after the
            // resume would prove nothing.
            ASSERT_EQ(timer(), fall.erwartet);
            // The resume must keep the cannon's interval. Drawing a new one would leave the timers
            // looking right but shift the next shot.
            const int kanone = feld().Kanone.Interval;
            feld().TimerAnhalten();
            EXPECT_EQ(timer(), Laufend{});
            feld().TimerFortsetzen();
            EXPECT_EQ(timer(), fall.erwartet);
            EXPECT_EQ(feld().Kanone.Interval(), kanone);
        });
    }
}
