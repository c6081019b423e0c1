// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit on the offscreen platform with virtual time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "tests/testumgebung.h"
#include "tk/controlarray.h"
#include "tk/datei.h"
#include "tk/einstellungen.h"
#include "tk/control.h"
#include "qt/eventloop.h"
#include "tk/screen.h"
#include "tk/timer.h"
#include "qt/zugang.h"

using namespace tk;
using detail::Zugang;

namespace {

class Probe : public Screen {
public:
    Probe() : Screen({.caption = "Probe", .back = 0x00FF00, .width = 6000, .height = 4500}) {
        Tick.onTick = [this] { ++ticks; };
        Sekunde.onTick = [this] { ++sekunden; };
        Explosion.onTick = [this] { ++explosionen; };
        Nie.onTick = [this] { ++nie; };
        Knopf.onClick = [this] { ++klicks; };
        Reihe.onClick([this](int i) { angeklickt.push_back(i); });
        Feld.onChange = [this] { aenderungen.push_back(Feld.Text); };
    }

    Timer Tick{this, {.interval = 1, .enabled = true}};
    Timer Sekunde{this, {.interval = 1000, .enabled = true}};
    Timer Explosion{this, {.interval = 400, .enabled = false}};
    Timer Nie{this, {.interval = 0, .enabled = true}};
    Label Schild{this, {.left = 1500, .top = 300, .width = 600, .height = 300, .caption = "x", .back = 0xFF0000}};
    Button Knopf{this, {.left = 0, .top = 1500, .width = 1500, .height = 495, .caption = "Los"}};
    TextBox Feld{this, {.left = 0, .top = 2100, .width = 1500, .height = 495, .caption = "0", .maxLength = 2}};
    ControlArray<Label, 3> Reihe{this,
                                 {{.left = 3000, .top = 0, .width = 300, .height = 300, .caption = "a"},
                                  {.left = 3000, .top = 450, .width = 300, .height = 300, .caption = "b"},
                                  {.left = 3000, .top = 900, .width = 300, .height = 300, .caption = "c"}}};
    Image Bild{this, {.left = 4500, .top = 0, .width = 300, .height = 300, .picture = "bombe.svg"}};

    int ticks = 0, sekunden = 0, explosionen = 0, nie = 0, klicks = 0, loads = 0;
    std::vector<int> angeklickt;
    std::vector<std::string> aenderungen;
    std::function<void()> beimLaden;

protected:
    void Load() override {
        ++loads;
        if (beimLaden) beimLaden();
    }
};

// A design table with a row too few or too many for its control array does not compile.
template <int N>
constexpr bool ausZweiZeilen = requires(Screen* s) { ControlArray<Label, N>(s, {Design{}, Design{}}); };
static_assert(ausZweiZeilen<2> && !ausZweiZeilen<1> && !ausZweiZeilen<3>);

class ToolkitTest : public ::testing::Test {
protected:
    // On a beat, so that the counts of beats below hold whatever ran before.
    ToolkitTest() {
        zeit().zuruecksetzen();
        double seitSchlag = std::fmod(zeit().jetzt(), EventLoop::Taktdauer);
        if (seitSchlag > 0) zeit().advance(EventLoop::Taktdauer - seitSchlag);
    }
    ~ToolkitTest() override { zeit().zuruecksetzen(); }
    Probe probe;
};

}  // namespace

