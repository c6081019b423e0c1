// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: every control by its role and its name, as Qt's
// accessibility gives them to the platform (AT-SPI, UI Automation).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <string>
#include <vector>

#include "qt/zugang.h"
#include "tests/testumgebung.h"

using tk::detail::Zugang;

namespace {

struct Gefunden {
    QAccessible::Role rolle;
    std::string name;
    bool operator==(const Gefunden&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Gefunden; without it a failure would show raw bytes.
void PrintTo(const Gefunden& g, std::ostream* os) { *os << "role " << g.rolle << " \"" << g.name << '"'; }

// The cast is needed because Qt takes a non-const pointer. Qt keeps the interface it hands out in
// its own cache, so callers must not delete it.
QAccessibleInterface* schnittstelle(const QObject* o) {
    return QAccessible::queryAccessibleInterface(const_cast<QObject*>(o));
}

Gefunden gefunden(const QObject* o) {
    QAccessibleInterface* i = schnittstelle(o);
    // A missing interface becomes a value that matches no expectation, so the test fails with a
    // readable line instead of following a null pointer.
    if (!i) return {QAccessible::NoRole, "(no interface)"};
    return {i->role(), i->text(QAccessible::Name).toStdString()};
}

Gefunden gefunden(const tk::Control& c) { return gefunden(Zugang::widget(c)); }

class BedienhilfenTest : public SpielTest {};

}  // namespace

// Walks through four screens in one run. The actions are registered first, the start page's last;
// then the start page opens the monster choice, and after it the field, which opens the shop. Each
// unload lets the showModal or click beneath it return.
TEST_F(BedienhilfenTest, JedesSteuerelementHatRolleUndNamen) {
    Program& p = *program;
    using R = QAccessible::Role;
    struct Fall {
        const tk::Control& control;
        Gefunden erwartet;
    };
    // The text box is named after its label: its text is set to "Anna" before the check, and the
    // name expected is still "Name".
    const std::vector<Fall> startseite = {
        {p.startseite.Label1, {R::StaticText, "Name"}},
        {p.startseite.Spielername, {R::EditableText, "Name"}},
        {p.startseite.Monster, {R::Graphic, "Hollidir, das Großmaul"}},
        {p.startseite.Zeichen, {R::CheckBox, "Farben schwer zu unterscheiden? Kringlos mit Zeichen"}},
        {p.startseite.Start, {R::Button, "Spiel Beginnen!"}},
        {p.startseite.monsterauswahl, {R::Button, "Monsterauswahl"}},
        {p.startseite.A, {R::Button, "Anleitung"}},
        {p.startseite.Highscore, {R::Button, "Highscoreliste"}},
        {p.startseite.Ende, {R::Button, "Spiel verlassen"}},
    };
    const std::vector<Fall> monsterwahl = {
        {p.monsterwahl.monster[0], {R::RadioButton, "Redieon, der Königs-Raptor"}},
        {p.monsterwahl.monster[1], {R::RadioButton, "Gravkav, der Keulen-Totenschädel"}},
        {p.monsterwahl.monster[4], {R::RadioButton, "Darkbat, der Unheimliche"}},
        {p.monsterwahl.Abbruch, {R::Button, "Doch nicht..."}},
    };
    // An entry field joins its column's heading and its row's button: "Anzahl" and "Balken: 50
    // Punkte" give "Anzahl, Balken: 50 Punkte".
    const std::vector<Fall> kiosk = {
        {p.kiosk.Anzahl, {R::StaticText, "Anzahl"}},
        {p.kiosk.Balken[0], {R::Button, "Balken: 50 Punkte"}},
        {p.kiosk.Einkaufszettel[0], {R::EditableText, "Anzahl, Balken: 50 Punkte"}},
        {p.kiosk.Einkaufszettel[4], {R::EditableText, "Anzahl, Balken: 2 Punkte"}},
        {p.kiosk.Wagen, {R::Graphic, "Einkaufswagen"}},
    };
    const std::vector<Fall> feld = {
        {p.form1.Punkteanzeige, {R::StaticText, "Punkte: 0"}},
        {p.form1.Zeitanzeige, {R::StaticText, "Zeit: 60sec"}},
        {p.form1.Levelanzeige, {R::StaticText, "Level: 1"}},
        {p.form1.Monster, {R::Graphic, "Hollidir, das Großmaul"}},
        {p.form1.Bombe, {R::Graphic, "Bombe"}},
        {p.form1.Balken, {R::StaticText, "Balken"}},
        {p.form1.kringlo[7], {R::Graphic, "gelber Kringlo"}},
    };
    auto pruefen = [](tk::Screen& screen, const std::vector<Fall>& faelle, const std::string& titel) {
        // The extra brackets around Gefunden{...} keep the comma inside it from splitting the
        // macro's arguments.
        EXPECT_EQ(gefunden(Zugang::fenster(screen)), (Gefunden{QAccessible::Window, titel}));
        for (const Fall& f : faelle) EXPECT_EQ(gefunden(f.control), f.erwartet) << f.control.design().caption;
    };
    zeit().wenn(p.monsterwahl, [&] {
        pruefen(p.monsterwahl, monsterwahl, "Monsterauswahl");
        p.monsterwahl.unload();
    });
    zeit().wenn(p.kiosk, [&] {
        pruefen(p.kiosk, kiosk, "Supermarkt für Balken");
        p.kiosk.unload();
    });
    zeit().wenn(p.form1, [&] {
        pruefen(p.form1, feld, "Spielfeld");
        p.kiosk.showModal();
        p.form1.unload();
    });
    zeit().wenn(start(), [&] {
        // The picture also decides the name: monster3.svg gives the "Hollidir, das Großmaul"
        // expected here and on the field.
        start().Monster.Picture = tk::Bild("monster3.svg");  // the load forgot the choice
        p.MonsterGewaehlt = true;
        start().Spielername.Text = "Anna";
        pruefen(start(), startseite, "Das leckerste Kringlospiel");
        p.monsterwahl.showModal();
        ASSERT_TRUE(klick(start().Start));
        start().unload();
    });
    start().showModal();
}

// A label's name follows its caption, and a screen reader can press what a
// player can click.
TEST_F(BedienhilfenTest, NamenFolgenDemTextUndKlickbaresLaesstSichDruecken) {
    spielStarten([&] {
        Form1& feld = program->form1;
        zeit().advance(1000);
        EXPECT_EQ(gefunden(feld.Zeitanzeige).name, "Zeit: 59sec");
        feld.Punkteanzeige.Caption = "Punkte: 12";
        EXPECT_EQ(gefunden(feld.Punkteanzeige).name, "Punkte: 12");
        // The monster on the field is only looked at, so it must offer no press action, unlike the
        // button tested next.
        QAccessibleInterface* monster = schnittstelle(Zugang::widget(feld.Monster));
        ASSERT_NE(monster->actionInterface(), nullptr);
        EXPECT_FALSE(monster->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    });
    zeit().wenn(start(), [&] {
        QAccessibleInterface* ende = schnittstelle(Zugang::widget(start().Ende));
        ASSERT_TRUE(ende->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Presses through the accessibility interface, with no mouse event from the test; the page
        // must be unloaded by the time the call returns.
        ende->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_FALSE(start().geladen()) << "pressing \"Spiel verlassen\" did not end the run";
    });
    start().showModal();
}

// The monster framed is the one chosen: a radio button checked.
TEST_F(BedienhilfenTest, DasGeklickteMonsterIstDasGewaehlte) {
    Monsterwahl& wahl = program->monsterwahl;
    // Collects all the checked buttons, not just the first, so two checked at once would fail the
    // comparison. The {4} below is a list with the single entry 4.
    auto gewaehlt = [&] {
        std::vector<int> welche;
        for (int i = 0; i < 5; ++i) {
            const QAccessible::State s = schnittstelle(Zugang::widget(wahl.monster[i]))->state();
            EXPECT_TRUE(s.checkable) << i;
            if (s.checked) welche.push_back(i);
        }
        return welche;
    };
    zeit().wenn(wahl, [&] {
        EXPECT_EQ(gewaehlt(), std::vector<int>{});
        ASSERT_TRUE(klick(wahl.monster[4]));
        EXPECT_EQ(gewaehlt(), std::vector<int>{4});
        // Choosing 0 must also clear 4, as radio buttons do; a leftover would give {0, 4}.
        ASSERT_TRUE(klick(wahl.monster[0]));
        EXPECT_EQ(gewaehlt(), std::vector<int>{0});
        ASSERT_TRUE(klick(wahl.Abbruch));
    });
    // Waits for the second showModal below, on the same screen object, so a choice kept from the
    // first visit would show.
    zeit().wenn(wahl, [&] {
        EXPECT_EQ(gewaehlt(), std::vector<int>{}) << "a new visit starts with none chosen";
        wahl.unload();
    });
    aufDerStartseite([&] {
        wahl.showModal();
        wahl.showModal();
    });
}

// A screen is read as its design lays it out, not back to front as its
// widgets are stacked; the list row by row from the first place to the tenth.
TEST_F(BedienhilfenTest, SeitenWerdenInDerFolgeIhresEntwurfsGelesen) {
    // Names of the direct children in the order a screen reader meets them. On the way it checks
    // that the tree agrees with itself: a child's index leads back to its position and its parent
    // to o.
    auto namen = [](const QObject* o) {
        std::vector<std::string> n;
        QAccessibleInterface* i = schnittstelle(o);
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface* kind = i->child(k);
            EXPECT_EQ(i->indexOfChild(kind), k);
            EXPECT_EQ(kind->parent()->object(), o);
            n.push_back(kind->text(QAccessible::Name).toStdString());
        }
        return n;
    };
    Highscoreliste& liste = program->highscoreliste;
    zeit().wenn(liste, [&] {
        std::vector<std::string> zeilen;
        // Ten rows of place, name and points make 30 entries, and the button is the 31st. The
        // captions are read from the screen itself, so the test rests on the order and not on the
        // scores stored.
        for (int i = 0; i < 10; ++i)
            for (const tk::Label* l : {&liste.Platz[i], &liste.Spielername[i], &liste.Punkte[i]})
                zeilen.push_back(l->Caption());
        zeilen.push_back("Zurück zur Startseite");
        EXPECT_EQ(namen(Zugang::fenster(liste)), zeilen);
        // The list is built from the screen's own arrays, so this pins down that it begins with
        // the first place.
        EXPECT_EQ(zeilen.front(), "1.");
        liste.unload();
    });
    zeit().wenn(program->kiosk, [&] {
        // The cart's parts, inside its box, as the design lists them: the basket, then four lines.
        QAccessibleInterface* wagen = schnittstelle(Zugang::widget(program->kiosk.Wagen));
        std::vector<QAccessible::Role> teile;
        for (int k = 0; k < wagen->childCount(); ++k) teile.push_back(wagen->child(k)->role());
        using R = QAccessible::Role;
        EXPECT_EQ(teile, (std::vector<R>{R::Graphic, R::Separator, R::Separator, R::Separator, R::Separator}));
        program->kiosk.unload();
    });
    aufDerStartseite([&] {
        // The first "Name" is the label, the second the text box; the empty third is the monster's
        // picture while none is chosen.
        EXPECT_EQ(namen(Zugang::fenster(start())),
                  (std::vector<std::string>{"Name", "Name", "", "Farben schwer zu unterscheiden? Kringlos mit Zeichen",
                                            "Spiel Beginnen!", "Monsterauswahl", "Anleitung", "Highscoreliste",
                                            "Spiel verlassen"}));
        liste.showModal();
        program->kiosk.showModal();
    });
}
