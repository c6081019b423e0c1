// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Screens on a screen too small for their design are drawn smaller by one
// factor: every control stays on the screen and can be clicked, the game keeps
// counting in twips, and where the design fits nothing changes.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "qt/zugang.h"
#include "tests/testumgebung.h"

namespace {

using tk::detail::Zugang;

struct Flaeche {
    int breite, hoehe;
    const char* was;
};

std::ostream& operator<<(std::ostream& os, const Flaeche& f) { return os << f.breite << "x" << f.hoehe; }

QRect rechteck(const tk::Control& c) {
    QWidget* w = Zugang::widget(c);
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The screen's window with its frame lies on the screen, and so does each of
// its controls that shows, or only those given.
void liegtAufDemSchirm(const tk::Screen& screen, const Flaeche& f, std::vector<const tk::Control*> nur = {}) {
    QWidget* fenster = Zugang::fenster(screen);
    ASSERT_TRUE(fenster) << screen.design().caption << " is not loaded";
    // A maximized window's frame is the desktop's affair; the test driver
    // takes the whole screen for its client area.
    QRect lage = fenster->frameGeometry();
    if (screen.design().maximized) lage = QRect(QPoint(0, 0), fenster->size());
    EXPECT_TRUE(QRect(0, 0, f.breite, f.hoehe).contains(lage))
        << "\"" << screen.design().caption << "\" lies at " << lage.x() << "," << lage.y() << " " << lage.width()
        << "x" << lage.height();
    if (nur.empty()) nur.assign(Zugang::controls(screen).begin(), Zugang::controls(screen).end());
    for (const tk::Control* c : nur) {
        QWidget* w = Zugang::widget(*c);
        if (!w->isVisibleTo(fenster)) continue;
        const QRect r = rechteck(*c);
        EXPECT_TRUE(fenster->rect().contains(r))
            << "\"" << c->design().caption << c->design().picture << "\" of \"" << screen.design().caption
            << "\" lies at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in "
            << fenster->width() << "x" << fenster->height();
    }
}

class ZoomTest : public SpielTest, public ::testing::WithParamInterface<Flaeche> {};

}  // namespace

// A player goes through every screen by clicking; a click that cannot reach its
// control (off the screen, covered) fails.
TEST_P(ZoomTest, JedeSeiteLiegtAufDemSchirmUndLaesstSichDurchklicken) {
    const Flaeche f = GetParam();
    zeit().setzeFlaeche(f.breite, f.hoehe);
    Anleitung& anleitung = program->anleitung;
    Monsterwahl& wahl = program->monsterwahl;
    Highscoreliste& liste = program->highscoreliste;
    Form1& feld = program->form1;
    Kiosk& kiosk = program->kiosk;
    int gesehen = 0;
    zeit().wenn(start(), [&] {
        liegtAufDemSchirm(start(), f);
        ++gesehen;
        EXPECT_TRUE(klick(start().A));
        EXPECT_TRUE(klick(start().monsterauswahl));
        EXPECT_TRUE(klick(start().Highscore));
        tippen(start().Spielername, "Zoe");
        EXPECT_TRUE(klick(start().Start));
        start().unload();
    });
    zeit().wenn(anleitung, [&] {
        liegtAufDemSchirm(anleitung, f);
        ++gesehen;
        EXPECT_TRUE(klick(anleitung.Command1));
    });
    zeit().wenn(wahl, [&] {
        liegtAufDemSchirm(wahl, f);
        ++gesehen;
        EXPECT_TRUE(klick(wahl.monster[2]));
        EXPECT_TRUE(klick(wahl.Auswählen));
    });
    zeit().wenn(liste, [&] {
        liegtAufDemSchirm(liste, f);
        ++gesehen;
        EXPECT_TRUE(klick(liste.Weg_Damit));
    });
    zeit().wenn(feld, [&] {
        liegtAufDemSchirm(feld, f, {&feld.Punkteanzeige, &feld.Zeitanzeige, &feld.Levelanzeige});
        ++gesehen;
        // The bar lies on the bottom edge, in twips and on the screen.
        EXPECT_FLOAT_EQ(feld.Balken.Top + feld.Balken.Height, feld.ScaleHeight());
        EXPECT_NEAR(rechteck(feld.Balken).bottom() + 1, Zugang::fenster(feld)->height(), 1);
        taste(feld, tk::Taste::Enter);
        if (feld.geladen()) taste(feld, tk::Taste::Escape);
    });
    zeit().wenn(kiosk, [&] {
        liegtAufDemSchirm(kiosk, f);
        ++gesehen;
        EXPECT_TRUE(klick(kiosk.Tschüss));
        zeit().advance(5000);  // the cart drives off
        EXPECT_FALSE(kiosk.geladen());
    });
    start().showModal();
    EXPECT_EQ(gesehen, 6);
}

INSTANTIATE_TEST_SUITE_P(Schirme, ZoomTest,
                         ::testing::Values(Flaeche{1920, 1080, "groß"}, Flaeche{910, 512, "1366x768 zu 150 %"},
                                           Flaeche{640, 324, "1280x720 zu 200 % mit Leiste"},
                                           Flaeche{512, 300, "1024x600 zu 200 %"},
                                           Flaeche{320, 200, "kleiner als alles"}),
                         [](const auto& info) { return std::to_string(info.param.breite) + "x" +
                                                       std::to_string(info.param.hoehe); });

// Where the design fits, every pixel is where it was without the zoom.
TEST_F(SpielTest, WoDasDesignPasstAendertSichNichts) {
    zeit().setzeFlaeche(1366, 768);
    Startseite& start = program->startseite;
    Anleitung& anleitung = program->anleitung;
    zeit().wenn(start, [&] {
        EXPECT_EQ(rechteck(start.Start), QRect(392, 400, 313, 169));
        EXPECT_EQ(Zugang::widget(start.Start)->font().pointSizeF(), 48);
        EXPECT_TRUE(klick(start.A));
        start.unload();
    });
    zeit().wenn(anleitung, [&] {
        EXPECT_EQ(Zugang::fenster(anleitung)->size(), QSize(738, 617));
        EXPECT_EQ(rechteck(anleitung.Command1), QRect(4080 / 15, 8280 / 15, 3255 / 15, 735 / 15));
        anleitung.unload();
    });
    start.showModal();
}

// A smaller field is drawn smaller: the game counts the same twips, its
// pictures and fonts shrink with it, and the pause message stays on the screen.
TEST_F(SpielTest, EinKleinesFeldZaehltInTwipsUndZeichnetKleiner) {
    zeit().setzeFlaeche(512, 300);
    spielStarten([this] {
        Form1& feld = program->form1;
        QWidget* fenster = Zugang::fenster(feld);
        const double zoom = fenster->height() * 15.0 / feld.ScaleHeight();
        ASSERT_LT(zoom, 0.75);
        EXPECT_GT(zoom, 0.6);
        EXPECT_NEAR(feld.ScaleWidth() * zoom / 15, 512, 0.01);
        // The pause message, the lowest fixed control, decides the zoom: it just fits.
        EXPECT_LE(6375 * zoom / 15, 300) << "the fixed controls decide the zoom";
        EXPECT_GE(6375 * zoom / 15, 298) << "the fixed controls decide the zoom";
        EXPECT_EQ(rechteck(feld.Monster).width(), std::lround(1500 * zoom / 15));
        EXPECT_NEAR(Zugang::widget(feld.Punkteanzeige)->font().pointSizeF(), feld.Punkteanzeige.design().font.size * zoom,
                    0.01);
        feld.Pausenanzeige.Visible = true;
        liegtAufDemSchirm(feld, {512, 300, ""}, {&feld.Pausenanzeige});
    });
}

// A wide field stays as it was: its size in twips is the screen's.
TEST_F(SpielTest, EinGrossesFeldBleibtWieEsWar) {
    zeit().setzeFlaeche(1920, 1080);
    spielStarten([this] {
        EXPECT_EQ(program->form1.ScaleWidth(), 1920 * 15);
        EXPECT_EQ(program->form1.ScaleHeight(), 1080 * 15);
        EXPECT_EQ(rechteck(program->form1.Monster).width(), 100);
    });
}

// A screen that shrinks under a shown page (another resolution, a panel) draws
// it smaller at once, and one that grows again gives back every design pixel.
TEST_F(SpielTest, EineSeiteFolgtDemSchirm) {
    Startseite& start = program->startseite;
    Anleitung& anleitung = program->anleitung;
    zeit().wenn(start, [&] {
        EXPECT_TRUE(klick(start.A));
        start.unload();
    });
    zeit().wenn(anleitung, [&] {
        zeit().setzeFlaeche(640, 360);
        liegtAufDemSchirm(anleitung, {640, 360, ""});
        EXPECT_LT(Zugang::fenster(anleitung)->height(), 360);
        zeit().setzeFlaeche(1920, 1080);
        EXPECT_EQ(Zugang::fenster(anleitung)->size(), QSize(738, 617));
        EXPECT_EQ(rechteck(anleitung.Command1), QRect(4080 / 15, 8280 / 15, 3255 / 15, 735 / 15));
        zeit().setzeFlaeche(512, 300);
        EXPECT_TRUE(klick(anleitung.Command1));
    });
    start.showModal();
}

namespace {
// The lines the box lays its text out in, as the player reads them.
std::vector<std::string> zeilenVon(const QPlainTextEdit& box) {
    std::vector<std::string> zeilen;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine zeile = b.layout()->lineAt(i);
            zeilen.push_back(b.text().mid(zeile.textStart(), zeile.textLength()).toStdString());
        }
    return zeilen;
}

class AnleitungGezoomt : public SpielTest, public ::testing::WithParamInterface<Flaeche> {};
}  // namespace