TEST_F(ToolkitTest, TimerTickenAufDenRichtigenSchlaegen) {
    int tickBeiExplosion = -1;
    probe.Explosion.onTick = [&] {
        if (tickBeiExplosion < 0) tickBeiExplosion = probe.ticks;
    };
    zeit().wenn(probe, [&] {
        probe.Explosion.Enabled = true;
        zeit().advance(1000);
        EXPECT_EQ(probe.ticks, 64);      // 1 ms: once per beat
        EXPECT_EQ(probe.sekunden, 1);    // 1000 ms: 64 beats
        EXPECT_EQ(tickBeiExplosion, 26); // 400 ms: 25.6 beats, so the 26th
        EXPECT_EQ(probe.nie, 0);         // interval 0 never ticks
        zeit().advance(1000);
        EXPECT_EQ(probe.ticks, 128);
        EXPECT_EQ(probe.sekunden, 2);
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, AusUndWiederAnStartetDasWartenNeu) {
    zeit().wenn(probe, [&] {
        zeit().advance(500);
        probe.Sekunde.Enabled = false;
        probe.Sekunde.Enabled = true;
        zeit().advance(999);
        EXPECT_EQ(probe.sekunden, 0);
        zeit().advance(20);
        EXPECT_EQ(probe.sekunden, 1);
        probe.unload();
    });
    probe.showModal();
}

// Switched on in the reverse order, due on the same beat: they tick as declared.
TEST_F(ToolkitTest, TimerAufEinemSchlagTickenInDerReihenfolgeIhrerDeklaration) {
    std::vector<std::string> reihenfolge;
    for (auto [timer, name] : {std::pair{&probe.Explosion, "Explosion"}, {&probe.Sekunde, "Sekunde"},
                               {&probe.Tick, "Tick"}})
        timer->onTick = [&reihenfolge, n = name] { reihenfolge.push_back(n); };
    zeit().wenn(probe, [&] {
        probe.Tick.Enabled = false;
        probe.Sekunde.Enabled = false;
        for (Timer* t : {&probe.Explosion, &probe.Sekunde, &probe.Tick}) {
            t->Interval = 100;
            t->Enabled = true;
        }
        zeit().advance(150);  // one beat at least 100 ms on
        EXPECT_EQ(reihenfolge, (std::vector<std::string>{"Tick", "Sekunde", "Explosion"}));
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, KeinTimerTicktAufEinerEntladenenSeite) {
    zeit().wenn(probe, [&] { probe.unload(); });
    probe.showModal();
    int vorher = probe.ticks;
    zeit().advance(2000);
    EXPECT_EQ(probe.ticks, vorher);
}

TEST_F(ToolkitTest, VerschachtelteModaleSeitenKehrenInDerRichtigenReihenfolgeZurueck) {
    Probe oben;
    std::vector<std::string> ablauf;
    zeit().wenn(probe, [&] {
        ablauf.push_back("unten offen");
        oben.showModal();
        ablauf.push_back("oben zurueck");
        probe.unload();
    });
    zeit().wenn(oben, [&] {
        ablauf.push_back("oben offen");
        zeit().advance(100);  // the lower screen's timers keep ticking meanwhile
        EXPECT_GT(probe.ticks, 0);
        oben.unload();
        ablauf.push_back("oben entladen");
    });
    probe.showModal();
    ablauf.push_back("unten zurueck");
    EXPECT_EQ(ablauf, (std::vector<std::string>{"unten offen", "oben offen", "oben entladen", "oben zurueck",
                                                "unten zurueck"}));
}

// As in the real loop: once its modal show has returned, not later, even while
// the screens below stay open for a long time.
TEST_F(ToolkitTest, DasFensterEinerModalenSeiteGehtWennIhrZeigenZurueckkehrt) {
    Probe oben, danach;
    QPointer<QWidget> obenFenster, danachFenster;
    oben.Knopf.onClick = [&] {
        oben.unload();
        danach.showModal();  // a handler that closes its screen and opens the next one
        EXPECT_TRUE(obenFenster) << "deleted while its handler still runs";
    };
    zeit().wenn(oben, [&] {
        obenFenster = Zugang::fenster(oben);
        EXPECT_TRUE(klick(oben.Knopf));
    });
    zeit().wenn(danach, [&] {
        danachFenster = Zugang::fenster(danach);
        danach.unload();
    });
    zeit().wenn(probe, [&] {
        oben.showModal();
        EXPECT_FALSE(obenFenster);
        EXPECT_FALSE(danachFenster);
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, EinHandlerDerSeineSeiteEntlaedtKehrtSicherZurueckUndDasNaechsteZeigenLaedtFrisch) {
    probe.Knopf.onClick = [&] {
        probe.Schild.Caption = "geändert";
        probe.unload();
    };
    QPointer<QWidget> fenster;
    zeit().wenn(probe, [&] {
        fenster = Zugang::fenster(probe);
        EXPECT_TRUE(klick(probe.Knopf));
    });
    probe.showModal();
    EXPECT_FALSE(fenster) << "the window stays after its show returned";

    probe.beimLaden = [&] { EXPECT_EQ(probe.Schild.Caption(), "x"); };
    zeit().wenn(probe, [&] {
        EXPECT_EQ(probe.loads, 2);
        EXPECT_EQ(probe.Schild.Caption(), "x");
        EXPECT_EQ(probe.Feld.Text(), "0");
        EXPECT_TRUE(klick(probe.Knopf));
        EXPECT_FALSE(probe.geladen()) << "the handler did not run again";
    });
    probe.showModal();
}

TEST_F(ToolkitTest, SteuerelementLandetAufDemPixelSeinerTwips) {
    zeit().wenn(probe, [&] {
        EXPECT_EQ(pixel(probe, 100, 20), 0xFF0000u);  // the label at twips (1500, 300)
        EXPECT_EQ(pixel(probe, 99, 20), 0x00FF00u);   // the screen's background beside it
        EXPECT_EQ(pixel(probe, 100, 19), 0x00FF00u);
        probe.Schild.Left = 3000;
        EXPECT_EQ(pixel(probe, 200, 20), 0xFF0000u);
        EXPECT_EQ(pixel(probe, 100, 20), 0x00FF00u);
        probe.Schild.Visible = false;
        EXPECT_EQ(pixel(probe, 200, 20), 0x00FF00u);
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, KlickUndSteuerelementfeldMitIndex) {
    zeit().wenn(probe, [&] {
        EXPECT_TRUE(klick(probe.Knopf));
        EXPECT_TRUE(klick(probe.Reihe[2]));
        EXPECT_TRUE(klick(probe.Reihe[0]));
        probe.Knopf.Visible = false;
        EXPECT_FALSE(klick(probe.Knopf));  // a hidden button cannot be clicked
        probe.unload();
    });
    probe.showModal();
    EXPECT_EQ(probe.klicks, 1);
    EXPECT_EQ(probe.angeklickt, (std::vector<int>{2, 0}));
}

TEST_F(ToolkitTest, EinMausklickInsFensterTrifftDasTextfeldAuchOhneKlickHandler) {
    // Through the window, as the platform delivers it, so that the hit test decides.
    auto klickBei = [&](int x, int y) {
        QWindow* fenster = Zugang::fenster(probe)->windowHandle();
        QPointF punkt(x, y);
        QPointF global = fenster->mapToGlobal(punkt);
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fenster, &druck);
        QApplication::sendEvent(fenster, &los);
    };
    zeit().wenn(probe, [&] {
        ASSERT_FALSE(hatFokus(probe.Feld));
        klickBei(50, 156);  // the box at twips 0, 2100, 1500 x 495
        EXPECT_TRUE(hatFokus(probe.Feld));
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, KlicksErreichenWasDieMausNimmt) {
    class Schichten : public Screen {
    public:
        Schichten() : Screen({.width = 6000, .height = 4500}) { Unten.onClick = [this] { ++klicks; }; }
        Shape Rahmen{this, {.left = 0, .top = 0, .width = 1500, .height = 1500, .border = 0xFFFF00, .borderWidth = 5}};
        Label Unten{this, {.left = 0, .top = 0, .width = 1500, .height = 1500, .caption = "unten"}};
        Label Deckel{this, {.left = 3000, .top = 0, .width = 1500, .height = 1500}};
        Label Verdeckt{this, {.left = 3000, .top = 0, .width = 1500, .height = 1500}};
        TextBox Feld{this, {.left = 0, .top = 3000, .width = 1500, .height = 495}};
        int klicks = 0;
    } s;
    s.Verdeckt.onClick = [] {};
    s.Deckel.onClick = [] {};
    zeit().wenn(s, [&] {
        EXPECT_TRUE(klick(s.Unten));  // a frame without a handler lets the click through
        EXPECT_EQ(s.klicks, 1);
        EXPECT_FALSE(klick(s.Verdeckt));  // a control lying on top takes it
        EXPECT_TRUE(klick(s.Feld));       // a text box takes the mouse without a click handler
        EXPECT_TRUE(hatFokus(s.Feld));
        s.unload();
    });
    s.showModal();
}

TEST_F(ToolkitTest, TextfeldMeldetAenderungenUndBegrenztNurDasTippen) {
    zeit().wenn(probe, [&] {
        probe.Feld.Text = "";
        tippen(probe.Feld, "123");
        EXPECT_EQ(probe.Feld.Text(), "12");  // two typed characters at most
        probe.Feld.Text = "100";             // code may go past the limit
        EXPECT_EQ(probe.Feld.Text(), "100");
        probe.unload();
    });
    probe.showModal();
    EXPECT_EQ(probe.aenderungen, (std::vector<std::string>{"", "1", "12", "100"}));
}

TEST_F(ToolkitTest, BildOhneStreckenNimmtSeineEigeneGroesse) {
    zeit().wenn(probe, [&] {
        EXPECT_EQ(probe.Bild.Width(), 750.0f);  // 50 pixels
        probe.Bild.Picture = Bild("monster4.svg");
        EXPECT_EQ(probe.Bild.Width(), 3000.0f);
        EXPECT_EQ(probe.Bild.Height(), 1185.0f);
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, MaximierteSeiteNimmtDieVerfuegbareFlaeche) {
    class Gross : public Screen {
    public:
        Gross() : Screen({.width = 3000, .height = 3000, .maximized = true, .border = Rand::Keiner, .keyPreview = true}) {}
        int resizes = 0;
        std::vector<int> tasten;

    protected:
        void Resize() override { ++resizes; }
        void KeyDown(int code) override { tasten.push_back(code); }
    } gross;
    zeit().setzeFlaeche(640, 480);
    zeit().wenn(gross, [&] {
        EXPECT_EQ(gross.ScaleWidth(), 9600.0f);
        EXPECT_EQ(gross.ScaleHeight(), 7200.0f);
        EXPECT_EQ(gross.resizes, 1);
        taste(gross, Taste::Links);
        taste(gross, Taste::Escape);
        taste(gross, 'A');
        gross.unload();
    });
    gross.showModal();
    EXPECT_EQ(gross.tasten, (std::vector<int>{37, 27, 65}));
}

// A handler opens a box or a modal screen, and its own screen unloads under it
// (here by a timer): what is open stays until the player answers it, and the
// handler then returns through widgets that still exist.
TEST_F(ToolkitTest, EinHandlerUeberlebtDasEntladenSeinerSeiteUnterEinerVerschachteltenSchleife) {
    Probe oben;
    struct Fall {
        const char* name;
        std::function<void(std::function<void()>)> spielen;  // queues the player for what opens
        std::function<void()> oeffnen, antworten;
    } faelle[] = {
        {"Meldung", [](auto spieler) { zeit().beiMeldung(spieler); }, [] { Meldung("Text", "Titel"); },
         [] { zeit().ok(); }},
        {"modale Seite", [&](auto spieler) { zeit().wenn(oben, spieler); }, [&] { oben.showModal(); },
         [&] { oben.unload(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QPointer<QWidget> fenster;
        bool geantwortet = false;
        probe.Explosion.onTick = [&] { probe.unload(); };
        probe.Knopf.onClick = [&] {
            probe.Explosion.Enabled = true;
            f.oeffnen();
            EXPECT_TRUE(geantwortet);
            EXPECT_TRUE(fenster) << "deleted while its handler still runs";
        };
        f.spielen([&] {
            zeit().advance(500);
            EXPECT_FALSE(probe.geladen());  // unloaded under it
            EXPECT_TRUE(fenster);
            geantwortet = true;
            f.antworten();
        });
        zeit().wenn(probe, [&] {
            fenster = Zugang::fenster(probe);
            EXPECT_TRUE(klick(probe.Knopf));
        });
        probe.showModal();
        EXPECT_TRUE(geantwortet);
        EXPECT_FALSE(fenster) << "the window stays after its show returned";
    }
}

// Behind a modal screen or a box the player can neither click, type, press a
// key nor close a window.
TEST_F(ToolkitTest, HinterEinerModalenSeiteOderMeldungKommtNichtsAn) {
    Probe oben;
    auto nichts = [&] {
        EXPECT_FALSE(vorne(probe));
        EXPECT_FALSE(klick(probe.Knopf));
        taste(probe, Taste::Enter);  // the focus is on the button
        tippen(probe.Feld, "7");
        schliessen(probe);
        EXPECT_EQ(probe.klicks, 0);
        EXPECT_EQ(probe.Feld.Text(), "0");
        EXPECT_TRUE(probe.geladen());
    };
    zeit().beiMeldung([&] {
        nichts();
        zeit().ok();
    });
    zeit().wenn(oben, [&] {
        nichts();
        oben.unload();
    });
    zeit().wenn(probe, [&] {
        ASSERT_EQ(fokus(probe), &probe.Knopf);
        Meldung("Text", "Titel");
        oben.showModal();
        EXPECT_TRUE(vorne(probe));
        taste(probe, Taste::Enter);  // in front again
        EXPECT_EQ(probe.klicks, 1);
        probe.unload();
    });
    probe.showModal();
}

// A held key sends its repeats as X11 does: Enter clicks a button on every
// one, Space only once when it is let go.
TEST_F(ToolkitTest, GehalteneTastenAufEinemKnopf) {
    const struct {
        int taste, klicks;
    } faelle[] = {{Taste::Enter, 11}, {Taste::Leertaste, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste);
        probe.klicks = 0;
        zeit().wenn(probe, [&] {
            halten(probe, f.taste, 10);
            probe.unload();
        });
        probe.showModal();
        EXPECT_EQ(probe.klicks, f.klicks);
    }
}

// Without a control that the design gives the focus, the first that can take
// it has it; Tab goes on through every text box, multi-line ones too.
TEST_F(ToolkitTest, OhneEntworfenenFokusHatIhnDasErsteUndTabGehtDurchJedesTextfeld) {
    class Formular : public Screen {
    public:
        Formular() : Screen({.width = 6000, .height = 4500}) {}
        Label Schild{this, {.width = 1500, .height = 300, .caption = "Name"}};
        Button Versteckt{this, {.top = 300, .width = 1500, .height = 495, .visible = false}};
        TextBox Zeile{this, {.top = 900, .width = 1500, .height = 495, .caption = "a"}};
        TextBox Feld{this, {.top = 1500, .width = 3000, .height = 1500, .caption = "b", .multiLine = true}};
        Button Knopf{this, {.top = 3300, .width = 1500, .height = 495, .caption = "OK"}};
    } f;
    zeit().wenn(f, [&] {
        EXPECT_EQ(fokus(f), &f.Zeile);
        taste(f, 9);
        EXPECT_EQ(fokus(f), &f.Feld);
        taste(f, 9);
        EXPECT_EQ(fokus(f), &f.Knopf);
        EXPECT_EQ(f.Zeile.Text(), "a");
        EXPECT_EQ(f.Feld.Text(), "b");
        f.unload();
    });
    f.showModal();
}

// A screen whose client area lies wholly under a screen in front of it paints
// nothing and lets go of its picture, until the one in front goes, is restored
// to a smaller size or minimized; then it is painted again at once, and where the
// screen in front had the keyboard, the control that had it before takes it back.
TEST_F(ToolkitTest, EineVerdeckteSeiteMaltNichtsBisSieWiederZuSehenIst) {
    const FormDesign maximiert{.width = 3000, .height = 3000, .maximized = true};
    const FormDesign klein{.width = 3000, .height = 3000};
    struct Fall {
        const char* name;
        FormDesign unten, oben;
        bool verdeckt;
        std::function<void(QWidget& oben)> dann;  // what the window manager or player does next
        bool verdecktDann;
    } faelle[] = {
        {"maximized under maximized", maximiert, maximiert, true, nullptr, true},
        {"small under maximized", klein, maximiert, true, nullptr, true},
        {"maximized under small", maximiert, klein, false, nullptr, false},
        {"the front one restored", maximiert, maximiert, true, [](QWidget& o) { o.setGeometry(100, 100, 200, 200); },
         false},
        {"the front one restored and maximized again", maximiert, maximiert, true,
         [](QWidget& o) {
             QRect voll = o.geometry();
             o.setGeometry(100, 100, 200, 200);
             o.setGeometry(voll);
         },
         true},
        {"the front one moved half off", maximiert, maximiert, true, [](QWidget& o) { o.move(320, 0); }, false},
        {"the front one minimized", maximiert, maximiert, true, [](QWidget& o) { o.showMinimized(); }, false},
    };
    auto maltNicht = [](const Screen& s) { return !Zugang::fenster(s)->updatesEnabled(); };
    zeit().setzeFlaeche(640, 480);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Screen unten(f.unten), oben(f.oben);
        zeit().wenn(oben, [&] {
            EXPECT_EQ(maltNicht(unten), f.verdeckt);
            EXPECT_FALSE(maltNicht(oben));
            if (f.dann) {
                f.dann(*Zugang::fenster(oben));
                EXPECT_EQ(maltNicht(unten), f.verdecktDann);
            }
            oben.unload();
        });
        zeit().wenn(unten, [&] {
            oben.showModal();
            EXPECT_FALSE(maltNicht(unten)) << "still blank after the screen in front went";
            unten.unload();
        });
        unten.showModal();
    }
}

TEST_F(ToolkitTest, UnterZweiSeitenBleibtDieUntersteVerdecktBisBeideFortSind) {
    const FormDesign maximiert{.width = 3000, .height = 3000, .maximized = true};
    Screen mitte(maximiert), oben(maximiert);
    auto maltNicht = [](const Screen& s) { return !Zugang::fenster(s)->updatesEnabled(); };
    zeit().wenn(oben, [&] {
        EXPECT_TRUE(maltNicht(probe));
        EXPECT_TRUE(maltNicht(mitte));
        oben.unload();
        EXPECT_TRUE(maltNicht(probe));
        EXPECT_FALSE(maltNicht(mitte));
    });
    zeit().wenn(mitte, [&] {
        oben.showModal();
        mitte.unload();
        EXPECT_FALSE(maltNicht(probe));
    });
    zeit().wenn(probe, [&] {
        mitte.showModal();
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, NachDerVerdeckendenSeiteHatDasSteuerelementVonVorherDieTastatur) {
    Screen oben({.width = 3000, .height = 3000, .maximized = true});
    zeit().wenn(oben, [&] {
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), Zugang::fenster(oben));
        oben.unload();
    });
    zeit().wenn(probe, [&] {
        tippen(probe.Feld, "1");  // the text box takes the focus
        oben.showModal();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), Zugang::fenster(probe));
        EXPECT_TRUE(hatFokus(probe.Feld));
        probe.unload();
    });
    probe.showModal();
}

TEST_F(ToolkitTest, MeldungUndBeendenWerdenAufgezeichnet) {
    zeit().wenn(probe, [&] {
        Meldung("Text", "Titel");
        Beenden();
    });
    probe.showModal();
    ASSERT_EQ(zeit().meldungen().size(), 1u);
    EXPECT_EQ(zeit().meldungen()[0].prompt, "Text");
    EXPECT_EQ(zeit().meldungen()[0].titel, "Titel");
    EXPECT_TRUE(zeit().beendet);
}

// --- Files -------------------------------------------------------------------

TEST(DateiTest, SchreibenUndLesenGebenDieBytesUnveraendertZurueckUndLegenDasVerzeichnisAn) {
    TempVerzeichnis tmp;
    std::string pfad = (tmp.pfad() / "neu" / "tiefer" / "daten.txt").string();
    std::string bytes = std::string("Jürgen\r\n 12\r\nohne Ende\n\xFF\0x", 28);
    ASSERT_TRUE(DateiSchreiben(pfad, bytes));
    EXPECT_EQ(inhaltVon(pfad), bytes);
    EXPECT_EQ(DateiLesen(pfad, 100), bytes);
    EXPECT_EQ(DateiLesen(pfad, 6), "J\xC3\xBCrge");  // no more than asked for
    ASSERT_TRUE(DateiSchreiben(pfad, "kurz"));  // replaces, does not append
    EXPECT_EQ(DateiLesen(pfad, 100), "kurz");
    EXPECT_EQ(DateiLesen((tmp.pfad() / "fehlt.txt").string(), 100), std::nullopt);
    EXPECT_EQ(DateiLesen(tmp.pfad().string(), 100), std::nullopt);  // a directory is no file
}

TEST(DateiTest, EinGescheitertesSchreibenLaesstDieAlteDateiStehen) {
    TempVerzeichnis tmp;
    std::string pfad = (tmp.pfad() / "daten.txt").string();
    ASSERT_TRUE(DateiSchreiben(pfad, "alt"));
    {
        VolleFestplatte voll;
        for (size_t laenge : {100, 100000})  // through Qt's write buffer and past it
            EXPECT_FALSE(DateiSchreiben(pfad, std::string(laenge, 'n'))) << laenge;
    }
    EXPECT_EQ(inhaltVon(pfad), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.pfad()), {}), 1);  // no temporary left behind

    std::ofstream(tmp.pfad() / "datei") << "x";  // a file where a directory would have to be
    EXPECT_FALSE(DateiSchreiben((tmp.pfad() / "datei" / "daten.txt").string(), "neu"));
}

TEST(DateiTest, BeschreibbarIstEinVerzeichnisNurWennEineDateiDarinEntstehenKann) {
    TempVerzeichnis tmp;
    EXPECT_TRUE(VerzeichnisBeschreibbar(tmp.pfad().string()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.pfad()), {}), 0);  // the probe is gone
    EXPECT_FALSE(VerzeichnisBeschreibbar((tmp.pfad() / "fehlt").string()));

    std::filesystem::permissions(tmp.pfad(), std::filesystem::perms(0555));
    {
        OhneVorrechte normalerBenutzer;
        EXPECT_FALSE(VerzeichnisBeschreibbar(tmp.pfad().string()));
    }
    std::filesystem::permissions(tmp.pfad(), std::filesystem::perms(0755));
}

TEST(DateiTest, DieVerzeichnisseDesProgramms) {
    EXPECT_EQ(std::filesystem::path(Programmverzeichnis()), std::filesystem::read_symlink("/proc/self/exe").parent_path());
    TempVerzeichnis tmp;
    Umgebungsvariable daten("XDG_DATA_HOME", tmp.pfad().string());
    EXPECT_EQ(std::filesystem::path(Benutzerdatenverzeichnis()), tmp.pfad() / "kringlospiel" / "kringlospiel");
    Umgebungsvariable einstellungen("XDG_CONFIG_HOME", (tmp.pfad() / "konfig").string());
    EXPECT_EQ(std::filesystem::path(Einstellungsdatei()),
              tmp.pfad() / "konfig" / "kringlospiel" / "kringlospiel" / "einstellungen.ini");
}

// A second click right after the first, at the same point, acts only where
// the first did: not on a screen that the first closed and so revealed, not on
// one that opened under the pointer. Deliberate clicks all count.
TEST_F(ToolkitTest, DerZweiteKlickEinesDoppelklicksBleibtBeiSeinemFenster) {
    Probe oben;  // its button lies exactly over the probe's
    oben.Knopf.onClick = [&] {
        ++oben.klicks;
        oben.unload();
    };
    auto obenZeigen = [&](std::function<void()> dort) {
        zeit().wenn(oben, dort);
        oben.showModal();
    };
    struct Fall {
        const char* was;
        std::function<void()> spielen;  // on the probe
        bool knopfOeffnetOben;
        int untenKlicks, obenKlicks;
        std::vector<int> angeklickt;
    };
    const Fall faelle[] = {
        {"the first closes the screen on top",
         [&] { obenZeigen([&] { EXPECT_TRUE(doppelklick(oben.Knopf)); }); }, false, 0, 1, {}},
        {"the first opens a screen under the pointer", [&] { EXPECT_TRUE(klick(probe.Knopf)); }, true, 1, 0, {}},
        {"a double click in one window", [&] { EXPECT_TRUE(doppelklick(probe.Knopf)); }, false, 2, 0, {}},
        {"quick clicks on different buttons",
         [&] {
             obenZeigen([&] { EXPECT_TRUE(klick(oben.Knopf)); });
             EXPECT_TRUE(klick(probe.Reihe[1], true));
             EXPECT_TRUE(klick(probe.Knopf, true));
         },
         false, 1, 1, {1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        probe.klicks = oben.klicks = 0;
        probe.angeklickt.clear();
        probe.Knopf.onClick = [&] {
            ++probe.klicks;
            if (!f.knopfOeffnetOben) return;
            obenZeigen([&] {
                EXPECT_TRUE(klick(oben.Knopf, true));  // the double click's second
                EXPECT_TRUE(oben.geladen()) << "the second click reached the screen that opened";
                oben.unload();
            });
        };
        zeit().wenn(probe, [&] {
            f.spielen();
            probe.unload();
        });
        probe.showModal();
        EXPECT_EQ(probe.klicks, f.untenKlicks);
        EXPECT_EQ(oben.klicks, f.obenKlicks);
        EXPECT_EQ(probe.angeklickt, f.angeklickt);
    }
}

// Space held while a screen opens: its repeats and its release do not press
// the focused button of the new screen; its next press does. (Enter repeats
// its clicks, as on Windows.)
TEST_F(ToolkitTest, GehaltenesLeerzeichenDruecktNichtDenKnopfEinerNeuenSeite) {
    Probe oben;
    zeit().wenn(oben, [&] {
        ASSERT_EQ(fokus(oben), &oben.Knopf);
        for (int i = 0; i < 5; ++i) tasteRunter(oben, Taste::Leertaste);  // the keyboard repeats
        tasteLoslassen(oben, Taste::Leertaste);
        EXPECT_EQ(oben.klicks, 0);
        taste(oben, Taste::Leertaste);
        EXPECT_EQ(oben.klicks, 1);
        oben.unload();
    });
    zeit().wenn(probe, [&] {
        tasteRunter(probe, Taste::Leertaste);
        oben.showModal();
        probe.unload();
    });
    probe.showModal();
    EXPECT_EQ(probe.klicks, 0);
}

// Every screen shown modally is transient for the screen that opened it, a
// message box for the screen in front, so that window managers keep them together.
TEST_F(ToolkitTest, ModaleSeitenUndMeldungenGehoerenZuIhremBesitzer) {
    Probe oben, ganzOben;
    auto besitzer = [](QWidget* w) { return w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; };
    auto fenster = [](const Screen& s) { return Zugang::fenster(s)->windowHandle(); };
    zeit().wenn(ganzOben, [&] {
        EXPECT_EQ(besitzer(Zugang::fenster(ganzOben)), fenster(oben));
        ganzOben.unload();
    });
    zeit().beiMeldung([&] {
        EXPECT_EQ(besitzer(QApplication::activeModalWidget()), fenster(oben));
        zeit().ok();
    });
    zeit().wenn(oben, [&] {
        EXPECT_EQ(besitzer(Zugang::fenster(oben)), fenster(probe));
        Meldung("Text", "Titel");
        ganzOben.showModal();
        oben.unload();
    });
    zeit().wenn(probe, [&] {
        oben.showModal();
        probe.unload();
    });
    probe.showModal();
}
