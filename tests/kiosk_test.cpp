// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Kringlo-Kiosk, opened over a loaded playing field as in a game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/testumgebung.h"
#include "qt/eventloop.h"

namespace {

// The three refusal texts are compared whole, including the leading blank.
const std::string ZuWenigPunkte = " Sie haben nicht genügend Punkte um soviel Holz zu Kaufen! Tut mir leid!";
const std::string ZuWenigBalken = " Soviel Balken haben Sie gar nicht, um ihn zu verkaufen! Tut mir leid!";
const std::string KontoVoll = " Soviele Punkte passen nicht auf Ihr Punktekonto! Tut mir leid!";

// The shop is played inside callbacks: the key press that opens it returns only after it has
// closed. Code for the open shop therefore has to be registered before that key press, and checks
// on the field come after it.
class KioskTest : public SpielTest {
protected:
    // On a beat, so that a timer switched on now ticks on each of the next beats.
    KioskTest() {
        double seitSchlag = std::fmod(zeit().jetzt(), tk::EventLoop::Taktdauer);
        // Advances by the rest of the current beat. Exactly on a beat the remainder is 0, and the
        // clock must not move a whole beat further.
        if (seitSchlag > 0) zeit().advance(tk::EventLoop::Taktdauer - seitSchlag);
    }

    Kiosk& kiosk() { return program->kiosk; }
    Form1& feld() { return program->form1; }

    // Start page, field and shop as in a game; `imKiosk` plays the shop with `punkte` on the field,
    // `danach` runs on the field once the shop has closed.
    void einkaufen(int16_t punkte, std::function<void()> imKiosk, std::function<void()> danach = {}) {
        // Registered before the game starts, because the Enter below opens the shop and runs this
        // callback before it returns.
        zeit().wenn(kiosk(), std::move(imKiosk));
        spielStarten([this, punkte, danach] {
            // The points are set right before the shop opens, so that nothing earned or lost
            // earlier changes the balance it starts with.
            feld().Punkte = punkte;
            taste(feld(), tk::Taste::Enter);  // as in a game: the field stands still meanwhile
            if (danach) danach();
        });
    }

    void klicks(int angebot, int wieOft) {
        // A failed ASSERT leaves only this helper, not the test that called it, which goes on with
        // fewer clicks.
        for (int n = 0; n < wieOft; ++n) ASSERT_TRUE(klick(kiosk().Balken[angebot]));
    }

    // Runs beat by beat until the shop has closed itself; gives the cart's ticks.
    int fahrtZuEnde() {
        int ticks = 0;
        float links = kiosk().Wagen.Left;
        // The limit of 200 beats turns a cart that never arrives into a failed test instead of an
        // endless loop.
        for (int schlag = 0; schlag < 200 && kiosk().geladen(); ++schlag) {
            zeit().advance(tk::EventLoop::Taktdauer);
            // The beat that closes the shop is a tick too, but there is no position left to
            // compare, so it is added here. A result of 49 means 48 observed moves and the closing
            // one.
            if (!kiosk().geladen()) return ticks + 1;
            // Beats without a move are not counted, and each move must be exactly 300, so a double
            // step in one beat fails as well.
            if (kiosk().Wagen.Left != links) {
                EXPECT_EQ(kiosk().Wagen.Left - links, 300.0f);
                links = kiosk().Wagen.Left;
                ++ticks;
            }
        }
        ADD_FAILURE() << "the shop did not close";
        return ticks;
    }

    // Ticks of the cart within `schlaege` beats; the shop stays open.
    int fahren(int schlaege) {
        float vorher = kiosk().Wagen.Left;
        zeit().advance(schlaege * tk::EventLoop::Taktdauer);
        EXPECT_TRUE(kiosk().geladen());
        // The count comes from the distance alone: 6000 units are 20 ticks, and 0 means that the
        // timer is off.
        return static_cast<int>((kiosk().Wagen.Left - vorher) / 300);
    }

