// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's language: which one the desktop's wish gives, and that a player
// who asks for English meets no German text on any screen, in no message box and
// in no name a screen reader says, while the German player sees the design.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "qt/fenster.h"
#include "qt/sprache.h"
#include "qt/zugang.h"
#include "tests/highscoreform.h"
#include "tests/testumgebung.h"

using tk::detail::Zugang;

namespace {

bool nurEnglisch(const std::string& sprache) { return sprache == "en"; }

// The texts the player meets on a screen as it is now: the window's title and
// name, and of each control what it shows and what a screen reader calls it.
std::vector<std::string> texte(const tk::Screen& screen) {
    std::vector<std::string> t;
    const QWidget* fenster = Zugang::fenster(screen);
    t.push_back(fenster->windowTitle().toStdString());
    t.push_back(fenster->accessibleName().toStdString());
    for (const tk::Control* c : Zugang::controls(screen)) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Zugang::widget(*c));
        t.push_back(i ? i->text(QAccessible::Name).toStdString() : "(no interface)");
        if (i) t.push_back(i->text(QAccessible::Value).toStdString());
    }
    return t;
}

class SpracheTest : public SpielTest {
protected:
    ~SpracheTest() override { tk::detail::spracheSetzen(""); }

    // Every screen once, opened from the start page, with the monster choice's
    // names and the start page's two message boxes; what the player met, in order.
    std::vector<std::string> rundgang() {
        Program& p = *program;
        std::vector<std::string> alles;
        auto merken = [&alles](const tk::Screen& s) {
            const std::vector<std::string> t = texte(s);
            alles.insert(alles.end(), t.begin(), t.end());
        };
        zeit().meldungen().clear();
        tk::Screen* const seiten[] = {&p.anleitung, &p.highscoreliste, &p.kiosk, &p.gameOver, &p.gewonnen};
        for (tk::Screen* s : seiten)
            zeit().wenn(*s, [s, merken] {
                merken(*s);
                s->unload();
            });
        zeit().wenn(p.monsterwahl, [&] {
            for (int i = 0; i < p.monsterwahl.monster.size(); ++i) {
                EXPECT_TRUE(tk::klick(p.monsterwahl.monster[i]));
                merken(p.monsterwahl);
            }
            p.monsterwahl.unload();
        });
        zeit().wenn(p.form1, [&] {
            zeit().advance(1000 + 1000.0 / 64);  // the clock has said its first second (it starts on a beat)
            merken(p.form1);
            p.form1.unload();
        });
        aufDerStartseite([&] {
            merken(start());
            EXPECT_TRUE(tk::klick(start().Start));  // no name: a box
            start().Spielername.Text = "Anna";
            EXPECT_TRUE(tk::klick(start().Start));  // no monster: a box
            p.monsterwahl.showModal();
            for (tk::Screen* s : seiten) s->showModal();
            p.form1.showModal();
        });
        for (const auto& m : zeit().meldungen()) {
            alles.push_back(m.prompt);
            alles.push_back(m.titel);
        }
        return alles;
    }
};

}  // namespace