// Drawn smaller, the instructions break into the lines of their text as at the
// design size, and the last of them stays inside the box.
TEST_P(AnleitungGezoomt, ZeigtDieZeilenDesDesignsBisZurLetzten) {
    const Flaeche f = GetParam();
    zeit().setzeFlaeche(f.breite, f.hoehe);
    Startseite& start = program->startseite;
    Anleitung& anleitung = program->anleitung;
    bool gesehen = false;
    zeit().wenn(start, [&] {
        EXPECT_TRUE(klick(start.A));
        start.unload();
    });
    zeit().wenn(anleitung, [&] {
        gesehen = true;
        const auto* box = qobject_cast<const QPlainTextEdit*>(Zugang::widget(anleitung.Text1));
        ASSERT_TRUE(box);
        // The text as written, one line per line, with the empty one after its last break.
        std::vector<std::string> soll;
        std::stringstream text(anleitung.Text1.Text());
        for (std::string zeile; std::getline(text, zeile);) soll.push_back(zeile.substr(0, zeile.find('\r')));
        soll.push_back("");
        ASSERT_EQ(soll.size(), 17u);
        EXPECT_EQ(zeilenVon(*box), soll);
        QTextCursor ende(box->document()->lastBlock().previous());
        ende.movePosition(QTextCursor::EndOfBlock);
        EXPECT_EQ(ende.block().text().toStdString(), "fängst, sofort tötet. Mit S hörst du den Stand.");
        EXPECT_LE(box->cursorRect(ende).bottom(), box->viewport()->height()) << "the last line is cut off";
        anleitung.unload();
    });
    start.showModal();
    EXPECT_TRUE(gesehen);
}

INSTANTIATE_TEST_SUITE_P(Schirme, AnleitungGezoomt,
                         ::testing::Values(Flaeche{1920, 1080, "groß"}, Flaeche{683, 384, "1366x768 zu 200 %"},
                                           Flaeche{910, 512, "1366x768 zu 150 %"},
                                           Flaeche{512, 300, "1024x600 zu 200 %"},
                                           Flaeche{400, 250, "kleiner"}),
                         [](const auto& info) { return std::to_string(info.param.breite) + "x" +
                                                       std::to_string(info.param.hoehe); });
