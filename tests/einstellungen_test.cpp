// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kringlos' signs as a setting: the check box on the start page, by mouse,
// keys and screen reader; the choice kept for the player's next start; and
// settings files that are damaged, no files, or cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "qt/zugang.h"
#include "tests/testumgebung.h"
#include "tk/einstellungen.h"

namespace fs = std::filesystem;
using tk::detail::Zugang;

namespace {

class EinstellungenTest : public SpielTest {
protected:
    fs::path datei() const { return einstellungsort.pfad() / "einstellungen.ini"; }
    void schreibe(const std::string& inhalt) const { std::ofstream(datei(), std::ios::binary) << inhalt; }

    // The program started afresh, as the player does the next time; whether
    // its check box is ticked and the field shows the signs then.
    struct Gesehen {
        bool angekreuzt = false;
        std::vector<tk::Kennzeichen> zeichen;
    };
    Gesehen neuGestartet(std::function<void()> aufDerStartseite = [] {}) {
        program.reset();
        program = neuesProgramm();
        Gesehen g;
        zeit().wenn(start(), [&] {
            g.angekreuzt = start().Zeichen.Value();
            aufDerStartseite();
        });
        spielStarten([&] {
            for (int i = 0; i < program->form1.kringlo.size(); ++i)
                g.zeichen.push_back(program->form1.kringlo[i].Zeichen());
        });
        return g;
    }
};

using K = tk::Kennzeichen;
const std::vector<K> Keine(8, K::Keins);
// Brown (tag "0"), green ("1") and yellow ("2"), in the field's order.
const std::vector<K> Alle{K::Kreuz, K::Kreuz, K::Kreuz, K::Kreuz, K::Plus, K::Plus, K::Plus, K::Umrandet};

}  // namespace

// A click, Space and Enter tick and clear the box; the choice is there at the
// next start, and the field shows the signs while it is ticked.
TEST_F(EinstellungenTest, DasKaestchenHaeltDieWahlFuerDenNaechstenStart) {
    struct Fall {
        const char* wie;
        std::function<void()> umschalten;
    };
    const Fall faelle[] = {
        {"click", [&] { ASSERT_TRUE(klick(start().Zeichen)); }},
        {"Space", [&] {
             Zugang::widget(start().Zeichen)->setFocus(Qt::TabFocusReason);
             taste(start(), tk::Taste::Leertaste);
         }},
        {"Enter", [&] {
             Zugang::widget(start().Zeichen)->setFocus(Qt::TabFocusReason);
             taste(start(), tk::Taste::Enter);
         }},
    };
    Gesehen g = neuGestartet();
    EXPECT_FALSE(g.angekreuzt);
    EXPECT_EQ(g.zeichen, Keine);
    EXPECT_FALSE(fs::exists(datei())) << "written before the player chose anything";
    bool an = false;
    for (const Fall& f : faelle) {
        for (int mal = 0; mal < 2; ++mal) {
            SCOPED_TRACE(std::string(f.wie) + (an ? ", clearing" : ", ticking"));
            int geklickt = 0;
            g = neuGestartet([&] {
                start().Zeichen.onClick = [&, vorher = start().Zeichen.onClick] { ++geklickt, vorher(); };
                f.umschalten();
                EXPECT_EQ(start().Zeichen.Value(), !an);
            });
            an = !an;
            EXPECT_EQ(geklickt, 1);
            EXPECT_EQ(g.zeichen, an ? Alle : Keine) << "the field of the same run";
            g = neuGestartet();
            EXPECT_EQ(g.angekreuzt, an) << "the next start";
            EXPECT_EQ(g.zeichen, an ? Alle : Keine) << "the field of the next start";
        }
    }
    EXPECT_EQ(inhaltVon(datei()), "Zeichen=aus\n");
}

// The box is a stop of Tab, named by its caption, and tells a screen reader
// whether it is ticked; code that sets it shows it but is no click.
TEST_F(EinstellungenTest, EinBildschirmleserFindetUndSchaltetDasKaestchen) {
    aufDerStartseite([&] {
        QWidget* w = Zugang::widget(start().Zeichen);
        // Black pixels inside the white box, left of the caption, where only the tick is black.
        auto haekchen = [w] {
            const QImage bild = w->grab().toImage();
            int schwarz = 0;
            for (int y = bild.height() / 2 - 4; y < bild.height() / 2 + 4; ++y)
                for (int x = 8; x < 16; ++x) schwarz += (bild.pixel(x, y) & 0xFFFFFF) == 0;
            return schwarz;
        };
        EXPECT_EQ(haekchen(), 0);
        ASSERT_EQ(w->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::CheckBox);
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Farben schwer zu unterscheiden? Kringlos mit Zeichen");
        EXPECT_FALSE(i->state().checked);
        ASSERT_NE(i->actionInterface(), nullptr);
        i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(start().Zeichen.Value());
        EXPECT_TRUE(i->state().checked);
        EXPECT_GT(haekchen(), 5) << "no tick to be seen";
        EXPECT_EQ(inhaltVon(datei()), "Zeichen=an\n");

        start().Zeichen.Value = false;
        EXPECT_FALSE(i->state().checked);
        EXPECT_EQ(haekchen(), 0);
        EXPECT_EQ(inhaltVon(datei()), "Zeichen=an\n") << "setting it from code clicked it";
    });
}

