// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The highscore table and its file, the won screen and the highscore list.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/highscoreform.h"
#include "tests/highscorekind.h"
#include "tests/spielfeld.h"
#include "tests/testumgebung.h"

namespace {

namespace fs = std::filesystem;
using highscoreform::Beispieltabelle;
using highscoreform::Kurzform;
using highscoreform::Zeilen;

void schreibe(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

class HighscoreTest : public SpielTest {
protected:
    fs::path datei() const { return verzeichnis.pfad() / "highscore.txt"; }

    // A game won with these points: the start page and the field stay loaded
    // while the won screen shows, as when the field ends level 2. Without an
    // action the player leaves the won screen with "Zur Startseite".
    void gewinnen(const std::string& name, int16_t punkte, std::function<void()> aufDemSiegerbild = {}) {
        Program& p = *program;
        if (!aufDemSiegerbild) aufDemSiegerbild = [&p] { EXPECT_TRUE(klick(p.gewonnen.zurück)); };
        auto gezeigt = std::make_shared<bool>(false);  // an action left over must not dangle
        zeit().wenn(p.gewonnen, [gezeigt, aufDemSiegerbild] {
            *gezeigt = true;
            aufDemSiegerbild();
        });
        spielStarten(
            [&p, punkte] {
                p.form1.Punkte = punkte;
                p.gewonnen.showModal();
                p.form1.unload();
            },
            name);
        EXPECT_TRUE(*gezeigt) << "no won screen";
    }

    // What the list shows, row by row, as "name:points".
    std::vector<std::string> liste() {
        std::vector<std::string> zeilen;
        Highscoreliste& l = program->highscoreliste;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(l.Platz[i].Caption(), std::to_string(i + 1) + ".");
            zeilen.push_back(l.Spielername[i].Caption() + ":" + l.Punkte[i].Caption());
        }
        return zeilen;
    }

    // The list opened with the start page's button "Highscoreliste".
    std::vector<std::string> listeVonDerStartseite() {
        std::vector<std::string> gezeigt;
        zeit().wenn(program->startseite, [&] {
            EXPECT_TRUE(klick(program->startseite.Highscore));
            program->startseite.unload();
        });
        zeit().wenn(program->highscoreliste, [&] {
            gezeigt = liste();
            EXPECT_TRUE(klick(program->highscoreliste.Weg_Damit));
        });
        program->startseite.showModal();
        return gezeigt;
    }
};

}  // namespace

TEST_F(HighscoreTest, DieListeDesSiegerbildsZeigtDenNeuenEintrag) {
    schreibe(datei(), Beispieltabelle());
    bool listeGezeigt = false;
    zeit().wenn(program->highscoreliste, [&] {
        listeGezeigt = true;
        EXPECT_FALSE(program->gewonnen.geladen());
        EXPECT_EQ(liste(), (std::vector<std::string>{"Kira:2700", "Ole:2456", "Mia:1607", "Jonas:1393", "Lea:1107",
                                                     "Anna:1000", "Ben:998", "Emma:879", "Paul:794", "Lina:499"}));
        EXPECT_TRUE(klick(program->highscoreliste.Weg_Damit));
    });
    gewinnen("Anna", 1000, [&] {
        EXPECT_EQ(program->gewonnen.Label1.Caption(), "Glückwunsch! Du hast gewonnen!");
        EXPECT_TRUE(klick(program->gewonnen.Command1));
    });
    EXPECT_TRUE(listeGezeigt) << "the won screen's button did not open the list";
    // The table in memory is the file as read again: 300 is gone.
    EXPECT_EQ(program->module1.Namen[5], "Anna");
    EXPECT_EQ(program->module1.Punktzahlen[9], 499);
}