    std::vector<std::string> zaehlungen() {
        std::vector<std::string> texte;
        for (int i = 0; i < 5; ++i) texte.push_back(kiosk().Einkaufszettel[i].Text());
        return texte;
    }
};

// One basket with its expected outcome. The caption and the outcome are separate, since the
// remaining points are shown even for a basket that the purchase then refuses.
struct Korb {
    const char* name;
    int16_t punkte;
    std::function<void(Kiosk&)> fuellen;
    const char* uebrig;    // caption after filling
    // Signed: a negative sum gives points back and shortens the bar. For refused baskets the test
    // does not apply it to the field.
    int summe;             // what a purchase pays
    std::string meldung;   // empty: the purchase goes through
};

// A free function, because the table of baskets is built outside the fixture. The rows cost 50,
// 25, 10, 5 and 2 points, so three clicks on row 3 and one on row 0 make 65.
void klicke(Kiosk& k, int angebot, int wieOft) {
    for (int n = 0; n < wieOft; ++n) klick(k.Balken[angebot]);
}

// The player empties a count box and types into it.
void schreiben(Kiosk& k, int zeile, const std::string& text) {
    // The box starts with "0" and accepts two characters, so without emptying it the old zero
    // would use up one of them.
    k.Einkaufszettel[zeile].Text = "";
    tippen(k.Einkaufszettel[zeile], text);
}

// Half a beam at 5 points costs 2.5, which is rounded to the even 2 and leaves 98 of 100. The last
// case is refused although it costs nothing: 32767 + 2 = 32769 no longer fits the 16 bits of the
// points.
const std::vector<Korb> koerbe = {
    {"3 x 5 und 1 x 50", 100, [](Kiosk& k) { klicke(k, 3, 3); klicke(k, 0, 1); }, "Übrig: 35", 65, ""},
    {"genau die Punkte", 65, [](Kiosk& k) { klicke(k, 3, 3); klicke(k, 0, 1); }, "Übrig: 0", 65, ""},
    {"ein Punkt zu viel", 64, [](Kiosk& k) { klicke(k, 3, 3); klicke(k, 0, 1); }, "Übrig: -1", 65, ZuWenigPunkte},
    {"7 und ein Buchstabe zählt 7", 100, [](Kiosk& k) { schreiben(k, 2, "7x"); }, "Übrig: 30", 70, ""},
    {"leer zählt 0", 100, [](Kiosk& k) { klicke(k, 1, 2); schreiben(k, 1, ""); }, "Übrig: 100", 0, ""},
    {"nur ein Buchstabe zählt 0", 100, [](Kiosk& k) { schreiben(k, 4, "x"); }, "Übrig: 100", 0, ""},
    {"nur ein Vorzeichen zählt 0", 100, [](Kiosk& k) { schreiben(k, 4, "-"); }, "Übrig: 100", 0, ""},
    {"Leerzeichen zählen nicht", 100, [](Kiosk& k) { schreiben(k, 3, " 4"); }, "Übrig: 80", 20, ""},
    {"ein halber Balken wird gerade gerundet", 100, [](Kiosk& k) { schreiben(k, 3, ".5"); }, "Übrig: 98", 2, ""},
    // 600 x 50 + 99 x 25 = 32475; 99 x 10 more leaves the range and is skipped, 1 x 5 still counts.
    {"eine Zeile über 32767 wird übersprungen", 32767,
     [](Kiosk& k) {
         // 600 can only be reached by clicks here, because typing ends after two characters.
         klicke(k, 0, 600);
         schreiben(k, 1, "99");
         schreiben(k, 2, "99");
         klicke(k, 3, 1);
     },
     "Übrig: 287", 32480, ""},
    {"mehr als 163 Punkte genau bezahlt", 300, [](Kiosk& k) { klicke(k, 0, 5); }, "Übrig: 50", 250, ""},
    {"1e9 Stück sprengen ihre Zeile", 100,
     [](Kiosk& k) {
         // Set directly, since typing would stop after "1e". The row would cost 50 thousand
         // million points and is skipped, while the 2 points of the other row still count.
         k.Einkaufszettel[0].Text = "1e9";
         klicke(k, 4, 1);
     },
     "Übrig: 98", 2, ""},
    {"ein negativer Korb gibt Punkte zurück", 100, [](Kiosk& k) { schreiben(k, 3, "-5"); }, "Übrig: 125", -25, ""},
    {"negativer Korb länger als der Balken", 100,
     [](Kiosk& k) {
         // All five prices add up to 92, so nine negative beams in each row make -828. At 200
         // units a point the bar would have to lose 165600, more than it has, and the sale is
         // refused.
         for (int i = 0; i < 5; ++i) schreiben(k, i, "-9");
     },
     "Übrig: 928", -828, ZuWenigBalken},
    {"Punkte über 32767", 32767, [](Kiosk& k) { schreiben(k, 4, "-1"); }, "Übrig: 32769", -2, KontoVoll},
};

}  // namespace

