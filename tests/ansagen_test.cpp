// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says during a game: what a sighted player looks at as
// it happens, and nothing on the other beats.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/spielfeld.h"
#include "tests/zuhoerer.h"

namespace Taste = tk::Taste;

namespace {
const std::string Pause = "Geschafft! Für den Nächsten Level einfach die Leertaste drücken!";
const std::string PauseMitPunkten = Pause + " Punkte: 37.";
const std::string LevelZwei = "Level 2 beginnt, 60 Sekunden.";
}  // namespace

TEST_F(FeldTest, EinSpielSagtWasEinSehenderSpielerSiehtWennEsGeschieht) {
    // One game per case: spielzug is run on the open field, and gesagt lists the announcements it
    // must cause, in order and with none left over. An empty list demands silence.
    struct Fall {
        const char* name;
        std::function<void()> spielzug;
        std::vector<std::string> gesagt;  // after the start, all on the field
    };
    // A brown kringlo caught with the bar `breite` wide.
    auto braunGefangen = [&](float breite) {
        Form1& f = feld();
        f.Balken.Width = breite;
        // Half the surplus width goes to each side, so the bar is centred on the monster at
        // whatever width the case asks for.
        f.Balken.Left = f.Monster.Left() - (breite - f.Monster.Width()) / 2;
        vorDasMonster(f, 0);
        schlaege(1);
    };
    // The bar widths fit a loss of 400 for each brown kringlo and a game lost at 1500 or less.
    // From 2301 a catch leaves 1901 and one more 1501, so one is still borne; from 2300 it leaves
    // 1900, and the next would reach 1500. The warning starts at three left: 3600 leaves 3200,
    // enough for four, and nothing is said.
    const std::vector<Fall> faelle = {
        {"ein ganzer Level 1 ohne Fang", [&] { zeit().advance(60000); },
         {"Noch 10 Sekunden", "Noch 5 Sekunden", "4", "3", "2", "1", PauseMitPunkten}},
        {"die Taste S mitten im Level",
         [&] {
             // 18 of the 60 seconds pass, which gives the 42 in the answer and stays clear of the
             // countdown that starts at 10.
             zeit().advance(18000);
             taste(feld(), Taste::S);
         },
         {"Punkte: 37, Zeit: 42 Sekunden, Level 1. Der Balken hält noch 68 braune Kringlos aus."}},
        {"die Taste S am kurzen Balken",
         [&] {
             feld().Balken.Width = 1900;
             taste(feld(), Taste::S);
         },
         {"Punkte: 37, Zeit: 60 Sekunden, Level 1. Der nächste braune Kringlo ist Game Over!"}},
        {"die Taste S in der Pause",
         [&] {
             // Reaching the pause is itself announced, so that text comes first in the expected
             // list. S then answers with the state and adds the prompt without its score, which
             // the state has already given.
             bisZurPause();
             taste(feld(), Taste::S);
         },
         {PauseMitPunkten, "Punkte: 37, Zeit: 0 Sekunden, Level 1. Der Balken hält noch 68 braune Kringlos aus. " + Pause}},
        {"die Leertaste in der Pause",
         [&] {
             bisZurPause();
             taste(feld(), Taste::Leertaste);
             zeit().advance(1000 - Takt);  // the cannon waits; nothing to say
         },
         {PauseMitPunkten, LevelZwei}},
        {"ein brauner Kringlo am ganzen Balken", [&] { braunGefangen(28760); }, {}},
        {"ein brauner Kringlo, vier gehen noch", [&] { braunGefangen(3600); }, {}},
        {"ein brauner Kringlo, drei gehen noch", [&] { braunGefangen(3200); },
         {"Balken kürzer! Er hält noch 3 braune Kringlos aus."}},
        {"ein brauner Kringlo, zwei gehen noch", [&] { braunGefangen(2702); },
         {"Balken kürzer! Er hält noch 2 braune Kringlos aus."}},
        {"ein brauner Kringlo, einer geht noch", [&] { braunGefangen(2301); },
         {"Balken kürzer! Er hält noch einen braunen Kringlo aus."}},
        {"ein brauner Kringlo, der nächste verliert", [&] { braunGefangen(2300); },
         {"Balken kürzer! Der nächste braune Kringlo ist Game Over!"}},
        {"der vorletzte und gleich danach der letzte braune Kringlo",
         [&] {
             // Waits for the screen that the second catch opens; the first one only warns. It must
             // be registered before that beat, because the screen opens during it.
             zeit().wenn(program->gameOver, [&] { EXPECT_TRUE(klick(program->gameOver.Ende)); });
             braunGefangen(2300);
             braunGefangen(1900);
         },
         {"Balken kürzer! Der nächste braune Kringlo ist Game Over!",
          "Game Over! Der Balken ist kürzer als das Monster. Punkte: 37."}},
        {"ein brauner Kringlo am zu kurzen Balken",
         [&] {
             zeit().wenn(program->gameOver, [&] { EXPECT_TRUE(klick(program->gameOver.Ende)); });
             braunGefangen(1900);
         },
         {"Game Over! Der Balken ist kürzer als das Monster. Punkte: 37."}},
        {"die Bombe auf dem Monster",
         [&] {
             Form1& f = feld();
             levelZwei();
             bombeWerfen(0.1f, 0.3f);
             // One step short of the monster: the single beat below carries the bomb onto it.
             f.Bombe.Left = f.Monster.Left() - f.BombeSchritt;
             f.Bombe.Top = f.Monster.Top() - 1095 - 320;
             zeit().wenn(program->gameOver, [&] { EXPECT_TRUE(klick(program->gameOver.Ende)); });
             schlaege(1);
         },
         {PauseMitPunkten, LevelZwei, "Game Over! Die Bombe hat das Monster getroffen. Punkte: 37."}},
        {"das Ende von Level 2",
         [&] {
             levelZwei();
             // Cutting the clock to one second skips the countdown, so no "Noch 10 Sekunden" turns
             // up among the expected texts.
             feld().Zeit = 1;
             zeit().wenn(program->gewonnen, [&] { EXPECT_TRUE(klick(program->gewonnen.zurück)); });
             zeit().advance(1000);
         },
         {PauseMitPunkten, LevelZwei, "Gewonnen! Punkte: 37."}},
        {"der Kiosk",
         [&] {
             zeit().wenn(program->kiosk, [&] { program->kiosk.unload(); });
             taste(feld(), Taste::Enter);
         },
         {"Punkte: 37"}},
        {"Escape", [&] { taste(feld(), Taste::Escape); }, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Made before the game starts, since the first announcement comes on the start page; a new
        // one for each case keeps texts from running over into the next.
        Zuhoerer zuhoerer;
        spielen([&] {
            // Said on the start page, before the field shows: a screen reader
            // says a window as it comes, which would cut it short.
            Zuhoerer::Gehoert start = zuhoerer.gehoert();
            // What has been read is gone from the listener: the later reading must hold only what
            // the case caused, without this line about level 1.
            ASSERT_EQ(start.texte, std::vector<std::string>{"Level 1 beginnt, 60 Sekunden."});
            EXPECT_EQ(start.fenster, std::vector<std::string>{"Das leckerste Kringlospiel"});
            Form1& f = feld();
            f.Punkte = 37;
            for (int i = 0; i < 8; ++i) f.Tempo[i] = 0;  // nothing falls on the monster by chance
            fall.spielzug();
            // On the field, also what comes with a screen opened over it: before it.
            const Zuhoerer::Gehoert gehoert = zuhoerer.gehoert();
            EXPECT_EQ(gehoert.texte, fall.gesagt);
            // One window name for each text: two texts need "Spielfeld" twice, no text needs an
            // empty list. Even a Game Over has to be said by the field.
            EXPECT_EQ(gehoert.fenster, std::vector<std::string>(fall.gesagt.size(), "Spielfeld"));
        });
    }
}