TEST_F(HighscoreTest, DieListeZeigtGenauDieErstenZehnEintraegeEinerDateiMitElf) {
    schreibe(datei(), Beispieltabelle() + Zeilen({"Elfte", " 12"}));
    EXPECT_EQ(listeVonDerStartseite(),
              (std::vector<std::string>{"Kira:2700", "Ole:2456", "Mia:1607", "Jonas:1393", "Lea:1107", "Ben:998",
                                        "Emma:879", "Paul:794", "Lina:499", "Tom:300"}));
    // The next win writes what it read: the eleventh entry of before is gone.
    gewinnen("Anna", 100);
    EXPECT_EQ(Kurzform(inhaltVon(datei())),
              "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300");
}

TEST_F(HighscoreTest, NamenKommenUnveraendertZurueck) {
    const std::string namen[] = {"  Jürgen Müller  ", "Zoë 😀 ß", "    ", "a\tb", "Ölçü-Ğüş"};
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        fs::remove(datei());
        gewinnen(name, 5);
        EXPECT_EQ(inhaltVon(datei()).substr(0, name.size() + 6), name + "\r\n 5\r\n");
        program->module1.HighscoreLesen();
        EXPECT_EQ(program->module1.Namen[0], name);
        EXPECT_EQ(program->module1.Punktzahlen[0], 5);
    }
}