TEST_F(KioskTest, KorbRechnetUndKaufen) {
    for (const Korb& korb : koerbe) {
        SCOPED_TRACE(korb.name);
        float breite = 0, links = 0;
        bool gezeigt = false;
        // The list of messages outlives the shop, so a refusal from the previous basket would
        // otherwise be counted for this one.
        zeit().meldungen().clear();
        einkaufen(
            korb.punkte,
            [&] {
                // Bar size and position are taken before the basket is filled, for comparison once
                // the shop has closed.
                breite = feld().Balken.Width;
                links = feld().Balken.Left;
                korb.fuellen(kiosk());
                EXPECT_EQ(kiosk().Übrig.Caption(), korb.uebrig);
                ASSERT_TRUE(klick(kiosk().Kaufen));
                // Set only after the click on "Kaufen!" has succeeded, and checked below. If the
                // shop never opened, none of the checks in this callback would run and the case
                // would pass unnoticed.
                gezeigt = true;
                if (korb.meldung.empty()) {
                    EXPECT_TRUE(zeit().meldungen().empty());
                    EXPECT_EQ(fahrtZuEnde(), 49);
                } else {
                    // ASSERT, because the next lines read element 0.
                    ASSERT_EQ(zeit().meldungen().size(), 1u);
                    EXPECT_EQ(zeit().meldungen()[0].prompt, korb.meldung);
                    EXPECT_EQ(zeit().meldungen()[0].titel, "Sorry!");
                    // 100 beats are about twice a full drive-off, so a cart started by mistake
                    // would have closed the shop by then.
                    EXPECT_EQ(fahren(100), 0);  // refused: the cart stays
                    // A refused purchase leaves the shop open, and the checks on the field run
                    // only after it has closed.
                    schliessen(kiosk());
                }
            },
            [&] {
                bool gekauft = korb.meldung.empty();
                // Each point is worth 200 units of width and moves the left edge by 100, so the
                // bar grows evenly on both sides. 65 points make it 13000 wider and move its edge
                // 6500 to the left; -25 points make it 5000 narrower and move the edge 2500 to the
                // right.
                EXPECT_EQ(feld().Balken.Width(), breite + (gekauft ? korb.summe * 200.0f : 0));
                EXPECT_EQ(feld().Balken.Left(), links - (gekauft ? korb.summe * 100.0f : 0));
                EXPECT_EQ(feld().Punkte, gekauft ? korb.punkte - korb.summe : korb.punkte);
            });
        EXPECT_TRUE(gezeigt);
    }
}

TEST_F(KioskTest, ZaehlungenUndRestBeimOeffnen) {
    einkaufen(42, [&] {
        EXPECT_EQ(kiosk().Punktekonto.Caption(), "Punkte: 42");
        EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: 42");
        EXPECT_EQ(zaehlungen(), (std::vector<std::string>(5, "0")));
        klicks(3, 3);
        klicks(0, 1);
        EXPECT_EQ(zaehlungen(), (std::vector<std::string>{"1", "0", "0", "3", "0"}));
        // 42 points minus 3 x 5 and 1 x 50. The remainder may fall below zero while choosing; only
        // the purchase refuses.
        EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: -23");
        tippen(kiosk().Einkaufszettel[2], "123");  // two typed characters at most
        // The "0" already in the box takes the first of the two places, "1" the second, and the
        // rest is dropped.
        EXPECT_EQ(kiosk().Einkaufszettel[2].Text(), "01");
        klicks(2, 1);
        // A click reads the text as a number and writes it back plain, so "01" becomes 2 and not
        // "02".
        EXPECT_EQ(kiosk().Einkaufszettel[2].Text(), "2");
        ASSERT_TRUE(klick(kiosk().Zurücksetzen));
        EXPECT_EQ(zaehlungen(), (std::vector<std::string>(5, "0")));
        EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: 42");
        schliessen(kiosk());
    });
}