// gettext's rules: the locale of messages is the first of LC_ALL, LC_MESSAGES
// and LANG that is set; C and POSIX want no language, else LANGUAGE's list wins.
TEST(Sprachwahl, FolgtDerSprachlisteDesDesktopsWieGettext) {
    struct Fall {
        const char *language, *lcAll, *lcMessages, *lang;
        std::string sprache;  // empty: the design's German
    };
    const Fall faelle[] = {
        {nullptr, nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", ""},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", ""},
        {nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {"fr:en", nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {"fr:de:en", nullptr, nullptr, "fr_FR.UTF-8", ""},
        {"de:en", nullptr, nullptr, "en_US.UTF-8", ""},
        {"es:fr", nullptr, nullptr, "en_US.UTF-8", ""},
        {"::fr::en_GB", nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {"", nullptr, nullptr, "en_GB.UTF-8", "en"},
        {"en", nullptr, nullptr, "C.UTF-8", "en"},
        {"en", nullptr, nullptr, "C", ""},
        {"en", nullptr, nullptr, nullptr, ""},
        {"en", "POSIX", nullptr, "en_US.UTF-8", ""},
        {nullptr, "en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "en"},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ""},
        {nullptr, "", "en_US.UTF-8", "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en_US@euro", "en"},
        {nullptr, nullptr, nullptr, "english", ""},
    };
    auto text = [](const char* s) { return s ? '"' + std::string(s) + '"' : std::string("unset"); };
    for (const Fall& f : faelle)
        EXPECT_EQ(tk::detail::spracheWaehlen(tk::detail::gettextSprachen(f.language, f.lcAll, f.lcMessages, f.lang),
                                             nurEnglisch),
                  f.sprache)
            << "LANGUAGE " << text(f.language) << ", LC_ALL " << text(f.lcAll) << ", LC_MESSAGES "
            << text(f.lcMessages) << ", LANG " << text(f.lang);
}

// On Windows the user's UI languages, best first, as Qt gives them.
TEST(Sprachwahl, NimmtUnterWindowsDieErsteSpracheDesBenutzersDieDasSpielHat) {
    EXPECT_EQ(tk::detail::spracheWaehlen({"fr-FR", "en-US", "en"}, nurEnglisch), "en");
    EXPECT_EQ(tk::detail::spracheWaehlen({"de-AT", "en-GB"}, nurEnglisch), "");
    EXPECT_EQ(tk::detail::spracheWaehlen({"es-ES", "fr-FR"}, nurEnglisch), "");
    EXPECT_EQ(tk::detail::spracheWaehlen({}, nurEnglisch), "");
}

// The English the game carries is a language it has; one it lacks is refused
// and leaves the design's German.
TEST_F(SpracheTest, EnglischIstImProgrammUndEineFehlendeSpracheLaesstDeutsch) {
    EXPECT_TRUE(tk::detail::spracheSetzen("en"));
    EXPECT_EQ(tk::Uebersetzt("Spiel Beginnen!"), "Start Game!");
    EXPECT_FALSE(tk::detail::spracheSetzen("fr"));
    EXPECT_EQ(tk::Uebersetzt("Spiel Beginnen!"), "Spiel Beginnen!");
}

// Each text an English player meets, against the German one in its place:
// different, but for the few the two languages say alike. What the player
// types and the highscore table are data and are never translated.
TEST_F(SpracheTest, ImEnglischenBleibtKeinDeutscherTextAufIrgendeinerSeite) {
    const std::vector<std::string> deutsch = rundgang();
    ASSERT_TRUE(tk::detail::spracheSetzen("en"));
    const std::vector<std::string> englisch = rundgang();
    ASSERT_EQ(englisch.size(), deutsch.size());
    const std::vector<std::string> gleich = {"",          "Name",      "Anna",   "Level: 1", "Game Over!",
                                             "Game Over", "Explosion", "Sorry!", "Ulvarin"};
    int verglichen = 0;
    for (size_t i = 0; i < deutsch.size(); ++i) {
        const bool ohneBuchstaben = deutsch[i].find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
                                    std::string::npos;  // places and points
        if (ohneBuchstaben || std::find(gleich.begin(), gleich.end(), deutsch[i]) != gleich.end()) continue;
        ++verglichen;
        EXPECT_NE(englisch[i], deutsch[i]) << "left German in English, text " << i;
    }
    EXPECT_GT(verglichen, 100) << "the walk met hardly any text";
    for (const char* englischerText : {"Start Game!", "Monster choice", "Instructions", "High Scores", "Time: 59sec",
                                       "Points: 0", "NO NAME", "NO MONSTER!", "Redieon, the King Raptor",
                                       "The Tastiest Kringlo Game", "Back to start", "Bye!", "Bar"})
        EXPECT_NE(std::find(englisch.begin(), englisch.end(), englischerText), englisch.end()) << englischerText;
    for (const char* deutscherText : {"Spiel Beginnen!", "Monsterauswahl", "KEIN NAME", "Zeit: 59sec", "Punkte: 0"})
        EXPECT_NE(std::find(deutsch.begin(), deutsch.end(), deutscherText), deutsch.end()) << deutscherText;
}

// What the game shows from data stays what it is, even where it reads like
// one of the game's own texts: the highscore table's names and points.
TEST_F(SpracheTest, EinSpielerNamensAnleitungBleibtInDerListeAnleitung) {
    std::ofstream(verzeichnis.pfad() / "highscore.txt", std::ios::binary)
        << highscoreform::Zeilen({"Anleitung", "50", "Highscoreliste", "10"});
    ASSERT_TRUE(tk::detail::spracheSetzen("en"));
    Highscoreliste& liste = program->highscoreliste;
    zeit().wenn(liste, [&] {
        EXPECT_EQ(Zugang::wert(liste.Weg_Damit.Caption), "Back to the start page");
        EXPECT_EQ(Zugang::wert(liste.Spielername[0].Caption), "Anleitung");
        EXPECT_EQ(Zugang::wert(liste.Spielername[1].Caption), "Highscoreliste");
        EXPECT_EQ(Zugang::wert(liste.Punkte[0].Caption), "50");
        liste.unload();
    });
    aufDerStartseite([&] { EXPECT_TRUE(tk::klick(start().Highscore)); });
    EXPECT_EQ(inhaltVon(verzeichnis.pfad() / "highscore.txt"),
              highscoreform::Zeilen({"Anleitung", "50", "Highscoreliste", "10"}));
}