// Whatever lies in the settings file's place, the start page opens at once
// (nothing there is waited for) with the box as the file says or clear, and
// a tick holds for the run; it is kept where the place takes a file, and
// nothing that is not a settings file is replaced.
TEST_F(EinstellungenTest, EinKaputterOderUnbeschreibbarerOrtHaeltDasSpielNichtAuf) {
    struct Fall {
        const char* was;
        std::function<void()> hinlegen;
        bool angekreuzt;                 // at the start
        std::string danach;              // the file after the tick, "" where none can be kept
    };
    auto nurLesbar = [&] {
        schreibe("Zeichen=aus\n");
        fs::permissions(einstellungsort.pfad(), fs::perms(0555));
    };
    const Fall faelle[] = {
        {"nothing there", [] {}, false, "Zeichen=an\n"},
        {"ticked before", [&] { schreibe("Zeichen=an\n"); }, true, "Zeichen=aus\n"},
        {"blanks, CR LF and an editor's mark", [&] { schreibe("\xEF\xBB\xBF  Zeichen = an \r\n"); }, true,
         "Zeichen=aus\n"},
        {"other lines, twice the name", [&] { schreibe("[Kringlospiel]\r\n; mine\nZeichen=ja\nFarbe=rot\nZeichen=an\n"); },
         false, "[Kringlospiel]\r\n; mine\nZeichen=an\nFarbe=rot\n"},
        {"bytes of no text", [&] { schreibe(std::string("\xFF\xFE\0Zeichen\x80=\xC3", 13)); }, false,
         std::string("\xFF\xFE\0Zeichen\x80=\xC3\n", 14) + "Zeichen=an\n"},
        {"too long for a settings file", [&] { schreibe(std::string(70000, '#') + "\nZeichen=an\n"); }, false,
         "Zeichen=an\n"},
        {"a directory", [&] { fs::create_directory(datei()); }, false, ""},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(datei().c_str(), 0600), 0); }, false, ""},
        {"a file that cannot be read", [&] {
             schreibe("Zeichen=an\n");
             fs::permissions(datei(), fs::perms::none);
         }, false, ""},
        {"a place that cannot be written", nurLesbar, false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::permissions(einstellungsort.pfad(), fs::perms::all);  // the player may write there
        fs::remove_all(datei());
        f.hinlegen();
        std::optional<std::string> vorher;
        if (fs::is_regular_file(datei())) vorher = inhaltVon(datei());
        Gesehen g;
        {
            OhneVorrechte normalerBenutzer;  // permissions bind as they do for a player
            g = neuGestartet([&] {
                ASSERT_TRUE(klick(start().Zeichen));
                EXPECT_EQ(start().Zeichen.Value(), !f.angekreuzt);
            });
        }
        EXPECT_EQ(g.angekreuzt, f.angekreuzt);
        EXPECT_EQ(g.zeichen, f.angekreuzt ? Keine : Alle) << "the tick does not hold for the run";
        fs::permissions(einstellungsort.pfad(), fs::perms(0755));
        if (!f.danach.empty()) {
            EXPECT_EQ(inhaltVon(datei()), f.danach);
        } else if (vorher) {
            fs::permissions(datei(), fs::perms(0644));
            EXPECT_EQ(inhaltVon(datei()), *vorher) << "a file that could not be read or written was replaced";
        } else {
            EXPECT_TRUE(!fs::exists(datei()) || !fs::is_regular_file(datei())) << "something else was replaced";
        }
    }
}

// A full disk keeps the file as it was.
TEST_F(EinstellungenTest, AufVollerPlatteBleibtDieDateiWieSieWar) {
    schreibe("Zeichen=aus\n");
    tk::Einstellungen e(datei().string());
    {
        VolleFestplatte voll;
        EXPECT_FALSE(e.schreiben("Zeichen", "an"));
    }
    EXPECT_EQ(inhaltVon(datei()), "Zeichen=aus\n");
    EXPECT_EQ(e.lesen("Zeichen"), "aus");
    for (const char* name : {"", "a=b", "[Teil]", "; Notiz", "zwei\nZeilen"}) EXPECT_FALSE(e.schreiben(name, "x")) << name;
    EXPECT_FALSE(e.schreiben("Zeichen", "an\nFarbe=rot"));
    EXPECT_EQ(inhaltVon(datei()), "Zeichen=aus\n");
}