TEST_F(KioskTest, KlicksZaehlenUeber99UndMachenAusJedemTextEineZahl) {
    einkaufen(0, [&] {
        schreiben(kiosk(), 4, "98");
        klicks(4, 3);
        // The limit of two characters applies to typing only, so clicks carry 98 on to 101.
        EXPECT_EQ(kiosk().Einkaufszettel[4].Text(), "101");
        schreiben(kiosk(), 1, "-3");
        klicks(1, 1);
        EXPECT_EQ(kiosk().Einkaufszettel[1].Text(), "-2");
        schreiben(kiosk(), 2, "x");
        klicks(2, 1);
        // Text that is no number counts as 0, so the first click makes it 1.
        EXPECT_EQ(kiosk().Einkaufszettel[2].Text(), "1");
        kiosk().Einkaufszettel[0].Text = "1e9";
        klicks(0, 1);
        // The new count is written out in digits, not in the exponent form that was entered.
        EXPECT_EQ(kiosk().Einkaufszettel[0].Text(), "1000000001");
        kiosk().Einkaufszettel[0].Text = "1e999";  // infinitely many: that row is skipped
        EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: -162");  // 101 x 2 - 2 x 25 + 1 x 10
        schliessen(kiosk());
    });
}

// A click into a count box takes the basket out of the purchase until the next recount, although
// the caption and the other counts still show it. "Kaufen!" then has nothing to charge: no points
// are taken, no message comes, and the cart drives off as after any accepted purchase.
TEST_F(KioskTest, HineinklickenUndKaufenKauftNichtsUndFaehrtLos) {
    float breite = 0;
    einkaufen(
        100,
        [&] {
            breite = feld().Balken.Width;
            klicks(3, 3);
            EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: 85");
            ASSERT_TRUE(klick(kiosk().Einkaufszettel[0]));
            EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: 85");  // keeps its value until the next recount
            EXPECT_EQ(kiosk().Einkaufszettel[3].Text(), "3");
            ASSERT_TRUE(klick(kiosk().Kaufen));
            EXPECT_TRUE(zeit().meldungen().empty());
            EXPECT_EQ(feld().Punkte, 100);
            EXPECT_EQ(feld().Balken.Width(), breite);
            EXPECT_EQ(fahrtZuEnde(), 49);
        },
        [&] {
            EXPECT_EQ(feld().Punkte, 100);
            EXPECT_EQ(feld().Balken.Width(), breite);
        });
}

TEST_F(KioskTest, ZweimalKaufenWaehrendDerAbfahrt) {
    float breite = 0, links = 0;
    einkaufen(
        60,
        [&] {
            breite = feld().Balken.Width;
            links = feld().Balken.Left;
            klicks(1, 1);
            ASSERT_TRUE(klick(kiosk().Kaufen));
            EXPECT_EQ(feld().Punkte, 35);
            EXPECT_EQ(fahren(20), 20);
            // The basket is not emptied by a purchase, so the same 25 points are charged again:
            // 60, then 35, then 10.
            ASSERT_TRUE(klick(kiosk().Kaufen));  // the same basket again, the count starts anew
            EXPECT_EQ(feld().Punkte, 10);
            // Two purchases of 25 points are 50 points, hence 50 x 200 wider and 50 x 100 further
            // left.
            EXPECT_EQ(feld().Balken.Width(), breite + 10000);
            EXPECT_EQ(feld().Balken.Left(), links - 5000);
            int nachZweitem = fahren(10), unterDerMeldung = 0;
            // Has to be registered before the click, because the click returns only after the
            // message has been answered.
            zeit().beiMeldung([&] {
                unterDerMeldung = fahren(5);  // the cart drives on while the player reads
                zeit().ok();
            });
            ASSERT_TRUE(klick(kiosk().Kaufen));  // 10 points no longer suffice
            ASSERT_EQ(zeit().meldungen().size(), 1u);
            EXPECT_EQ(zeit().meldungen()[0].prompt, ZuWenigPunkte);
            EXPECT_EQ(unterDerMeldung, 5);
            // The ticks are counted from the second purchase: 10 before the message, 5 under it
            // and 34 after it. Had the refused purchase started the count anew, the sum would be
            // larger.
            EXPECT_EQ(nachZweitem + unterDerMeldung + fahrtZuEnde(), 49);  // the refused purchase did not restart it
        },
        [&] { EXPECT_EQ(feld().Punkte, 10); });
}

