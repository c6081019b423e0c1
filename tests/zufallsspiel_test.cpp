// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random play on virtual time: a random player drives whichever screen
// is in front, game after game, from the start page through the monster
// choice, the field, the shop and the end screens, on desktops from 640 x 480
// to 3840 x 2160; time runs while a message box is open, for as long as the
// player reads it; after every step the invariants are checked.
// KRINGLO_ZUFALLSSPIELE sets the number of games, KRINGLO_ZUFALLSSAAT the
// seed: a number, or "neu" for a fresh one. Without it every run plays the same
// games, so that a failure repeats; the seed is printed so that any run can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/highscoreform.h"
#include "tests/testumgebung.h"
#include "qt/eventloop.h"
#include "tk/zahlen.h"

namespace {

namespace fs = std::filesystem;
using highscoreform::Eintrag;

constexpr double Takt = tk::EventLoop::Taktdauer;

double D(float x) { return x; }

// Nothing where there is no file.
std::optional<std::string> inhaltFallsDa(const fs::path& pfad) {
    if (!fs::exists(pfad)) return std::nullopt;
    return inhaltVon(pfad);
}

// A whole number from the environment, `sonst` where it is unset, nothing where it is no number.
template <class Zahl>
std::optional<Zahl> umgebung(const char* name, Zahl sonst) {
    const char* wert = std::getenv(name);
    if (!wert || !*wert) return sonst;
    const std::string_view text = wert;
    Zahl zahl{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    return zahl;
}

// Changed only by hand, to let every run from then on play other games.
constexpr uint32_t FesteSaat = 20261213;

std::optional<uint32_t> saatAusUmgebung() {
    const char* wert = std::getenv("KRINGLO_ZUFALLSSAAT");
    if (wert && std::string_view(wert) == "neu") return std::random_device{}();
    return umgebung<uint32_t>("KRINGLO_ZUFALLSSAAT", FesteSaat);
}

// What a player may type: letters, digits, signs, umlauts, blanks, an emoji.
const char* const Zeichen[] = {"a", "Z", "k", "0", "1", "7", "9", " ", "-", "+", ".", "e", "E", "ä", "ß", "Ö", "€",
                               "😀", "\t", "x"};
// Keys that none of the screens asks for, besides the ones they do.
const int AndereTasten[] = {tk::Taste::Hoch, tk::Taste::Runter, 8, 9, 16, 17, 18, 19, 33, 34, 35, 36, 45, 46,
                            '0', '7', 'A', 'Q', 'Z', 112, 113, 123, 0, 255};

// Whichever screen the player is on; the field's timers may tick only while it is in front.
class Vorne {
public:
    Vorne(tk::Screen*& vorne, tk::Screen& s) : vorne_(vorne), alt_(vorne) { vorne_ = &s; }
    ~Vorne() { vorne_ = alt_; }

private:
    tk::Screen*& vorne_;
    tk::Screen* alt_;
};

class Zufallsspiel : public SpielTest {
protected:
    Zufallsspiel() {
        Form1& f = program->form1;
        for (tk::Timer* t : {&f.Kanone, &f.ExE, &f.Bomber, &f.Uhr, &f.Timer1}) wachen(*t, f);
        wachen(program->kiosk.Timer1, program->kiosk);
    }

    void spielen(unsigned long anzahl, uint32_t saat) {
        ziel_ = anzahl;
        saat_ = saat;
        wuerfel_.seed(saat);
        neueDatei();
        double anfang = zeit().jetzt();
        zeit().spieler = [this](tk::Screen& s) { schritt(s); };
        zeit().leser = [this] {  // time runs while the player reads a box; the shop may drive off meanwhile
            const bool kiosk = program->kiosk.geladen();
            zeit().advance(Takt * zahl(chance(0.5) ? 4 : 100));
            if (kiosk && !program->kiosk.geladen()) ++kioskUnterMeldung;
            zeit().ok();
        };
        program->startseite.showModal();
        sekunden = (zeit().jetzt() - anfang) / 1000;
        EXPECT_TRUE(zeit().beendet);
    }

    unsigned long spiele = 0, gewonnen = 0, verloren = 0, abgebrochen = 0, schritte = 0, ticks = 0;
    unsigned long kioskBesuche = 0, einkaeufe = 0, dateiWechsel = 0, kioskUnterMeldung = 0;
    double sekunden = 0;

private:
    enum class Stil { Zappelig, Umsichtig };

    int zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(wuerfel_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(wuerfel_) < p; }
    std::string text(int laenge) {
        std::string t;
        for (int i = 0; i < laenge; ++i) t += Zeichen[zahl(static_cast<int>(std::size(Zeichen)))];
        return t;
    }
    // What goes into a count box: numbers, negative ones too, or anything.
    std::string anzahl() {
        std::string ziffer = std::to_string(zahl(10));
        switch (zahl(4)) {
            case 0: return ziffer;
            case 1: return std::to_string(10 + zahl(90));
            case 2: return "-" + ziffer;
            default: return text(2);
        }
    }
    int andereTaste() { return AndereTasten[zahl(static_cast<int>(std::size(AndereTasten)))]; }
    fs::path datei() const { return verzeichnis.pfad() / "highscore.txt"; }

    // Counts the ticks, and fails a tick of an unloaded screen or of one that is not in front.
    void wachen(tk::Timer& t, tk::Screen& s) {
        t.onTick = [this, &s, tick = t.onTick] {
            ++ticks;
            if (!s.geladen()) ADD_FAILURE() << ort() << "a timer ticks on an unloaded screen";
            if (vorne_ != &s) ADD_FAILURE() << ort() << "a timer of " << name(&s) << " ticks behind " << name(vorne_);
            tick();
        };
    }

    std::string name(const tk::Screen* s) const {
        const Program& p = *program;
        const std::pair<const tk::Screen*, const char*> namen[] = {
            {&p.startseite, "Startseite"}, {&p.monsterwahl, "Monsterwahl"}, {&p.anleitung, "Anleitung"},
            {&p.highscoreliste, "Highscoreliste"}, {&p.form1, "Form1"}, {&p.kiosk, "Kiosk"},
            {&p.gameOver, "GameOver"}, {&p.gewonnen, "Gewonnen"}};
        for (auto [screen, n] : namen)
            if (screen == s) return n;
        return "no screen";
    }

    std::string ort() const {
        return "seed " + std::to_string(saat_) + ", game " + std::to_string(spiele + 1) + ", step " +
               std::to_string(schritte) + ": ";
    }

    void schritt(tk::Screen& s) {
        Vorne vorne(vorne_, s);
        ++schritte;
        Program& p = *program;
        if (::testing::Test::HasFailure()) aufhoeren_ = true;  // leave every screen the ordinary way
        if (&s == &p.startseite) startseite();
        else if (&s == &p.monsterwahl) monsterwahl();
        else if (&s == &p.anleitung) anleitung();
        else if (&s == &p.highscoreliste) highscoreliste();
        else if (&s == &p.form1) feld();
        else if (&s == &p.kiosk) kiosk();
        else if (&s == &p.gameOver) gameOver();
        else if (&s == &p.gewonnen) sieg();
        else ADD_FAILURE() << ort() << "unknown screen in front";
        pruefen(s);
    }

    // What holds after every step, whatever the player did.
    void pruefen(tk::Screen& s) {
        Form1& f = program->form1;
        if (f.geladen()) {
            EXPECT_GE(f.Balken.Width(), 0.0f) << ort();
            EXPECT_EQ(D(f.Monster.Top) + f.Monster.Height, D(f.Balken.Top)) << ort() << "the monster is off the bar";
            EXPECT_GE(f.Punkte, 0) << ort();
            if (&s == &f) {
                EXPECT_EQ(f.Punkteanzeige.Caption(), "Punkte: " + tk::ZahlText(f.Punkte)) << ort();
            }
        }
        static const std::set<std::string> erlaubt = {"KEIN NAME", "KEIN MONSTER!", "Sorry!"};
        for (const tk::VirtuelleZeit::Meldung& m : zeit().meldungen())
            EXPECT_TRUE(erlaubt.count(m.titel)) << ort() << "message box \"" << m.titel << "\": " << m.prompt;
        zeit().meldungen().clear();  // seen; a long soak keeps none
    }

    // Now and then the file is replaced, as by a player with an editor.
    void neueDatei() {
        ++dateiWechsel;
        std::string inhalt;
        switch (zahl(4)) {
            case 0:
                fs::remove(datei());
                return;
            case 1:
            case 2: {
                int punkte = 200 + zahl(4000);
                for (int i = 0, n = 10 + zahl(2); i < n; ++i, punkte -= zahl(400))
                    inhalt += text(zahl(12)) + "\r\n " + tk::ZahlText(std::max(punkte, 0)) + "\r\n";
                break;
            }
            default:  // edited by hand: other line ends, blanks, signs, garbage, too short
                for (int i = 0, n = zahl(22); i < n; ++i) {
                    const char* ende[] = {"\n", "\r\n", "\r"};
                    std::string zeile =
                        i % 2 ? std::string(zahl(3), ' ') + tk::ZahlText(zahl(6000) - 1000) : text(zahl(8));
                    if (chance(0.1)) zeile = text(4);
                    inhalt += zeile + ende[zahl(3)];
                }
        }
        std::ofstream(datei(), std::ios::binary) << inhalt;
    }

    void startseite() {
        Startseite& s = program->startseite;
        if (aufhoeren_ || spiele >= ziel_) {
            EXPECT_TRUE(klick(s.Ende));
            return;
        }
        int w = zahl(100);
        if (w < 12) {
            tippen(s.Spielername, text(1 + zahl(4)));
        } else if (w < 16) {
            tippen(s.Spielername, "");  // into the box, then Backspace; a long name goes whole
            const size_t laenge = s.Spielername.Text().size();
            for (size_t n = laenge > 30 ? laenge : static_cast<size_t>(zahl(6)); n > 0; --n) taste(s, 8);
        } else if (w < 30) {
            EXPECT_TRUE(klick(s.monsterauswahl));
        } else if (w < 33) {
            EXPECT_TRUE(klick(s.A));
        } else if (w < 37) {
            EXPECT_TRUE(klick(s.Highscore));
        } else if (w < 42) {
            taste(s, chance(0.5) ? andereTaste() : tk::Taste::Enter);
        } else if (w < 44) {
            const bool vorher = s.Zeichen.Value();
            EXPECT_TRUE(klick(s.Zeichen));
            EXPECT_NE(s.Zeichen.Value(), vorher) << ort();
        } else {
            starten();
        }
    }

    // "Spiel Beginnen!": one game when name and monster are there.
    void starten() {
        Startseite& s = program->startseite;
        const bool spiel = !s.Spielername.Text().empty() && program->MonsterGewaehlt;
        if (!spiel) {
            size_t vorher = zeit().meldungen().size();
            EXPECT_TRUE(klick(s.Start));
            EXPECT_EQ(zeit().meldungen().size(), vorher + 1) << ort() << "no game and no message box";
            return;
        }
        if (chance(0.1)) neueDatei();
        int breite = 640 + zahl(3840 - 640 + 1), hoehe = 480 + zahl(2160 - 480 + 1);
        if (chance(0.2)) breite = 640, hoehe = 480;
        if (chance(0.2)) breite = 3840, hoehe = 2160;
        zeit().setzeFlaeche(breite, hoehe);
        tk::ZufallSaatStattUhr(saat_ + static_cast<uint32_t>(spiele));
        stil_ = chance(0.5) ? Stil::Umsichtig : Stil::Zappelig;
        vorher_ = inhaltFallsDa(datei());
        sieg_ = niederlage_ = false;
        feldSchritte_ = 0;
        abbrechenBei_ = chance(0.15) ? 1 + zahl(1500) : 0;  // Escape at that step of the field

        EXPECT_TRUE(klick(s.Start));

        ++spiele;
        EXPECT_GT(feldSchritte_, 0) << ort() << "\"Spiel Beginnen!\" started no game";
        EXPECT_FALSE(sieg_ && niederlage_) << ort();
        if (sieg_) {
            ++gewonnen;
            EXPECT_EQ(inhaltFallsDa(datei()), geschrieben_) << ort() << "the file changed after the won screen";
        } else {
            niederlage_ ? ++verloren : ++abgebrochen;
            EXPECT_EQ(inhaltFallsDa(datei()), vorher_) << ort() << "a game not won changed the file";
        }
    }

    void monsterwahl() {
        Monsterwahl& m = program->monsterwahl;
        int w = zahl(100);
        if (aufhoeren_ || w < 10) {
            EXPECT_TRUE(klick(m.Abbruch));
        } else if (w < 50) {
            EXPECT_TRUE(klick(m.monster[zahl(5)]));
        } else if (w < 80) {
            klick(m.Auswählen);  // hidden until a monster was clicked
        } else if (w < 85) {
            schliessen(m);
        } else {
            taste(m, chance(0.5) ? andereTaste() : tk::Taste::Leertaste);
        }
    }

    void anleitung() {
        Anleitung& a = program->anleitung;
        int w = zahl(100);
        if (aufhoeren_ || w < 50) {
            EXPECT_TRUE(klick(a.Command1));
        } else if (w < 80) {
            tippen(a.Text1, text(1 + zahl(10)));
        } else if (w < 90) {
            schliessen(a);
        } else {
            taste(a, andereTaste());
        }
    }

    void highscoreliste() {
        Highscoreliste& h = program->highscoreliste;
        if (aufhoeren_ || chance(0.7))
            EXPECT_TRUE(klick(h.Weg_Damit));
        else if (chance(0.5))
            taste(h, andereTaste());
        else
            zeit().advance(Takt * zahl(64));
    }

    void feld() {
        Form1& f = program->form1;
        pruefen(f);  // also right after the shop has closed
        kioskSchritte_ = 0;
        ++feldSchritte_;
        if (aufhoeren_ || feldSchritte_ == abbrechenBei_) {
            taste(f, tk::Taste::Escape);
            return;
        }
        const bool umsichtig = stil_ == Stil::Umsichtig;
        if (umsichtig && ausweichen()) return;
        if (umsichtig && f.Pausenanzeige.Visible() && chance(0.5)) {
            taste(f, tk::Taste::Leertaste);
            return;
        }
        if (umsichtig && f.Balken.Width() < 4 * f.Monster.Width() && f.Punkte >= 2 && !f.Pausenanzeige.Visible()) {
            taste(f, tk::Taste::Enter);  // bar for the points
            return;
        }
        int w = zahl(1000);
        if (w < 450) {
            zeit().advance(Takt * (1 + (umsichtig ? zahl(12) : zahl(chance(0.5) ? 8 : 200))));
        } else if (w < 750) {
            const int taste = chance(0.5) ? tk::Taste::Links : tk::Taste::Rechts;
            for (int n = 1 + zahl(umsichtig ? 3 : 12); n > 0 && f.geladen(); --n) tk::taste(f, taste);
        } else if (w < 810) {
            taste(f, tk::Taste::Leertaste);
        } else if (w < (umsichtig ? 812 : 850)) {
            taste(f, tk::Taste::Enter);
        } else {
            taste(f, andereTaste());
        }
    }

    // The careful player steps out of the way of a bomb that would fall on the monster.
    bool ausweichen() {
        Form1& f = program->form1;
        if (!f.Bombe.Visible()) return false;
        double oben = f.Bombe.Top, links = f.Bombe.Left;
        const double breite = f.Bombe.Width, hoehe = f.Bombe.Height;
        int schritt = f.BombeSchritt;
        const double kopf = f.Monster.Top, fuss = D(f.Monster.Top) + f.Monster.Height;
        double von = 1e9, bis = -1e9;  // where it passes the monster's height
        while (oben <= fuss) {
            oben += 320;
            links += schritt;
            schritt = std::clamp(schritt - f.BombeBremse, -32768, 32767);
            if (oben + hoehe >= kopf && oben <= fuss) von = std::min(von, links), bis = std::max(bis, links + breite);
        }
        const double rand = 300, mLinks = f.Monster.Left, mRechts = mLinks + f.Monster.Width;
        if (bis < mLinks - rand || von > mRechts + rand) return false;
        const double balkenLinks = f.Balken.Left, balkenRechts = balkenLinks + f.Balken.Width;
        const bool nachLinks = von - rand - f.Monster.Width >= balkenLinks &&
                               (mLinks - (von - rand - f.Monster.Width) < bis + rand - mLinks ||
                                bis + rand + f.Monster.Width > balkenRechts);
        const double weg = nachLinks ? mLinks - (von - rand - f.Monster.Width) : bis + rand - mLinks;
        for (int n = static_cast<int>(weg / 200) + 1; n > 0 && f.geladen(); --n)
            taste(f, nachLinks ? tk::Taste::Links : tk::Taste::Rechts);
        if (f.geladen()) zeit().advance(Takt);
        return true;
    }

    void kiosk() {
        Kiosk& k = program->kiosk;
        Form1& f = program->form1;
        if (++kioskSchritte_ == 1) ++kioskBesuche;
        const float breiteVorher = f.Balken.Width;
        if (k.Timer1.Enabled()) {  // the cart drives off
            if (chance(0.9))
                zeit().advance(Takt * (1 + zahl(60)));
            else
                klick(chance(0.5) ? k.Kaufen : k.Balken[zahl(5)]);
        } else if (aufhoeren_ || kioskSchritte_ > 60) {
            chance(0.8) ? (void)klick(k.Tschüss) : schliessen(k);
        } else if (stil_ == Stil::Umsichtig) {
            for (int n = std::min(f.Punkte / 2, 30); n > 0; --n) EXPECT_TRUE(klick(k.Balken[4]));
            EXPECT_TRUE(klick(k.Kaufen));
        } else {
            int w = zahl(100);
            if (w < 30) {
                EXPECT_TRUE(klick(k.Balken[zahl(5)]));
            } else if (w < 45) {
                tk::TextBox& zettel = k.Einkaufszettel[zahl(5)];
                tippen(zettel, "");
                for (int n = chance(0.5) ? 2 : 0; n > 0; --n) taste(k, 8);  // the count typed anew
                tippen(zettel, anzahl());
            } else if (w < 50) {
                taste(k, chance(0.5) ? 8 : 46);  // Backspace, Delete
            } else if (w < 55) {
                EXPECT_TRUE(klick(k.Einkaufszettel[zahl(5)]));
            } else if (w < 59) {
                EXPECT_TRUE(klick(k.Zurücksetzen));
            } else if (w < 74) {
                EXPECT_TRUE(klick(k.Kaufen));
            } else if (w < 78) {
                EXPECT_TRUE(klick(k.Tschüss));
            } else if (w < 80) {
                schliessen(k);
            } else if (w < 90) {
                taste(k, chance(0.3) ? tk::Taste::Enter : andereTaste());
            } else {
                zeit().advance(Takt * (1 + zahl(8)));
            }
        }
        if (f.Balken.Width() != breiteVorher) ++einkaeufe;
    }

    void gameOver() {
        niederlage_ = true;
        GameOver& g = program->gameOver;
        if (!aufhoeren_ && chance(0.4)) {
            chance(0.5) ? taste(g, andereTaste()) : zeit().advance(Takt * zahl(100));
            return;
        }
        EXPECT_TRUE(klick(g.Ende));
    }

    // The won screen has just merged the game into the file.
    void sieg() {
        Gewonnen& g = program->gewonnen;
        if (!sieg_) {
            sieg_ = true;
            siegPruefen();
        }
        int w = zahl(100);
        if (aufhoeren_ || w < 30)
            EXPECT_TRUE(klick(g.zurück));
        else if (w < 60)
            EXPECT_TRUE(klick(g.Command1));
        else if (w < 70)
            schliessen(g);
        else if (w < 80)
            taste(g, andereTaste());
        else
            zeit().advance(Takt * (1 + zahl(100)));  // the field below stands still
    }

    // The file holds the table as read with the new entry before the first
    // strictly lower score, and is in the written form.
    void siegPruefen() {
        geschrieben_ = inhaltFallsDa(datei());
        ASSERT_TRUE(geschrieben_) << ort() << "no file after a won game";
        highscoreform::Datei d = highscoreform::Lesen(*geschrieben_);
        EXPECT_EQ(d.fehler, "") << ort();

        std::vector<Eintrag> tabelle;
        const Module1& m = program->module1;
        for (size_t i = 0; i < 10; ++i) tabelle.push_back({m.Namen[i], m.Punktzahlen[i]});
        // A file the game wrote before reads back exactly.
        if (vorher_) {
            highscoreform::Datei alt = highscoreform::Lesen(*vorher_);
            if (alt.fehler.empty()) {
                alt.eintraege.resize(10);
                EXPECT_EQ(tabelle, alt.eintraege) << ort();
            }
        }
        const int punkte = program->form1.Punkte;
        auto platz = std::find_if(tabelle.begin(), tabelle.end(), [&](const Eintrag& e) { return e.punkte < punkte; });
        if (platz != tabelle.end()) tabelle.insert(platz, {program->startseite.Spielername.Text(), punkte});
        EXPECT_EQ(d.eintraege, tabelle) << ort() << punkte << " points";
    }

    tk::Screen* vorne_ = nullptr;
    std::mt19937 wuerfel_;
    uint32_t saat_ = 0;
    unsigned long ziel_ = 0;
    bool aufhoeren_ = false;
    Stil stil_ = Stil::Zappelig;
    std::optional<std::string> vorher_, geschrieben_;
    bool sieg_ = false, niederlage_ = false;
    int kioskSchritte_ = 0;  // of this visit
    int feldSchritte_ = 0, abbrechenBei_ = 0;
};

}  // namespace

TEST_F(Zufallsspiel, VieleSpieleMitZufaelligenTastenKlicksUndEinkaeufen) {
    const std::optional<uint32_t> saat = saatAusUmgebung();
    const std::optional<unsigned long> anzahl = umgebung("KRINGLO_ZUFALLSSPIELE", 100ul);
    ASSERT_TRUE(saat) << "KRINGLO_ZUFALLSSAAT is a number from 0 to 4294967295 or \"neu\"";
    ASSERT_TRUE(anzahl) << "KRINGLO_ZUFALLSSPIELE is a number of games";
    std::cout << "Zufallsspiel: KRINGLO_ZUFALLSSAAT=" << *saat << std::endl;  // before a crash can hide it
    SCOPED_TRACE("KRINGLO_ZUFALLSSAAT=" + std::to_string(*saat));
    spielen(*anzahl, *saat);
    std::cout << "Zufallsspiel: seed " << *saat << ", " << spiele << " games (" << gewonnen << " won, " << verloren
              << " lost, " << abgebrochen << " abandoned), " << schritte << " steps, " << ticks << " timer ticks, "
              << sekunden << " s of play, " << kioskBesuche << " shop visits, " << einkaeufe << " purchases, "
              << kioskUnterMeldung << " shops gone under a message box, "
              << dateiWechsel << " files put in place by hand\n";
    EXPECT_EQ(spiele, *anzahl);
}
