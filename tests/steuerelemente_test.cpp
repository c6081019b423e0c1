// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The control report the shell tests read: what each control shows, one line
// to a control, and a block again when a shown control shows, hides or says
// something new, and only then.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "qt/steuerelemente.h"
#include "tests/testumgebung.h"

namespace {

namespace fs = std::filesystem;

// A control's line: name, x, y, width, height, visible, keyboard, and a text
// box's text and last whole line.
using Zeile = std::vector<std::string>;
struct Block {
    std::string screen;
    std::vector<Zeile> zeilen;
};

// A name or text of the report as it was.
std::string entschluesselt(const std::string& s) {
    std::string aus;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            aus += s[i];
            continue;
        }
        switch (s[++i]) {
            case 't': aus += '\t'; break;
            case 'n': aus += '\n'; break;
            case 'r': aus += '\r'; break;
            default: aus += s[i];
        }
    }
    return aus;
}

std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::istringstream ein(zeile);
    for (std::string feld; std::getline(ein, feld, '\t');) f.push_back(feld);
    if (!zeile.empty() && zeile.back() == '\t') f.emplace_back();
    return f;
}

class SteuerelementeTest : public SpielTest {
protected:
    SteuerelementeTest() { tk::detail::steuerelementeBerichten(QString::fromStdString(datei.string())); }
    ~SteuerelementeTest() override { tk::detail::steuerelementeBerichten({}); }

    // Every block written so far, once the blocks due this turn are.
    std::vector<Block> bloecke() {
        QCoreApplication::sendPostedEvents();
        std::vector<Block> b;
        std::ifstream ein(datei);
        for (std::string zeile; std::getline(ein, zeile);) {
            Zeile f = felder(zeile);
            if (!f.empty() && f[0] == "=") {
                b.push_back({f.size() > 1 ? f[1] : "", {}});
            } else if (b.empty()) {
                ADD_FAILURE() << "a control's line before any screen: " << zeile;
            } else {
                b.back().zeilen.push_back(f);
            }
        }
        return b;
    }
    Block letzter(const std::string& screen) {
        const std::vector<Block> alle = bloecke();
        for (auto it = alle.rbegin(); it != alle.rend(); ++it)
            if (it->screen == screen) return *it;
        ADD_FAILURE() << "no block for \"" << screen << "\"";
        return {};
    }
    size_t anzahl() { return bloecke().size(); }

    // Plays `spielzug` on `screen`, opened as a player opens it, and hands
    // `pruefen` the screen's last block while it still shows.
    void auf(tk::Screen& screen, std::function<void()> spielzug, std::function<void(const Block&)> pruefen) {
        auto gespielt = std::make_shared<bool>(false);  // an action left over must not dangle
        auto spielen = [this, &screen, gespielt, spielzug, pruefen] {
            *gespielt = true;
            spielzug();
            pruefen(letzter(screen.design().caption));
        };
        if (&screen == &start()) {
            aufDerStartseite(spielen);
        } else if (&screen == &program->form1) {
            spielStarten(spielen);
        } else {
            zeit().wenn(screen, [&screen, spielen] {
                spielen();
                screen.unload();
            });
            aufDerStartseite([&] { screen.showModal(); });
        }
        EXPECT_TRUE(*gespielt);
    }

    TempVerzeichnis ort;
    const fs::path datei = ort.pfad() / "steuerelemente.txt";
};

std::vector<std::string> namen(const Block& b) {
    std::vector<std::string> n;
    for (const Zeile& z : b.zeilen) n.push_back(entschluesselt(z.at(0)));
    return n;
}

// The line of the first control of that name.
Zeile zeile(const Block& b, const std::string& name) {
    for (const Zeile& z : b.zeilen)
        if (entschluesselt(z.at(0)) == name) return z;
    ADD_FAILURE() << "no control \"" << name << "\" in \"" << b.screen << "\"; " << ::testing::PrintToString(namen(b));
    return Zeile(9);
}

}  // namespace