TEST_F(KioskTest, TschuessFaehrtOhneKaufLosUndDasSchliessfeldSchliesstSofort) {
    float breite = 0;
    einkaufen(
        100,
        [&] {
            breite = feld().Balken.Width;
            klicks(0, 1);
            // The beam in the basket is not paid for: points and width are compared on the field
            // afterwards.
            ASSERT_TRUE(klick(kiosk().Tschüss));
            EXPECT_EQ(fahrtZuEnde(), 49);
        },
        [&] {
            EXPECT_EQ(feld().Punkte, 100);
            EXPECT_EQ(feld().Balken.Width(), breite);
            // The second visit needs its own callback, set before the Enter that opens the shop.
            zeit().wenn(kiosk(), [&] {
                klicks(0, 1);
                schliessen(kiosk());
                // Here no beat passes between closing and this check, unlike the 49 ticks after
                // "Tschüss!".
                EXPECT_FALSE(kiosk().geladen());
            });
            taste(feld(), tk::Taste::Enter);
            EXPECT_EQ(feld().Punkte, 100);
            EXPECT_EQ(feld().Balken.Width(), breite);
        });
}

TEST_F(KioskTest, JedesOeffnenBeginntFrisch) {
    einkaufen(
        100,
        [&] {
            klicks(2, 4);
            ASSERT_TRUE(klick(kiosk().Kaufen));
            fahrtZuEnde();
        },
        [&] {
            zeit().wenn(kiosk(), [&] {
                // Four beams at 10 points were paid in the first visit, so 60 of 100 are left and
                // the new visit must start from them.
                EXPECT_EQ(kiosk().Punktekonto.Caption(), "Punkte: 60");
                EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: 60");
                EXPECT_EQ(zaehlungen(), (std::vector<std::string>(5, "0")));
                EXPECT_EQ(kiosk().Wagen.Left(), 2880.0f);
                // 50 beats are more than a whole drive-off, so a timer still running from the
                // first visit would move the cart or close the shop.
                EXPECT_EQ(fahren(50), 0);  // the cart waits again
                schliessen(kiosk());
            });
            taste(feld(), tk::Taste::Enter);
        });
}

TEST_F(KioskTest, EnterUndLeertasteKaufenBeimOeffnenEinenFuenfzigerBalken) {
    einkaufen(100, [&] {
        // The first beam button has the focus on opening, so both keys act as clicks on it, and
        // two beams use up exactly 100 points.
        EXPECT_EQ(fokus(kiosk()), &kiosk().Balken[0]);
        taste(kiosk(), tk::Taste::Enter);
        EXPECT_EQ(kiosk().Einkaufszettel[0].Text(), "1");
        taste(kiosk(), tk::Taste::Leertaste);
        EXPECT_EQ(kiosk().Einkaufszettel[0].Text(), "2");
        EXPECT_EQ(kiosk().Übrig.Caption(), "Übrig: 0");
        schliessen(kiosk());
    });
}

TEST_F(KioskTest, DerWagenIstZuSehenUndFaehrtDavon) {
    zeit().setzeFlaeche(800, 600);
    einkaufen(0, [&] {
        // The top edge of the cart's red box: Wagen at 2880, 5520 and the box 720, 480 inside it.
        int x = (2880 + 720 + 2535 / 2) / 15, y = (5520 + 480) / 15;
        EXPECT_EQ(pixel(kiosk(), x, y), 0xFF0000u);
        // Three pixels higher lies the background, so the two checks together pin down the top
        // edge and not just some point within the box.
        EXPECT_EQ(pixel(kiosk(), x, y - 3), 0x0000FFu);
        ASSERT_TRUE(klick(kiosk().Tschüss));
        EXPECT_EQ(fahren(1), 1);
        // One tick of 300 units is 20 pixels at 15 units each, so the same spot of the box is now
        // 20 pixels further right.
        EXPECT_EQ(pixel(kiosk(), x + 20, y), 0xFF0000u);
        EXPECT_EQ(pixel(kiosk(), 180, 12), 0x0000C0u);  // Punktekonto, right of its caption
        schliessen(kiosk());
    });
}

