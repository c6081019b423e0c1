// The highscore table and its file, the won screen and the highscore list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/spielfeld.h"
#include "tests/testumgebung.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Beispielnamen = {"Kira", "Ole", "Mia", "Jonas", "Lea",
                                                "Ben",  "Emma", "Paul", "Lina", "Tom"};
const std::vector<std::string> Beispielpunkte = {" 2700", " 2456", " 1607", " 1393", " 1107",
                                                 " 998",  " 879",  " 794",  " 499",  " 300"};

// Lines, each ended by CR LF.
std::string zeilen(const std::vector<std::string>& z) {
    std::string text;
    for (const std::string& zeile : z) text += zeile + "\r\n";
    return text;
}

// The sample names with the given score lines.
std::string tabelle(const std::vector<std::string>& punktzeilen) {
    std::vector<std::string> z;
    for (size_t i = 0; i < punktzeilen.size(); ++i) {
        z.push_back(Beispielnamen.at(i));
        z.push_back(punktzeilen[i]);
    }
    return zeilen(z);
}

// A written file as "name:score line|..."; the file must be whole CR LF lines.
std::string eintraege(const std::string& datei) {
    std::vector<std::string> z;
    size_t anfang = 0;
    for (size_t ende; (ende = datei.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2)
        z.push_back(datei.substr(anfang, ende - anfang));
    if (anfang != datei.size()) return "not ended by CR LF: " + datei.substr(anfang);
    if (z.size() % 2 != 0) return "odd number of lines";
    std::string text;
    for (size_t i = 0; i < z.size(); i += 2) {
        if (z[i].find_first_of("\r\n") != std::string::npos || z[i + 1].find_first_of("\r\n") != std::string::npos)
            return "stray line break in " + z[i];
        text += (i ? "|" : "") + z[i] + ":" + z[i + 1];
    }
    return text;
}

std::string inhaltVon(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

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
        zeit().wenn(p.startseite, [&p, name] {
            p.startseite.Spielername.Text = name;
            p.form1.showModal();
            p.startseite.unload();
        });
        zeit().wenn(p.form1, [&p, punkte] {
            p.form1.Punkte = punkte;
            p.gewonnen.showModal();
            p.form1.unload();
        });
        if (!aufDemSiegerbild) aufDemSiegerbild = [&p] { EXPECT_TRUE(p.gewonnen.zurück.klick()); };
        zeit().wenn(p.gewonnen, aufDemSiegerbild);
        p.startseite.showModal();
        EXPECT_FALSE(p.gewonnen.geladen());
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
            EXPECT_TRUE(program->startseite.Highscore.klick());
            program->startseite.unload();
        });
        zeit().wenn(program->highscoreliste, [&] {
            gezeigt = liste();
            EXPECT_TRUE(program->highscoreliste.Weg_Damit.klick());
        });
        program->startseite.showModal();
        return gezeigt;
    }
};

}  // namespace