// What the report says of a screen is what the player sees there: the captions
// and pictures shown, what shows and what is hidden, a box's text.
TEST_F(SteuerelementeTest, DerBerichtSagtWasDerSpielerSieht) {
    std::ofstream(verzeichnis.pfad() / "highscore.txt", std::ios::binary) << "Anna\r\n900\r\nBernd\r\n800\r\n";
    Program& p = *program;
    struct Fall {
        const char* name;
        tk::Screen& screen;
        std::function<void()> spielzug;
        std::function<void(const Block&)> pruefen;
    } faelle[] = {
        {"the list shows the table, empty places with 0", p.highscoreliste, [] {},
         [](const Block& b) {
             std::vector<std::string> soll = {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10.", "Anna",
                                              "Bernd"};
             soll.resize(20, "");  // no name, no tag
             soll.insert(soll.end(), {"900", "800"});
             soll.resize(30, "0");
             soll.push_back("Zurück zur Startseite");
             EXPECT_EQ(namen(b), soll);
         }},
        {"a monster clicked: its name, its frame and \"Den nehm ich!\" show",
         p.monsterwahl, [&] { ASSERT_TRUE(klick(p.monsterwahl.monster[2])); },
         [](const Block& b) {
             EXPECT_EQ(zeile(b, "Grimp, der mit dem Karies").at(5), "1");
             EXPECT_EQ(zeile(b, "Den nehm ich!").at(5), "1");
             // The frames, after the line and the pictures: only monster 2's shows.
             std::vector<std::string> rahmen;
             for (size_t i = 7; i < 12; ++i) rahmen.push_back(b.zeilen.at(i).at(5));
             EXPECT_EQ(rahmen, (std::vector<std::string>{"0", "0", "1", "0", "0"}));
         }},
        {"a name typed: the box has no caption and shows it",
         p.startseite, [&] { tk::tippen(p.startseite.Spielername, "Kai\\ti"); },
         [](const Block& b) {
             const Zeile box = b.zeilen.at(1);
             ASSERT_EQ(box.size(), 8u);
             EXPECT_EQ(box[0], "");
             EXPECT_EQ(entschluesselt(box[7]), "Kai\\ti");
         }},
        {"the instructions: their lines on one, and the last that shows whole",
         p.anleitung, [] {},
         [&](const Block& b) {
             ASSERT_EQ(b.zeilen.size(), 2u);
             const Zeile box = b.zeilen[0];
             ASSERT_EQ(box.size(), 9u);
             EXPECT_EQ(box[0], "");
             EXPECT_EQ(entschluesselt(box[7]), p.anleitung.Text1.design().caption);
             EXPECT_NE(box[7].find("Spiel \\r\\nstarten"), std::string::npos) << box[7];
             EXPECT_EQ(box[8], "fängst, sofort tötet. Mit S hörst du den Stand.");
             EXPECT_EQ(b.zeilen[1].at(0), "Zur Startseite");
         }},
        {"the field after a second: the clock as it shows",
         // A beat more: the clock starts on a beat, whatever the virtual time's phase.
         p.form1, [] { zeit().advance(1000 + 1000.0 / 64); },
         [](const Block& b) {
             EXPECT_EQ(zeile(b, "Zeit: 59sec").at(5), "1");
             EXPECT_EQ(zeile(b, "monster0.svg").at(5), "1");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(datei);
        auf(f.screen, f.spielzug, f.pruefen);
        for (const Block& b : bloecke())
            for (const Zeile& z : b.zeilen)
                EXPECT_TRUE(z.size() == 7 || z.size() == 8 || z.size() == 9)
                    << "a line of " << z.size() << " fields in \"" << b.screen << "\": " << z.at(0);
    }
}

// A block is written when something shown changes, once for all that changed
// in one turn, and never for what moves only (the kringlos, every beat) or what
// hides (a hidden control's caption), nor where no report is asked for.
TEST_F(SteuerelementeTest, EinBlockNurWennSichGezeigtesAendert) {
    Program& p = *program;
    struct Fall {
        const char* name;
        tk::Screen& screen;
        std::function<void()> aendern;
        size_t bloecke;  // written by it
    } faelle[] = {
        {"a monster clicked: five frames, the name and a button", p.monsterwahl,
         [&] { ASSERT_TRUE(klick(p.monsterwahl.monster[4])); }, 1},
        {"the caption of a hidden button", p.monsterwahl, [&] { p.monsterwahl.Auswählen.Caption = "Den!"; }, 0},
        {"a button shown, then its caption", p.monsterwahl,
         [&] {
             p.monsterwahl.Auswählen.Visible = true;
             QCoreApplication::sendPostedEvents();
             p.monsterwahl.Auswählen.Caption = "Den!";
         },
         2},
        {"a quarter of a second of falling kringlos", p.form1, [] { zeit().advance(250); }, 0},
        {"no report asked for", p.monsterwahl,
         [&] {
             tk::detail::steuerelementeBerichten({});
             ASSERT_TRUE(klick(p.monsterwahl.monster[4]));
             QCoreApplication::sendPostedEvents();
             tk::detail::steuerelementeBerichten(QString::fromStdString(datei.string()));
         },
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        size_t vorher = 0, nachher = 0;
        auf(
            f.screen, [&] { vorher = anzahl(); f.aendern(); nachher = anzahl(); }, [](const Block&) {});
        EXPECT_EQ(nachher - vorher, f.bloecke);
    }
}