TEST_F(KioskTest, DasSpielStehtImKioskStillUndGehtDanachMitDerBombeWeiter) {
    // What must not change while the shop is open: the place of the bomb, the heights of the eight
    // kringlos and the seconds left.
    struct Stand {
        float bombeLinks, bombeOben;
        std::vector<float> kringlos;
        int16_t sekunden;
    };
    auto stand = [&] {
        Stand s{feld().Bombe.Left, feld().Bombe.Top, {}, feld().Zeit};
        for (int i = 0; i < 8; ++i) s.kringlos.push_back(feld().kringlo[i].Top);
        return s;
    };
    auto gleich = [](const Stand& a, const Stand& b) {
        EXPECT_EQ(a.bombeLinks, b.bombeLinks);
        EXPECT_EQ(a.bombeOben, b.bombeOben);
        EXPECT_EQ(a.kringlos, b.kringlos);
        EXPECT_EQ(a.sekunden, b.sekunden);
    };
    // Captured by reference and filled only just before the shop opens. The callback below is
    // registered earlier but reads it later.
    Stand vorher{};
    float breite = 0;
    zeit().wenn(kiosk(), [&] {
        for (tk::Timer* t : {&feld().Bomber, &feld().Kanone, &feld().ExE, &feld().Uhr, &feld().Timer1})
            EXPECT_FALSE(t->Enabled);
        // Three seconds would show any movement, and the clock has to run here, since the cart
        // needs it too.
        zeit().advance(3000);
        gleich(stand(), vorher);
        klicks(0, 1);
        ASSERT_TRUE(klick(kiosk().Kaufen));
        EXPECT_EQ(fahrtZuEnde(), 49);
    });
    spielStarten([&] {
        // One second left, so that the level ends at once instead of being played through.
        feld().Zeit = 1;
        zeit().advance(1000);  // level 1 runs out: the pause
        ASSERT_TRUE(feld().Pausenanzeige.Visible);
        // If the shop did open here, the callback would compare the field with the still empty
        // snapshot, whose list of kringlos has no entries, and fail.
        taste(feld(), tk::Taste::Enter);  // no shop during the pause
        taste(feld(), tk::Taste::Leertaste);
        // Waits for the bomb for a limited number of beats; the ASSERT after the loop tells a bomb
        // in flight from a wait that ran out.
        for (int schlag = 0; schlag < 6 * 64 && !feld().Bomber.Enabled; ++schlag)
            zeit().advance(tk::EventLoop::Taktdauer);
        ASSERT_TRUE(feld().Bomber.Enabled);  // a bomb in flight
        zeit().advance(3 * tk::EventLoop::Taktdauer);
        ASSERT_TRUE(feld().Bombe.Visible);
        feld().Punkte = 100;
        breite = feld().Balken.Width;
        vorher = stand();
        taste(feld(), tk::Taste::Enter);
        // No beat has passed since the shop closed, so the field must be exactly as it was before
        // Enter.
        gleich(stand(), vorher);
        EXPECT_EQ(feld().Punkteanzeige.Caption(), "Punkte: 50");
        EXPECT_EQ(feld().Balken.Width(), breite + 10000);
        EXPECT_TRUE(feld().Bomber.Enabled);
        EXPECT_TRUE(feld().Timer1.Enabled);
        EXPECT_TRUE(feld().Uhr.Enabled);
        // Coming back must not simply switch on all five timers: with the bomb in flight this one
        // is expected to be off.
        EXPECT_FALSE(feld().Kanone.Enabled);
        zeit().advance(tk::EventLoop::Taktdauer);
        // A single beat moves the bomb by one step of 320, so it goes on from its old place and
        // neither starts again nor catches up on the time in the shop.
        EXPECT_EQ(feld().Bombe.Top(), vorher.bombeOben + 320);  // on from where it stood
        EXPECT_NE(feld().kringlo[0].Top(), vorher.kringlos[0]);
    });
}

