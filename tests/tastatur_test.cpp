// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen by keyboard alone: where Tab goes, what Escape does, where the
// keyboard is when a screen closes, and a monster taken without the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "qt/zugang.h"
#include "tests/testumgebung.h"

using tk::detail::Zugang;

namespace {

constexpr int Tab = 9;

class TastaturTest : public SpielTest {
protected:
    // Runs `spielzug` on `screen`, opened from the start page where it is another one.
    void auf(tk::Screen& screen, std::function<void()> spielzug) {
        if (&screen == &start()) return aufDerStartseite(spielzug);
        zeit().wenn(screen, [&screen, spielzug] {
            spielzug();
            if (screen.geladen()) screen.unload();
        });
        aufDerStartseite([&] {
            start().Spielername.Text = "Anna";  // the won screen writes it
            screen.showModal();
        });
    }

    // The name of the control with the keyboard, for messages.
    static std::string name(const tk::Control* c) {
        if (!c) return "(none)";
        const tk::Design& d = c->design();
        return !d.accessibleName.empty() ? d.accessibleName : !d.caption.empty() ? d.caption : d.picture;
    }
};

// The screen's picture of one control, as a player sees it.
QImage bild(const tk::Control& c) { return Zugang::widget(c)->grab().toImage(); }

}  // namespace

