// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Playing on the field: a game is started from the loaded start page, as the
// player does, and the test plays it on virtual time.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "tests/testumgebung.h"
#include "qt/eventloop.h"
#include "tk/zahlen.h"

class FeldTest : public SpielTest {
protected:
    static constexpr double Takt = tk::EventLoop::Taktdauer;

    Form1& feld() { return program->form1; }

    // Plays `spiel` on a game started with `monster` chosen; it starts on a
    // beat, so from then on every beat is one fall tick.
    void spielen(std::function<void()> spiel, const std::string& monster = "monster0.svg") {
        zeit().advance(Takt - std::fmod(zeit().jetzt(), Takt));
        spielStarten(std::move(spiel), "Anna", monster);
    }

    void schlaege(int n) { zeit().advance(n * Takt); }

    // The last second of level 1 runs out.
    void bisZurPause() {
        feld().Zeit = 1;
        zeit().advance(1000);
        ASSERT_TRUE(feld().Pausenanzeige.Visible());
    }

    // Level 2 starts; the cannon then waits exactly 1000 ms for its first throw.
    void levelZwei() {
        bisZurPause();
        tk::ZufallVorgeben({0.0f});
        taste(feld(), tk::Taste::Leertaste);
        ASSERT_EQ(feld().Kanone.Interval(), 1000);
    }

    // Right after levelZwei: the cannon throws with these two draws (side, step).
    void bombeWerfen(float seite, float schritt) {
        schlaege(63);
        tk::ZufallVorgeben({seite, schritt});  // Kanone, declared before Timer1, ticks first on its beat
        schlaege(1);
        ASSERT_TRUE(feld().Bomber.Enabled());
        ASSERT_TRUE(feld().Bombe.Visible());
    }

    using Laufend = Form1::Timerschalter;
    Laufend timer() { return feld().LaufendeTimer(); }
};

// Puts kringlo i where its next fall step ends with its bottom edge `versatz`
// twips below the monster's top edge, at `links` (the monster's left edge when omitted).
inline void vorDasMonster(Form1& f, int i, float versatz = 1, float links = -1) {
    tk::Shape& k = f.kringlo[i];
    k.Left = links < 0 ? f.Monster.Left() : links;
    k.Top = f.Monster.Top() - k.Height() - f.Tempo[i] + versatz;
}

// Names the timers that run, for a failing comparison.
inline void PrintTo(const Form1::Timerschalter& t, std::ostream* os) {
    *os << "{";
    const char* trenner = "";
    for (auto [an, name] : {std::pair{t.Bomber, "Bomber"}, {t.Kanone, "Kanone"}, {t.ExE, "ExE"}, {t.Uhr, "Uhr"},
                            {t.Timer1, "Timer1"}})
        if (an) *os << std::exchange(trenner, ", ") << name;
    *os << "}";
}