TEST_F(HighscoreTest, EinSiegWirdVorDerErstenEchtKleinerenPunktzahlEingereiht) {
    struct Fall {
        const char* was;
        std::vector<std::string> punktzeilen;
        int16_t punkte;
        std::string erwartet;
    } faelle[] = {
        {"1000 between 1107 and 998; 300 falls off and stays as the eleventh", Beispielpunkte, 1000,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Anna: 1000|Ben: 998|Emma: 879|Paul: 794|Lina: 499|"
         "Tom: 300"},
        {"300 is not more than the last 300", Beispielpunkte, 300,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|Tom: 300"},
        {"301 becomes tenth", Beispielpunkte, 301,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|Anna: 301|"
         "Tom: 300"},
        {"0 points never enter", Beispielpunkte, 0,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|Tom: 300"},
        {"a tie ranks below", Beispielpunkte, 1107,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Anna: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|"
         "Tom: 300"},
        {"a new best", Beispielpunkte, 2701,
         "Anna: 2701|Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|"
         "Tom: 300"},
        {"blanks around 1107 read as 1107",
         {" 2700", " 2456", " 1607", " 1393", "   1107  ", " 998", " 879", " 794", " 499", " 300"}, 1107,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Anna: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|"
         "Tom: 300"},
        {"letters read as 0", {" 2700", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", "viel", "abc"}, 1,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Anna: 1|Lina: 0|Tom: 0"},
        {"stored negative scores: the new entry goes in once",
         {" 2700", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", "-5", "-7"}, 1000,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Anna: 1000|Ben: 998|Emma: 879|Paul: 794|Lina:-5|"
         "Tom:-7"},
        {"0 points go in once above stored negative scores",
         {" 2700", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", "-5", "-7"}, 0,
         "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Anna: 0|Lina:-5|"
         "Tom:-7"},
        {"scores beyond 16 bits read as the nearest end",
         {"99999", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", " 499", "-1e9"}, 32767,
         "Kira: 32767|Anna: 32767|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|"
         "Lina: 499|Tom:-32768"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibe(datei(), tabelle(f.punktzeilen));
        gewinnen("Anna", f.punkte);
        EXPECT_EQ(eintraege(inhaltVon(datei())), f.erwartet);
        EXPECT_TRUE(zeit().meldungen.empty());
    }
}

TEST_F(HighscoreTest, DieListeDesSiegerbildsZeigtDenNeuenEintrag) {
    schreibe(datei(), tabelle(Beispielpunkte));
    zeit().wenn(program->highscoreliste, [&] {
        EXPECT_FALSE(program->gewonnen.geladen());
        EXPECT_EQ(liste(), (std::vector<std::string>{"Kira:2700", "Ole:2456", "Mia:1607", "Jonas:1393", "Lea:1107",
                                                     "Anna:1000", "Ben:998", "Emma:879", "Paul:794", "Lina:499"}));
        EXPECT_TRUE(program->highscoreliste.Weg_Damit.klick());
    });
    gewinnen("Anna", 1000, [&] {
        EXPECT_EQ(program->gewonnen.Label1.Caption(), "Glückwunsch! Du hast gewonnen!");
        EXPECT_TRUE(program->gewonnen.Command1.klick());
    });
    EXPECT_FALSE(program->highscoreliste.geladen());
    // The table in memory is the file as read again: 300 is gone.
    EXPECT_EQ(program->module1.Namen[5], "Anna");
    EXPECT_EQ(program->module1.Punktzahlen[9], 499);
}

TEST_F(HighscoreTest, DieListeZeigtGenauDieErstenZehnEintraegeEinerDateiMitElf) {
    schreibe(datei(), tabelle(Beispielpunkte) + zeilen({"Elfte", " 12"}));
    EXPECT_EQ(listeVonDerStartseite(),
              (std::vector<std::string>{"Kira:2700", "Ole:2456", "Mia:1607", "Jonas:1393", "Lea:1107", "Ben:998",
                                        "Emma:879", "Paul:794", "Lina:499", "Tom:300"}));
    // The next win writes what it read: the eleventh entry of before is gone.
    gewinnen("Anna", 100);
    EXPECT_EQ(eintraege(inhaltVon(datei())),
              "Kira: 2700|Ole: 2456|Mia: 1607|Jonas: 1393|Lea: 1107|Ben: 998|Emma: 879|Paul: 794|Lina: 499|Tom: 300");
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

// U+FEFF at the start of the file is read as a byte order mark, so a first
// name that begins with it gets a mark of its own in front.
TEST_F(HighscoreTest, EinErsterNameMitFuehrendemFEFFBleibtErhalten) {
    const std::string feff = "\xEF\xBB\xBF";
    auto anfang = [&](const std::string& erwartet) { return inhaltVon(datei()).substr(0, erwartet.size()); };
    schreibe(datei(), feff + feff + "Cleo\r\n 3000\r\n");  // an editor's mark, then the name
    gewinnen("Anna", 10);
    EXPECT_EQ(anfang(feff + feff + "Cleo\r\n 3000\r\nAnna\r\n"), feff + feff + "Cleo\r\n 3000\r\nAnna\r\n");
    program->module1.HighscoreLesen();
    EXPECT_EQ(program->module1.Namen[0], feff + "Cleo");
    gewinnen("Ben", 3001);  // now second: nothing in front of the file
    EXPECT_EQ(anfang("Ben\r\n 3001\r\n" + feff + "Cleo\r\n"), "Ben\r\n 3001\r\n" + feff + "Cleo\r\n");
}

TEST_F(HighscoreTest, ZeilenumbruecheImNamenWerdenZuLeerzeichen) {
    gewinnen("Anna\nBerta\r\nCarl\rDora", 5);
    EXPECT_EQ(eintraege(inhaltVon(datei())).substr(0, 25), "Anna Berta Carl Dora: 5|:");
}

// Missing entries are empty places: no name, 0 points.
TEST_F(HighscoreTest, OhneDateiIstDieListeLeerUndEinSiegSchreibtEineVolleDatei) {
    EXPECT_EQ(listeVonDerStartseite(), std::vector<std::string>(10, ":0"));
    EXPECT_FALSE(fs::exists(datei()));  // reading creates nothing

    gewinnen("Anna", 500);
    EXPECT_EQ(inhaltVon(datei()), zeilen({"Anna", " 500", "", " 0", "", " 0", "", " 0", "", " 0", "", " 0", "", " 0",
                                          "", " 0", "", " 0", "", " 0", "", " 0"}));
    EXPECT_EQ(listeVonDerStartseite(),
              (std::vector<std::string>{"Anna:500", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0"}));

    gewinnen("Ben", 0);  // 0 points do not enter an empty place either
    EXPECT_EQ(listeVonDerStartseite(),
              (std::vector<std::string>{"Anna:500", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0", ":0"}));
}

TEST_F(HighscoreTest, EineLeseTabelle) {
    struct Fall {
        const char* was;
        std::string datei;
        std::vector<std::pair<std::string, int16_t>> erwartet;  // the rest are empty places
    } faelle[] = {
        {"three entries", zeilen({"Kira", " 2700", "Ole", " 2456", "Mia", " 1607"}),
         {{"Kira", 2700}, {"Ole", 2456}, {"Mia", 1607}}},
        {"a name without its score line and no final line end", "Kira\r\n 2700\r\nOle", {{"Kira", 2700}, {"Ole", 0}}},
        {"LF line ends", "Kira\n 2700\nOle\n2456\n", {{"Kira", 2700}, {"Ole", 2456}}},
        {"CR line ends", "Kira\r 2700\rOle\r2456", {{"Kira", 2700}, {"Ole", 2456}}},
        {"mixed line ends and empty lines", "Kira\r\n 2700\n\n 7\r\nOle\r\n1\r\n", {{"Kira", 2700}, {"", 7}, {"Ole", 1}}},
        {"a byte order mark", "\xEF\xBB\xBFKira\r\n 2700\r\n", {{"Kira", 2700}}},
        {"invalid UTF-8 in a name", zeilen({"J\xFCrgen", " 12", "Ole", " 11"}), {{"J\uFFFDrgen", 12}, {"Ole", 11}}},
        {"scores: signs, decimals, exponents, garbage",
         zeilen({"a", "+12", "b", "-3", "c", "12.5", "d", "13.5", "e", "1.5e2", "f", "12abc", "g", "", "h", "-40000",
                 "i", "1e999", "j", "- 4 2"}),
         {{"a", 12}, {"b", -3}, {"c", 12}, {"d", 14}, {"e", 150}, {"f", 12}, {"g", 0}, {"h", -32768}, {"i", 32767},
          {"j", -42}}},
        {"an empty file", "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibe(datei(), f.datei);
        program->module1.Namen.fill("alt");
        program->module1.Punktzahlen.fill(99);
        program->module1.HighscoreLesen();
        for (size_t i = 0; i < 10; ++i) {
            auto [name, punkte] = i < f.erwartet.size() ? f.erwartet[i] : std::pair<std::string, int16_t>{"", 0};
            EXPECT_EQ(program->module1.Namen[i], name) << i;
            EXPECT_EQ(program->module1.Punktzahlen[i], punkte) << i;
        }
    }
}

TEST_F(HighscoreTest, SehrLangeZeilenWerdenGelesenUndGeschrieben) {
    std::string lang(3'000'000, 'x');
    schreibe(datei(), zeilen({"Kira", " 2700", lang, " 2456", "Mia", std::string(100'000, ' ') + "1607"}));
    EXPECT_EQ(listeVonDerStartseite()[2], "Mia:1607");
    gewinnen("Anna", 2500);
    program->module1.HighscoreLesen();
    EXPECT_EQ(program->module1.Namen[1], "Anna");
    EXPECT_EQ(program->module1.Namen[2], lang);
    EXPECT_EQ(program->module1.Punktzahlen[3], 1607);
}

TEST_F(HighscoreTest, EinGescheitertesSchreibenLaesstDieAlteDateiUndSagtEs) {
    std::string alt = tabelle(Beispielpunkte);
    schreibe(datei(), alt);
    zeit().wenn(program->startseite, [&] {
        program->startseite.Spielername.Text = "Anna";
        program->form1.showModal();
        program->startseite.unload();
    });
    zeit().wenn(program->form1, [&] {
        program->form1.Punkte = 1000;
        {
            VolleFestplatte voll;
            program->gewonnen.showModal();
        }
        program->form1.unload();
    });
    zeit().wenn(program->gewonnen, [&] { EXPECT_TRUE(program->gewonnen.zurück.klick()); });
    program->startseite.showModal();

    EXPECT_EQ(inhaltVon(datei()), alt);
    ASSERT_EQ(zeit().meldungen.size(), 1u);
    EXPECT_EQ(zeit().meldungen[0].prompt, "Ihr Highscore konnte nicht gespeichert werden!");
    EXPECT_EQ(zeit().meldungen[0].titel, "NICHT GESPEICHERT!");
}

// An installation for all users: the program's directory cannot be written.
class NurLesbaresProgrammverzeichnis : public HighscoreTest {
protected:
    NurLesbaresProgrammverzeichnis() {
        fs::create_directories(daten.pfad() / "home");
        fs::permissions(daten.pfad() / "home", fs::perms::all);  // for the unprivileged user
        schreibe(datei(), tabelle(Beispielpunkte));
        fs::permissions(verzeichnis.pfad(), fs::perms(0555));
    }
    ~NurLesbaresProgrammverzeichnis() override { fs::permissions(verzeichnis.pfad(), fs::perms(0755)); }

    fs::path eigeneDatei() const { return daten.pfad() / "home" / "kringlospiel" / "kringlospiel" / "highscore.txt"; }

    TempVerzeichnis daten;
    Umgebungsvariable xdg{"XDG_DATA_HOME", (daten.pfad() / "home").string()};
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
    EXPECT_TRUE(zeit().meldungen.empty());
    EXPECT_EQ(inhaltVon(datei()), programmdatei);
    EXPECT_EQ(eintraege(inhaltVon(eigeneDatei())),
              "Kira: 2700|Ole: 2456|Bert: 2000|Mia: 1607|Jonas: 1393|Lea: 1107|Anna: 1000|Ben: 998|Emma: 879|"
              "Paul: 794|Lina: 499");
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
    ASSERT_EQ(zeit().meldungen.size(), 1u);
    EXPECT_EQ(zeit().meldungen[0].titel, "NICHT GESPEICHERT!");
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
        f.taste(tk::Taste::Leertaste);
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
        for (int i = 0; i < std::abs(schritte); ++i) f.taste(schritte < 0 ? tk::Taste::Links : tk::Taste::Rechts);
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
    schreibe(datei, zeilen({"Kira", " 2700", "Ole", " 2456", "Mia", " 1607", "Jonas", " 3", "Lea", " 2", "Ben", " 1",
                            "Emma", " 1", "Paul", " 0", "Lina", " 0", "Tom", " 0"}));
    int punkte = -1;
    std::string geschrieben;
    zeit().wenn(program->gewonnen, [&] {
        punkte = feld().Punkte;
        EXPECT_EQ(feld().Punkteanzeige.Caption(), "Punkte: " + std::to_string(punkte));
        EXPECT_EQ(feld().Zeitanzeige.Caption(), "Zeit: 0sec");
        EXPECT_EQ(feld().Levelanzeige.Caption(), "Level: 2");
        geschrieben = inhaltVon(datei);
        EXPECT_TRUE(program->gewonnen.zurück.klick());
    });
    spielen([&] {
        program->startseite.Spielername.Text = "Anna";
        spielenBisZumEnde();
    });
    ASSERT_GT(punkte, 3) << "the game was not won, or with too few points for this table";
    ASSERT_LT(punkte, 1607);
    EXPECT_EQ(eintraege(geschrieben), "Kira: 2700|Ole: 2456|Mia: 1607|Anna: " + std::to_string(punkte) +
                                          "|Jonas: 3|Lea: 2|Ben: 1|Emma: 1|Paul: 0|Lina: 0|Tom: 0");
    EXPECT_EQ(inhaltVon(datei), geschrieben);
}