// "Sorry!" while the cart drives off: the box stays up until OK, the shop
// unloads under it, and the game goes on.
TEST_F(KioskTest, DieMeldungBleibtWaehrendDerWagenDavonfaehrtUndDasSpielGehtWeiter) {
    // Two ways to get a refusal while the cart is already moving: once started by "Tschüss!" and
    // once by a purchase that went through.
    struct Weg {
        const char* name;
        int16_t punkte;
        std::function<void()> spielen;  // ends in the "Sorry!" box
        int16_t punkteDanach;
        // Growth of the bar in units: the double click pays 15 points once, 15 x 200 = 3000.
        float breiter;
    } wege[] = {
        {"\"Tschüss!\", dann gleich \"Kaufen!\"", 0,
         [this] {
             klicks(0, 1);
             ASSERT_TRUE(klick(kiosk().Tschüss));
             ASSERT_TRUE(klick(kiosk().Kaufen));
         },
         0, 0},
        {"Doppelklick auf \"Kaufen!\"", 20,
         [this] {
             klicks(2, 1);
             klicks(3, 1);
             ASSERT_TRUE(klick(kiosk().Kaufen));  // pays 15 and drives off
             ASSERT_TRUE(klick(kiosk().Kaufen));  // 5 left: "Sorry!"
         },
         5, 3000},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        zeit().meldungen().clear();
        float breite = 0;
        bool unterDerMeldungWeg = false;
        zeit().beiMeldung([&] {
            EXPECT_FALSE(vorne(kiosk()));  // the box is in front
            // 100 beats are enough for the 49 ticks of the drive-off; the limit keeps the test
            // from hanging if the shop stays.
            for (int schlag = 0; schlag < 100 && kiosk().geladen(); ++schlag) zeit().advance(tk::EventLoop::Taktdauer);
            unterDerMeldungWeg = !kiosk().geladen();
            // With the shop gone the field could come to the front, but it must wait until the
            // message has been answered.
            EXPECT_FALSE(vorne(feld()));  // still the box
            zeit().ok();
        });
        einkaufen(
            weg.punkte,
            [&] {
                breite = feld().Balken.Width;
                weg.spielen();
                // The last click returns only after the message was answered, and by then the shop
                // has already unloaded beneath it.
                EXPECT_FALSE(kiosk().geladen());
            },
            [&] {
                EXPECT_TRUE(vorne(feld()));
                EXPECT_EQ(feld().Punkte, weg.punkteDanach);
                EXPECT_EQ(feld().Punkteanzeige.Caption(), "Punkte: " + std::to_string(weg.punkteDanach));
                EXPECT_EQ(feld().Balken.Width(), breite + weg.breiter);
                EXPECT_TRUE(feld().Timer1.Enabled());  // the game runs on
            });
        ASSERT_EQ(zeit().meldungen().size(), 1u);
        EXPECT_EQ(zeit().meldungen()[0].titel, "Sorry!");
        // Kept in a flag and checked out here, so that the case also fails if the callback for the
        // message never ran.
        EXPECT_TRUE(unterDerMeldungWeg) << "the shop did not unload while the box was open";
    }
}

// Enter held on "Kaufen!" after a purchase: each repeat shows "Sorry!", which
// the next repeat answers, until the shop has driven off under one of them.
TEST_F(KioskTest, GehaltenesEnterAufKaufen) {
    // A constexpr value can be used in the lambda below without capturing it; as an ordinary
    // variable it would need a capture.
    constexpr double Wiederholung = 1000.0 / 30;  // the keyboard's repeat rate
    constexpr int Wiederholungen = 100;             // longer than the drive-off
    // Each box uses up one callback, so one more than the number of repeats is queued and no box
    // is left without an answer.
    for (int i = 0; i <= Wiederholungen; ++i)
        zeit().beiMeldung([] {
            // Time passes while the box is open, and during it the cart drives on. That is how the
            // shop can unload under one of the boxes.
            zeit().advance(Wiederholung);
            zeit().ok();  // the next repeat lands on the box
        });
    float breite = 0;
    einkaufen(
        20,
        [&] {
            breite = feld().Balken.Width;
            klicks(2, 1);
            klicks(3, 1);
            ASSERT_TRUE(klick(kiosk().Kaufen));  // pays 15; "Kaufen!" has the focus
            halten(kiosk(), tk::Taste::Enter, Wiederholungen);
            // The repeats go on after the shop has gone and must neither open it again nor buy
            // anything more.
            EXPECT_FALSE(kiosk().geladen());
        },
        [&] {
            EXPECT_TRUE(vorne(feld()));
            // 20 - 15 = 5: of all the purchases tried, only the first was paid.
            EXPECT_EQ(feld().Punkte, 5);
            EXPECT_EQ(feld().Balken.Width(), breite + 3000);
        });
    // At least two boxes show that the repeats really met the refusal again; fewer than the number
    // of repeats shows that they stopped once the shop was gone.
    EXPECT_GE(zeit().meldungen().size(), 2u);
    EXPECT_LT(zeit().meldungen().size(), static_cast<size_t>(Wiederholungen));
    for (const auto& m : zeit().meldungen()) EXPECT_EQ(m.titel, "Sorry!");
    zeit().liegenLassen();  // a box for every repeat was queued; only those before the drive-off ended come
}