// Tab goes through every control a player can click or type into, in the order
// of the design table, from the first focus round to it again.
TEST_F(TastaturTest, TabGehtDurchJedeSeiteInDerReihenfolgeIhresEntwurfs) {
    Program& p = *program;
    struct Fall {
        const char* name;
        tk::Screen& screen;
        std::vector<tk::Control*> folge;  // the first has the focus when the screen opens
    } faelle[] = {
        {"Startseite", p.startseite,
         {&p.startseite.Highscore, &p.startseite.Ende, &p.startseite.Spielername, &p.startseite.Zeichen,
          &p.startseite.Start, &p.startseite.monsterauswahl, &p.startseite.A}},
        {"Monsterwahl", p.monsterwahl,
         {&p.monsterwahl.Abbruch, &p.monsterwahl.monster[0], &p.monsterwahl.monster[1], &p.monsterwahl.monster[2],
          &p.monsterwahl.monster[3], &p.monsterwahl.monster[4]}},
        {"Anleitung", p.anleitung, {&p.anleitung.Text1, &p.anleitung.Command1}},
        {"Kiosk", p.kiosk,
         {&p.kiosk.Balken[0], &p.kiosk.Balken[1], &p.kiosk.Balken[2], &p.kiosk.Balken[3], &p.kiosk.Balken[4],
          &p.kiosk.Einkaufszettel[0], &p.kiosk.Einkaufszettel[1], &p.kiosk.Einkaufszettel[2],
          &p.kiosk.Einkaufszettel[3], &p.kiosk.Einkaufszettel[4], &p.kiosk.Zurücksetzen, &p.kiosk.Tschüss,
          &p.kiosk.Kaufen}},
        {"Gewonnen", p.gewonnen, {&p.gewonnen.Command1, &p.gewonnen.zurück}},
        {"GameOver", p.gameOver, {&p.gameOver.Ende}},
        {"Highscoreliste", p.highscoreliste, {&p.highscoreliste.Weg_Damit}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> gesehen, erwartet;
        for (const tk::Control* c : f.folge) erwartet.push_back(name(c));
        erwartet.push_back(name(f.folge.front()));
        auf(f.screen, [&] {
            for (size_t i = 0; i <= f.folge.size(); ++i) {
                gesehen.push_back(name(fokus(f.screen)));
                tk::taste(f.screen, Tab);
            }
        });
        EXPECT_EQ(gesehen, erwartet);
    }
}

// Escape leaves every screen that has a way out, as that way does; the start
// page stays, and the field keeps its own Escape.
TEST_F(TastaturTest, EscapeVerlaesstJedeSeiteMitAusweg) {
    Program& p = *program;
    struct Fall {
        const char* name;
        tk::Screen& screen;
        std::function<void()> vorher;  // on the screen, before Escape
    } faelle[] = {
        {"Monsterwahl, a monster clicked", p.monsterwahl, [&] { ASSERT_TRUE(klick(p.monsterwahl.monster[2])); }},
        {"Anleitung, the text box has the keyboard", p.anleitung, [&] { EXPECT_TRUE(hatFokus(p.anleitung.Text1)); }},
        {"Kiosk, a count box has the keyboard", p.kiosk, [&] { tippen(p.kiosk.Einkaufszettel[1], "1"); }},
        {"Kiosk, the cart driving off", p.kiosk, [&] { ASSERT_TRUE(klick(p.kiosk.Tschüss)); }},
        {"Gewonnen", p.gewonnen, [] {}},
        {"GameOver", p.gameOver, [] {}},
        {"Highscoreliste", p.highscoreliste, [] {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool offenNachEscape = true;
        auf(f.screen, [&] {
            f.vorher();
            tk::taste(f.screen, tk::Taste::Escape);
            offenNachEscape = f.screen.geladen();  // at once: no drive-off, no beat in between
        });
        EXPECT_FALSE(offenNachEscape);
    }
    bool startseiteOffen = false;
    aufDerStartseite([&] {
        // Leaving the choice by Escape took nothing, as "Doch nicht..." does.
        EXPECT_TRUE(start().Monster.Picture().leer());
        tk::taste(start(), tk::Taste::Escape);
        startseiteOffen = start().geladen();
    });
    EXPECT_TRUE(startseiteOffen) << "Escape closed the start page";
}

// When a screen closes, the keyboard is back on the control that opened it,
// however the screen was left.
TEST_F(TastaturTest, NachDerSeiteHatDerOeffnendeKnopfWiederDieTastatur) {
    Startseite& s = start();
    struct Fall {
        const char* name;
        tk::Control& oeffner;
        int taste;  // that presses it
        tk::Screen& seite;
        std::function<void()> verlassen;
    } faelle[] = {
        {"Monsterauswahl, left by Escape", s.monsterauswahl, tk::Taste::Leertaste, program->monsterwahl,
         [&] { tk::taste(program->monsterwahl, tk::Taste::Escape); }},
        {"Anleitung, left by its button", s.A, tk::Taste::Enter, program->anleitung,
         [&] { ASSERT_TRUE(klick(program->anleitung.Command1)); }},
        {"Highscoreliste, left by Escape", s.Highscore, tk::Taste::Leertaste, program->highscoreliste,
         [&] { tk::taste(program->highscoreliste, tk::Taste::Escape); }},
        {"Spiel Beginnen!, a game abandoned", s.Start, tk::Taste::Enter, program->form1,
         [&] { tk::taste(program->form1, tk::Taste::Escape); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool geoeffnet = false;
        tk::Control* danach = nullptr;
        zeit().wenn(f.seite, [&] {
            geoeffnet = true;
            f.verlassen();
        });
        zeit().wenn(s, [&] {
            s.Spielername.Text = "Anna";
            program->MonsterGewaehlt = true;
            for (int i = 0; i < 10 && fokus(s) != &f.oeffner; ++i) tk::taste(s, Tab);
            ASSERT_EQ(fokus(s), &f.oeffner);
            tk::taste(s, f.taste);
            QApplication::processEvents();
            danach = fokus(s);
            s.unload();
        });
        s.showModal();
        EXPECT_TRUE(geoeffnet);
        EXPECT_EQ(name(danach), name(&f.oeffner));
    }
}

// A monster is framed, named and taken by keys alone: Tab to the pictures, the
// arrows between them, Space to frame one, Enter on "Den nehm ich!".
TEST_F(TastaturTest, EinMonsterWirdMitDerTastaturGewaehlt) {
    Monsterwahl& wahl = program->monsterwahl;
    zeit().wenn(wahl, [&] {
        tk::taste(wahl, Tab);
        EXPECT_TRUE(hatFokus(wahl.monster[0]));
        tk::taste(wahl, tk::Taste::Rechts);
        EXPECT_TRUE(hatFokus(wahl.monster[2]));
        tk::taste(wahl, tk::Taste::Leertaste);
        EXPECT_TRUE(wahl.Marker[2].Visible);
        EXPECT_FALSE(wahl.Marker[0].Visible);
        EXPECT_EQ(wahl.Monstername.Caption(), "Grimp, der mit dem Karies");
        tk::taste(wahl, tk::Taste::Rechts);
        tk::taste(wahl, tk::Taste::Enter);  // Enter takes one as Space does
        EXPECT_TRUE(wahl.Marker[3].Visible);
        EXPECT_FALSE(wahl.Marker[2].Visible);
        tk::taste(wahl, tk::Taste::Runter);
        EXPECT_TRUE(hatFokus(wahl.monster[4]));
        tk::taste(wahl, tk::Taste::Hoch);
        tk::taste(wahl, Tab);
        tk::taste(wahl, Tab);  // past the last monster
        EXPECT_TRUE(hatFokus(wahl.Auswählen));
        tk::taste(wahl, tk::Taste::Enter);
    });
    aufDerStartseite([&] {
        wahl.showModal();
        EXPECT_TRUE(program->MonsterGewaehlt);
        EXPECT_EQ(start().Monster.Picture(), tk::Bild("monster3.svg"));
    });
}

// An arrow goes to the clickable neighbour that stands that way on the screen,
// not to the next in the design: the monsters stand 0, 2, 3, 1 in a row and 4
// below 3 and 1. Where none stands that way, the keyboard stays.
TEST_F(TastaturTest, DiePfeileGehenZumNachbarnAufDemSchirm) {
    Program& p = *program;
    auto& m = p.monsterwahl.monster;
    using tk::Taste::Hoch, tk::Taste::Links, tk::Taste::Rechts, tk::Taste::Runter;
    struct Fall {
        const char* name;
        tk::Screen& screen;
        tk::Control& von;
        int taste;
        tk::Control& nach;
    } faelle[] = {
        {"Redieon, Right: Grimp beside it, not Gravkav", p.monsterwahl, m[0], Rechts, m[2]},
        {"Grimp, Right", p.monsterwahl, m[2], Rechts, m[3]},
        {"Hollidir, Right: Gravkav at the far right", p.monsterwahl, m[3], Rechts, m[1]},
        {"Gravkav, Right: the edge", p.monsterwahl, m[1], Rechts, m[1]},
        {"Gravkav, Left", p.monsterwahl, m[1], Links, m[3]},
        {"Hollidir, Left", p.monsterwahl, m[3], Links, m[2]},
        {"Grimp, Left", p.monsterwahl, m[2], Links, m[0]},
        {"Redieon, Left: the edge", p.monsterwahl, m[0], Links, m[0]},
        {"Redieon, Up: the others stand beside it, not above", p.monsterwahl, m[0], Hoch, m[0]},
        {"Redieon, Down: Darkbat lies more aside than below", p.monsterwahl, m[0], Runter, m[0]},
        {"Hollidir, Down: Darkbat below", p.monsterwahl, m[3], Runter, m[4]},
        {"Gravkav, Down", p.monsterwahl, m[1], Runter, m[4]},
        {"Darkbat, Up: Hollidir nearer above than Gravkav", p.monsterwahl, m[4], Hoch, m[3]},
        {"Darkbat, Down: the edge", p.monsterwahl, m[4], Runter, m[4]},
        {"Darkbat, Left: Grimp up to the left", p.monsterwahl, m[4], Links, m[2]},
        {"Darkbat, Right: Gravkav is more above than to the right", p.monsterwahl, m[4], Rechts, m[4]},
        {"Spiel verlassen, Right", p.startseite, p.startseite.Ende, Rechts, p.startseite.Start},
        {"Spiel Beginnen!, Left", p.startseite, p.startseite.Start, Links, p.startseite.Ende},
        {"Spiel Beginnen!, Up: no painted control above", p.startseite, p.startseite.Start, Hoch, p.startseite.Start},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string danach = "(not played)";
        auf(f.screen, [&] {
            Zugang::widget(f.von)->setFocus();
            ASSERT_TRUE(hatFokus(f.von));
            tk::taste(f.screen, f.taste);
            danach = name(fokus(f.screen));
        });
        EXPECT_EQ(danach, name(&f.nach));
    }
}

// A key held down from another screen clicks no label: Space clicks what it was
// pressed on when it is let go, once however long it is held; Enter clicks at once.
TEST_F(TastaturTest, LeertasteKlicktEinBeschriftungsfeldBeimLoslassenEinmalEnterSofort) {
    int klicks = 0;
    zeit().wenn(start(), [&] {
        start().Ende.onClick = [&] { ++klicks; };
        Zugang::widget(start().Ende)->setFocus();
        tk::tasteLoslassen(start(), tk::Taste::Leertaste);  // held since before
        EXPECT_EQ(klicks, 0);
        tk::halten(start(), tk::Taste::Leertaste, 5);
        EXPECT_EQ(klicks, 1);
        // Enter clicks at once, also where the release of the Enter before was lost
        // (it went to a window that had just closed) and its press looks like a repeat.
        tk::tasteRunter(start(), tk::Taste::Enter);
        tk::tasteRunter(start(), tk::Taste::Enter);
        EXPECT_EQ(klicks, 3);
        start().unload();
    });
    start().showModal();
}

// The focus mark shows only while the control has the keyboard, and on a dark
// face it is white: on the shop's dark red offers, on a label, on a picture.
TEST_F(TastaturTest, DieFokusmarkeZeigtSichNurMitDerTastaturAufJederFlaeche) {
    Program& p = *program;
    struct Fall {
        const char* name;
        tk::Screen& screen;
        tk::Control& control;
        tk::Control& anderes;  // takes the keyboard away
        bool weiss;            // the mark is white, not black
    } faelle[] = {
        {"an offer on dark red", p.kiosk, p.kiosk.Balken[2], p.kiosk.Kaufen, true},
        {"Spiel Beginnen!", p.startseite, p.startseite.Start, p.startseite.Highscore, false},
        {"Spiel verlassen", p.startseite, p.startseite.Ende, p.startseite.Highscore, false},
        {"a monster", p.monsterwahl, p.monsterwahl.monster[0], p.monsterwahl.Abbruch, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QImage mit, ohne, vorher;
        auf(f.screen, [&] {
            QApplication::setActiveWindow(Zugang::fenster(f.screen));
            Zugang::widget(f.anderes)->setFocus();
            vorher = bild(f.control);
            Zugang::widget(f.control)->setFocus();
            mit = bild(f.control);
            Zugang::widget(f.anderes)->setFocus();
            ohne = bild(f.control);
        });
        EXPECT_EQ(ohne, vorher) << "a mark is left behind";
        ASSERT_EQ(mit.size(), ohne.size());
        int schwarz = 0, weiss = 0;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x)
                if (mit.pixel(x, y) != ohne.pixel(x, y)) (qGray(mit.pixel(x, y)) < 128 ? schwarz : weiss)++;
        EXPECT_GT(f.weiss ? weiss : schwarz, 20) << schwarz << " black, " << weiss << " white pixels changed";
        if (f.weiss) {
            EXPECT_EQ(schwarz, 0);
        }
    }
}