// Missing entries are empty places: no name, 0 points.
TEST_F(HighscoreTest, OhneDateiIstDieListeLeerUndEinSiegSchreibtEineVolleDatei) {
    EXPECT_EQ(listeVonDerStartseite(), std::vector<std::string>(10, ":0"));
    EXPECT_FALSE(fs::exists(datei()));  // reading creates nothing

    gewinnen("Anna", 500);
    EXPECT_EQ(inhaltVon(datei()), Zeilen({"Anna", " 500", "", " 0", "", " 0", "", " 0", "", " 0", "", " 0", "", " 0",
                                          "", " 0", "", " 0", "", " 0", "", " 0"}));
    EXPECT_EQ(listeVonDerStartseite(),
              (std::vector<std::string>{"Anna:500", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0"}));

    gewinnen("Ben", 0);  // 0 points do not enter an empty place either
    EXPECT_EQ(listeVonDerStartseite(),
              (std::vector<std::string>{"Anna:500", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0"}));
}

TEST_F(HighscoreTest, SehrLangeZeilenWerdenGelesenUndGeschrieben) {
    std::string lang(3'000'000, 'x');
    schreibe(datei(), Zeilen({"Kira", " 2700", lang, " 2456", "Mia", std::string(100'000, ' ') + "1607"}));
    EXPECT_EQ(listeVonDerStartseite()[2], "Mia:1607");
    gewinnen("Anna", 2500);
    program->module1.HighscoreLesen();
    EXPECT_EQ(program->module1.Namen[1], "Anna");
    EXPECT_EQ(program->module1.Namen[2], lang);
    EXPECT_EQ(program->module1.Punktzahlen[3], 1607);
}

TEST_F(HighscoreTest, EinGescheitertesSchreibenLaesstDieAlteDateiUndSagtEs) {
    std::string alt = Beispieltabelle();
    schreibe(datei(), alt);
    zeit().wenn(program->gewonnen, [&] { EXPECT_TRUE(klick(program->gewonnen.zurück)); });
    spielStarten(
        [&] {
            program->form1.Punkte = 1000;
            {
                VolleFestplatte voll;
                program->gewonnen.showModal();
            }
            program->form1.unload();
        },
        "Anna");

    EXPECT_EQ(inhaltVon(datei()), alt);
    ASSERT_EQ(zeit().meldungen().size(), 1u);
    EXPECT_EQ(zeit().meldungen()[0].prompt, "Ihr Highscore konnte nicht gespeichert werden!");
    EXPECT_EQ(zeit().meldungen()[0].titel, "NICHT GESPEICHERT!");
}

// What lies at the path is no regular file: the list opens at once (a FIFO must
// not block, a link to /dev/zero must not fill the memory). Where something is
// there, the list says that it cannot be read now and shows no places; where
// nothing is (a link to nothing), the places are empty. A win is refused and
// told either way, leaving the thing as it was.
TEST_F(HighscoreTest, NurEineRegulaereDateiIstEineTabelle) {
    struct Fall {
        const char* was;
        std::function<void(const fs::path&)> anlegen;
        bool etwasDa;
    } faelle[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, true},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, true},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, true},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink("fehlt.txt", p); }, false},
        {"a looping link", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, false},
    };
    auto beschreibung = [](const fs::path& p) {
        const fs::file_status s = fs::symlink_status(p);
        return std::to_string(static_cast<int>(s.type())) + (fs::is_symlink(s) ? fs::read_symlink(p).string() : "");
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(datei());
        f.anlegen(datei());
        const std::string vorher = beschreibung(datei());
        EXPECT_EQ(listeVonDerStartseite(), std::vector<std::string>(10, f.etwasDa ? ":" : ":0"));
        if (f.etwasDa) {
            ASSERT_EQ(zeit().meldungen().size(), 1u);
            EXPECT_EQ(zeit().meldungen()[0].prompt, "Die Highscoreliste kann gerade nicht gelesen werden. Sie bleibt, wie sie ist.");
            EXPECT_EQ(zeit().meldungen()[0].titel, "Highscoreliste");
            zeit().meldungen().clear();
        }
        gewinnen("Anna", 500);
        ASSERT_EQ(zeit().meldungen().size(), 1u);
        EXPECT_EQ(zeit().meldungen()[0].titel, "NICHT GESPEICHERT!");
        zeit().meldungen().clear();
        EXPECT_EQ(beschreibung(datei()), vorher);
        EXPECT_EQ(std::distance(fs::directory_iterator(verzeichnis.pfad()), {}), 1) << "something was left beside it";
        if (fs::is_directory(fs::symlink_status(datei()))) {
            EXPECT_TRUE(fs::is_empty(datei()));
        }
    }
}

// A table that cannot be read by this player (another user's, without read
// permission) is said to be so, and a win does not write over it.
TEST_F(HighscoreTest, EineTabelleOhneLeserechtWirdNichtUeberschrieben) {
    schreibe(datei(), Beispieltabelle());
    fs::permissions(datei(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    fs::permissions(verzeichnis.pfad(), fs::perms::all);
    {
        OhneVorrechte normalerBenutzer;
        EXPECT_EQ(listeVonDerStartseite(), std::vector<std::string>(10, ":"));
        ASSERT_EQ(zeit().meldungen().size(), 1u);
        EXPECT_EQ(zeit().meldungen()[0].titel, "Highscoreliste");
        zeit().meldungen().clear();
        gewinnen("Anna", 5000);
        ASSERT_EQ(zeit().meldungen().size(), 1u);
        EXPECT_EQ(zeit().meldungen()[0].titel, "NICHT GESPEICHERT!");
        zeit().meldungen().clear();
    }
    EXPECT_EQ(inhaltVon(datei()), Beispieltabelle());
}

// Names are shown as text: what is no text becomes a mark, and reading the
// table changes nothing in the file.
TEST_F(HighscoreTest, SteuerzeichenInNamenZeigtDieListeAlsZeichen) {
    const struct Fall {
        std::string inhalt;
        std::vector<std::string> oben;  // the first rows shown
    } faelle[] = {
        {Zeilen({"A\x01" "B", " 30", "Tab\tEnde", " 20", "Esc\x1B[2J", " 10"}),
         {"A\uFFFDB:30", "Tab\uFFFDEnde:20", "Esc\uFFFD[2J:10"}},
        // Windows-1252 (no UTF-8), where 0x81 is a free byte.
        {Zeilen({"J\xF6rg\x81", " 5"}), {"Jörg\uFFFD:5"}},
    };
    for (const Fall& f : faelle) {
        schreibe(datei(), f.inhalt);
        const std::vector<std::string> gezeigt = listeVonDerStartseite();
        EXPECT_EQ(std::vector<std::string>(gezeigt.begin(), gezeigt.begin() + f.oben.size()), f.oben);
        EXPECT_EQ(inhaltVon(datei()), f.inhalt);
    }
}

// The list has no title bar and no close box: its button, Escape and Alt+F4
// each take the player back to the start page.
TEST_F(HighscoreTest, DieListeVerlaesstManMitKnopfEscapeOderAltF4) {
    struct Fall {
        const char* wie;
        std::function<void(Highscoreliste&)> verlassen;
    } faelle[] = {
        {"the button", [](Highscoreliste& l) { EXPECT_TRUE(klick(l.Weg_Damit)); }},
        {"Escape", [](Highscoreliste& l) { taste(l, tk::Taste::Escape); }},
        {"Alt+F4", [](Highscoreliste& l) { taste(l, 115, true); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        bool zurueck = false;
        zeit().wenn(program->startseite, [&] {
            EXPECT_TRUE(klick(program->startseite.Highscore));
            zurueck = vorne(program->startseite);
            program->startseite.unload();
        });
        zeit().wenn(program->highscoreliste, [&] {
            f.verlassen(program->highscoreliste);
            EXPECT_FALSE(program->highscoreliste.geladen());
        });
        program->startseite.showModal();
        EXPECT_TRUE(zurueck) << "the start page is not in front again";
    }
}

// A link to a regular file is a table: it is read and written through, and stays a link.
TEST_F(HighscoreTest, EinLinkAufEineDateiWirdDurchgeschrieben) {
    schreibe(verzeichnis.pfad() / "tabelle.txt", Beispieltabelle());
    fs::create_symlink("tabelle.txt", datei());
    gewinnen("Anna", 1000);
    EXPECT_TRUE(zeit().meldungen().empty());
    EXPECT_TRUE(fs::is_symlink(datei()));
    EXPECT_EQ(Kurzform(inhaltVon(verzeichnis.pfad() / "tabelle.txt")).substr(0, 48),
              "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|");
    EXPECT_EQ(listeVonDerStartseite()[5], "Anna:1000");
}

// A hostile file of 64 MiB without a line end: only its beginning is read.
TEST_F(HighscoreTest, VonEinerRiesigenDateiWirdNurDerAnfangGelesen) {
    std::ofstream(datei()).close();
    fs::resize_file(datei(), 64u << 20);  // sparse: zeros that take no room on the disk
    program->module1.HighscoreLesen();
    EXPECT_GT(program->module1.Namen[0].size(), 0u);
    EXPECT_LE(program->module1.Namen[0].size(), 16u << 20);
    EXPECT_EQ(program->module1.Namen[1], "");
}

// A table saved on a German Windows is Windows-1252: its names keep their
// umlauts through a win, and the file keeps its code page while every name fits.
TEST_F(HighscoreTest, EineWindowsTabelleBehaeltIhreUmlaute) {
    auto anfang = [&](const std::string& erwartet) { return inhaltVon(datei()).substr(0, erwartet.size()); };
    schreibe(datei(), Zeilen({"J\xF6rg M\xFCller", " 500"}));
    EXPECT_EQ(listeVonDerStartseite()[0], "Jörg Müller:500");
    gewinnen("Anna", 100);
    const std::string windows = Zeilen({"J\xF6rg M\xFCller", " 500", "Anna", " 100"});
    EXPECT_EQ(anfang(windows), windows);
    gewinnen("Ünal 😀", 700);  // does not fit: now UTF-8
    const std::string utf8 = Zeilen({"Ünal 😀", " 700", "Jörg Müller", " 500"});
    EXPECT_EQ(anfang(utf8), utf8);
    EXPECT_EQ(listeVonDerStartseite()[1], "Jörg Müller:500");
}

// Two games in one folder save at the same moment: the first stops in the
// middle of its write, holding the lock; the second must wait for it and then
// merge into the first one's table, so that both wins land.
TEST_F(HighscoreTest, ZweiSpieleImSelbenOrdnerSpeichernBeideSiege) {
    schreibe(datei(), Beispieltabelle());
    auto sieg = [this](const std::string& name, int16_t punkte) {
        return [this, name, punkte] {
            gewinnen(name, punkte);
            return zeit().meldungen().empty() && !HasFailure();
        };
    };
    Schreibkind anna(tk::Schreibmoment::HalbGeschrieben, sieg("Anna", 1000));
    ASSERT_TRUE(anna.angehalten());
    Schreibkind bert(tk::Schreibmoment::SperreBesetzt, sieg("Bert", 2000));
    EXPECT_TRUE(bert.angehalten()) << "the second game did not wait for the first one's lock";
    anna.weiter();
    bert.weiter();
    EXPECT_TRUE(anna.ende());
    EXPECT_TRUE(bert.ende());
    EXPECT_EQ(Kurzform(inhaltVon(datei())),
              "Kira:2700|Ole:2456|Bert:2000|Mia:1607|Jonas:1393|Lea:1107|Anna:1000|Ben:998|Emma:879|Paul:794|"
              "Lina:499");
    EXPECT_FALSE(fs::exists(datei().string() + ".lock"));
}

// A lock that can never be taken is known at once: the player hears that the
// win was not saved without a wait, and nothing is written.
TEST_F(HighscoreTest, EineSperreDieNieFreiWirdSagtEsSofort) {
    const fs::path sperre = datei().string() + ".lock";
    struct Fall {
        const char* was;
        std::function<void()> anlegen;
    } faelle[] = {
        {"a directory", [&] { fs::create_directory(sperre); }},
        {"another user's lock left behind in a directory with the sticky bit",
         [&] {
             pid_t kind = fork();
             if (kind == 0) {  // takes the lock and ends without giving it back
                 QLockFile liegenGelassen(QString::fromStdString(sperre.string()));
                 _exit(liegenGelassen.tryLock(0) ? 0 : 1);
             }
             int status = -1;
             ASSERT_EQ(waitpid(kind, &status, 0), kind);
             ASSERT_EQ(status, 0);
             ASSERT_TRUE(fs::is_regular_file(sperre));
             ASSERT_EQ(chown(sperre.c_str(), 1234, 1234), 0);
         }},
    };
    fs::permissions(verzeichnis.pfad(), fs::perms(01777));  // the player may write there, as in /tmp
    std::vector<tk::Schreibmoment> momente;
    tk::setzeSchreibbeobachter([&](tk::Schreibmoment m) { momente.push_back(m); });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(sperre);
        momente.clear();
        f.anlegen();
        {
            OhneVorrechte normalerBenutzer;
            gewinnen("Anna", 500);
        }
        EXPECT_TRUE(momente.empty()) << "it waited for the lock";
        ASSERT_EQ(zeit().meldungen().size(), 1u);
        EXPECT_EQ(zeit().meldungen()[0].titel, "NICHT GESPEICHERT!");
        zeit().meldungen().clear();
        EXPECT_FALSE(fs::exists(datei()));
        EXPECT_EQ(std::distance(fs::directory_iterator(verzeichnis.pfad()), {}), 1) << "something was written";
    }
    tk::setzeSchreibbeobachter(nullptr);
    fs::permissions(verzeichnis.pfad(), fs::perms(0755));
}

// Another running game holds the lock and does not let go: the wait is short,
// and the program's loop goes on meanwhile, so the windows keep painting.
TEST_F(HighscoreTest, WaehrendEinAnderesSpielDieSperreHaeltMaltDasFensterWeiter) {
    Schreibkind anna(tk::Schreibmoment::HalbGeschrieben, [this] {
        gewinnen("Anna", 1000);
        return zeit().meldungen().empty();
    });
    ASSERT_TRUE(anna.angehalten());
    bool gemalt = false;
    QMetaObject::invokeMethod(qApp, [&] { gemalt = true; }, Qt::QueuedConnection);  // as a repaint waits
    bool gelaufen = false;
    EXPECT_FALSE(tk::MitSperre(datei().string(), [&] { return gelaufen = true; }));
    EXPECT_FALSE(gelaufen);
    EXPECT_TRUE(gemalt) << "the loop stood still while waiting";
    anna.weiter();
    EXPECT_TRUE(anna.ende());
}

// A table next to the program and a player's data directory of his own.
class EigeneTabelle : public HighscoreTest {
protected:
    EigeneTabelle() {
        fs::create_directories(daten.pfad() / "home");
        fs::permissions(daten.pfad() / "home", fs::perms::all);  // for the unprivileged user
        schreibe(datei(), Beispieltabelle());
    }

    fs::path eigeneDatei() const { return daten.pfad() / "home" / "kringlospiel" / "kringlospiel" / "highscore.txt"; }

    TempVerzeichnis daten;
    Umgebungsvariable xdg{"XDG_DATA_HOME", (daten.pfad() / "home").string()};
};

// An installation for all users: the program's directory cannot be written.
class NurLesbaresProgrammverzeichnis : public EigeneTabelle {
protected:
    NurLesbaresProgrammverzeichnis() { fs::permissions(verzeichnis.pfad(), fs::perms(0555)); }
    ~NurLesbaresProgrammverzeichnis() override { fs::permissions(verzeichnis.pfad(), fs::perms(0755)); }
};

TEST_F(NurLesbaresProgrammverzeichnis, DerSpielerHatSeineEigeneDateiDieMitDerDesProgrammsBeginnt) {
    std::string programmdatei = inhaltVon(datei());
    {
        OhneVorrechte normalerBenutzer;
        gewinnen("Anna", 1000);
        gewinnen("Bert", 2000);  // merged into the player's own file, which now exists
        EXPECT_EQ(listeVonDerStartseite(),
                  (std::vector<std::string>{"Kira:2700", "Ole:2456", "Bert:2000", "Mia:1607", "Jonas:1393",
                                            "Lea:1107", "Anna:1000", "Ben:998", "Emma:879", "Paul:794"}));
    }
    EXPECT_TRUE(zeit().meldungen().empty());
    EXPECT_EQ(inhaltVon(datei()), programmdatei);
    EXPECT_EQ(Kurzform(inhaltVon(eigeneDatei())),
              "Kira:2700|Ole:2456|Bert:2000|Mia:1607|Jonas:1393|Lea:1107|Anna:1000|Ben:998|Emma:879|"
              "Paul:794|Lina:499");
}

TEST_F(NurLesbaresProgrammverzeichnis, OhneEigenesVerzeichnisWirdNichtsGespeichertUndDerSpielerErfaehrtEs) {
    schreibe(daten.pfad() / "datei", "x");
    Umgebungsvariable keinVerzeichnis("XDG_DATA_HOME", (daten.pfad() / "datei").string());
    std::string programmdatei = inhaltVon(datei());
    {
        OhneVorrechte normalerBenutzer;
        gewinnen("Anna", 1000);
    }
    EXPECT_EQ(inhaltVon(datei()), programmdatei);
    ASSERT_EQ(zeit().meldungen().size(), 1u);
    EXPECT_EQ(zeit().meldungen()[0].titel, "NICHT GESPEICHERT!");
}

// An installed program (the Windows installer leaves installiert.txt next to
// it) keeps the player's table in his own directory even where its folder can
// be written, as a per-user installation's can: uninstalling removes that folder.
using InstalliertesProgramm = EigeneTabelle;
TEST_F(InstalliertesProgramm, DerSpielerHatSeineEigeneDateiAuchWoDerOrdnerBeschreibbarIst) {
    schreibe(verzeichnis.pfad() / "installiert.txt", "");
    const std::string programmdatei = inhaltVon(datei());
    gewinnen("Anna", 1000);
    EXPECT_TRUE(zeit().meldungen().empty());
    EXPECT_EQ(inhaltVon(datei()), programmdatei);
    EXPECT_EQ(Kurzform(inhaltVon(eigeneDatei())),
              "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Anna:1000|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300");
}

// An installation for the player alone beside one for all users: the
// installer names that one's folder in its mark, in Unicode. Where no table
// lies next to the program, the player's starts as the one there, which is
// read and never written; what the mark names is only ever read, as a table.
TEST_F(InstalliertesProgramm, NebenEinerInstallationFuerAlleBeginntDieTabelleMitDerenTabelle) {
    TempVerzeichnis alle;
    schreibe(alle.pfad() / "highscore.txt", Zeilen({"Alle", " 5000"}));
    fs::create_directories(alle.pfad() / "ordner" / "highscore.txt");  // a table that cannot be read
    const std::string ordner = alle.pfad().string();
    std::string rueckwaerts = ordner;
    std::replace(rueckwaerts.begin(), rueckwaerts.end(), '/', '\\');
    // The mark as the installer writes it: UTF-16LE after FF FE.
    auto unicode = [](const std::string& text) {
        std::string bytes = "\xFF\xFE";
        for (char32_t z : QString::fromStdString(text).toStdU32String()) {
            const std::u16string einheiten = QString::fromUcs4(&z, 1).toStdU16String();
            for (char16_t e : einheiten) bytes += {static_cast<char>(e & 0xFF), static_cast<char>(e >> 8)};
        }
        return bytes;
    };
    const std::string kopf = "Installiert: die Highscoreliste jedes Spielers steht in %APPDATA%.\r\n";
    // A table begun from `eintraege`, with Anna's game won: eleven entries, the empty ones with 0.
    auto begonnen = [](std::string eintraege, int leer) {
        while (leer-- > 0) eintraege += "|:0";
        return eintraege;
    };
    const std::string vonAllen = begonnen("Alle:5000|Anna:1000", 9), leer = begonnen("Anna:1000", 10);
    struct Fall {
        const char* name;
        std::string marke;
        bool tabelleDaneben;  // next to the program
        std::string danach;   // the player's table after a game won
    } faelle[] = {
        {"named, as the installer writes it", unicode(kopf + "Für alle Benutzer: " + rueckwaerts + "\r\n"), false,
         vonAllen},
        {"named with slashes, the last line", unicode(kopf + "Für alle Benutzer: " + ordner), false, vonAllen},
        {"the table next to the program first", unicode(kopf + "Für alle Benutzer: " + ordner + "\r\n"), true,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Anna:1000|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"an older installer's mark, which names none", kopf, false, leer},
        {"a mark not in Unicode is taken as it stands", kopf + "Für alle Benutzer: " + ordner + "\r\n", false,
         vonAllen},
        // Both would lead to the table, taken as they stand.
        {"a folder not given whole", unicode("Für alle Benutzer: " + fs::relative(alle.pfad()).string()), false, leer},
        {"a network share", unicode("Für alle Benutzer: \\\\" + rueckwaerts), false, leer},
        {"a table there that cannot be read counts as none",
         unicode("Für alle Benutzer: " + ordner + "/ordner\r\n"), false, leer},
    };
    const std::string tabelleDaneben = inhaltVon(datei());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(eigeneDatei());
        fs::remove(datei());
        if (f.tabelleDaneben) schreibe(datei(), tabelleDaneben);
        schreibe(verzeichnis.pfad() / "installiert.txt", f.marke);
        gewinnen("Anna", 1000);
        EXPECT_TRUE(zeit().meldungen().empty());
        EXPECT_EQ(Kurzform(inhaltVon(eigeneDatei())), f.danach);
        EXPECT_EQ(Kurzform(inhaltVon(alle.pfad() / "highscore.txt")), "Alle:5000");
        EXPECT_TRUE(fs::is_directory(alle.pfad() / "ordner" / "highscore.txt"));
    }
}

// --- A whole game won on the field ---------------------------------------------

namespace {

// A careful player: before every beat the monster steps (four presses at most)
// towards the nearest place that the bomb's curve does not cross and, where it
// can, that no brown kringlo reaches within 20 beats. Green and yellow ones it
// takes as they come. With the tests' fixed seed it survives both levels.
class VorsichtigerSpieler : public FeldTest {
protected:
    void spielenBisZumEnde() {
        Form1& f = feld();
        while (f.geladen() && !f.Pausenanzeige.Visible()) ausweichenUndWarten();
        ASSERT_TRUE(f.geladen()) << "lost in level 1";
        taste(f, tk::Taste::Leertaste);
        while (f.geladen()) ausweichenUndWarten();
    }

private:
    void ausweichenUndWarten() {
        Form1& f = feld();
        const double links = f.Balken.Left, rechts = links + f.Balken.Width - f.Monster.Width;
        int ziel = 0, besteGefahr = gefahr(f.Monster.Left);
        for (int weit = 1; weit <= 20 && besteGefahr > 0; ++weit)
            for (int schritte : {-weit, weit}) {
                int g = gefahr(std::clamp(f.Monster.Left + 200.0 * schritte, links, rechts));
                if (g < besteGefahr) ziel = schritte, besteGefahr = g;
            }
        const int schritte = std::clamp(ziel, -4, 4);  // as fast as a quick finger
        for (int i = 0; i < std::abs(schritte); ++i) taste(f, schritte < 0 ? tk::Taste::Links : tk::Taste::Rechts);
        schlaege(1);
    }

    // 2: the bomb will hit the monster at x; 1: a brown kringlo will; 0: nothing will.
    int gefahr(double x) {
        Form1& f = feld();
        const double oben = f.Monster.Top, breite = f.Monster.Width, hoehe = f.Monster.Height, abstand = 100;
        auto trifft = [&](double l, double t, double w, double h) {
            return !(oben > t + h + abstand || t > oben + hoehe + abstand || x > l + w + abstand ||
                     l > x + breite + abstand);
        };
        if (f.Bombe.Visible()) {
            double l = f.Bombe.Left, t = f.Bombe.Top, schritt = f.BombeSchritt;
            while (t <= f.ScaleHeight()) {
                t += 320;
                l += schritt;
                schritt -= f.BombeBremse;
                if (trifft(l, t, f.Bombe.Width, f.Bombe.Height)) return 2;
            }
        }
        for (int i = 0; i < 8; ++i) {
            const tk::Shape& k = f.kringlo[i];
            if (k.Tag() != "0") continue;
            for (int schlag = 1; schlag <= 20; ++schlag)
                if (trifft(k.Left, k.Top + schlag * f.Tempo[i], k.Width, k.Height)) return 1;
        }
        return 0;
    }
};

}  // namespace

TEST_F(VorsichtigerSpieler, EinGewonnenesSpielLandetAnSeinemPlatzInDerDatei) {
    const fs::path datei = verzeichnis.pfad() / "highscore.txt";
    schreibe(datei, Zeilen({"Kira", " 2700", "Ole", " 2456", "Mia", " 1607", "Jonas", " 3", "Lea", " 2", "Ben", " 1",
                            "Emma", " 1", "Paul", " 0", "Lina", " 0", "Tom", " 0"}));
    int punkte = -1;
    std::string geschrieben;
    zeit().wenn(program->gewonnen, [&] {
        punkte = feld().Punkte;
        EXPECT_EQ(feld().Punkteanzeige.Caption(), "Punkte: " + std::to_string(punkte));
        EXPECT_EQ(feld().Zeitanzeige.Caption(), "Zeit: 0sec");
        EXPECT_EQ(feld().Levelanzeige.Caption(), "Level: 2");
        geschrieben = inhaltVon(datei);
        EXPECT_TRUE(klick(program->gewonnen.zurück));
    });
    spielen([&] {
        program->startseite.Spielername.Text = "Anna";
        spielenBisZumEnde();
    });
    ASSERT_GT(punkte, 3) << "the game was not won, or with too few points for this table";
    ASSERT_LT(punkte, 1607);
    EXPECT_EQ(Kurzform(geschrieben), "Kira:2700|Ole:2456|Mia:1607|Anna:" + std::to_string(punkte) +
                                          "|Jonas:3|Lea:2|Ben:1|Emma:1|Paul:0|Lina:0|Tom:0");
    EXPECT_EQ(inhaltVon(datei), geschrieben);
}
