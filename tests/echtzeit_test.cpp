// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real driver: beats against the clock, modal screens and boxes in its
// nested loops. A player watches what is in front and acts as a person would;
// nothing here rests on how long anything takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/testumgebung.h"
#include "qt/echtzeit.h"

namespace {

class EchteZeitTest : public ::testing::Test {
protected:
    EchteZeitTest() {
        tk::EventLoop::installieren(&echt);
        program = std::make_unique<Program>(verzeichnis.pfad().string(),
                                            (einstellungsort.pfad() / "einstellungen.ini").string());
    }
    ~EchteZeitTest() override {
        program.reset();
        tk::EventLoop::installieren(&zeit());
    }

    // Runs the start page; every few milliseconds `schauen` sees what is in
    // front and may post one action. An action runs from the loop, so one that
    // opens a nested loop does not stop the player watching.
    void spielen(std::function<void()> schauen) {
        QTimer spieler;
        QElapsedTimer seit;
        seit.start();
        bool festgefahren = false;
        QObject::connect(&spieler, &QTimer::timeout, [&] {
            // Only against a hang: a stuck game ends the test as failed, a box
            // that nobody answers (one the test did not expect) included.
            if (!festgefahren && seit.elapsed() > 60'000) {
                ADD_FAILURE() << "the game got stuck";
                festgefahren = true;
            }
            if (!festgefahren) return schauen();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a message box left open: \"" << box->windowTitle().toStdString() << "\"";
                box->button(QMessageBox::Ok)->click();
                return;
            }
            spieler.stop();
            tk::Beenden();
        });
        spieler.start(5);
        program->startseite.showModal();
    }

    void tun(std::function<void()> aktion) { QMetaObject::invokeMethod(qApp, std::move(aktion), Qt::QueuedConnection); }

    TempVerzeichnis verzeichnis;
    TempVerzeichnis einstellungsort;
    tk::EchteZeit echt;
    std::unique_ptr<Program> program;
};

}  // namespace

// "Sorry!" while the cart drives off: the player leaves the box open until the
// shop has gone, then presses OK; the game goes on.
TEST_F(EchteZeitTest, DieMeldungBleibtWaehrendDerWagenDavonfaehrt) {
    struct Weg {
        const char* name;
        int16_t punkte;
        std::function<void(Kiosk&)> kaufen;  // ends in the "Sorry!" box
        int16_t punkteDanach;
        float breiter;
    } wege[] = {
        {"\"Tschüss!\", dann gleich \"Kaufen!\"", 0,
         [](Kiosk& k) {
             EXPECT_TRUE(klick(k.Balken[0]));
             EXPECT_TRUE(klick(k.Tschüss));
             EXPECT_TRUE(klick(k.Kaufen));
         },
         0, 0},
        {"Doppelklick auf \"Kaufen!\"", 20,
         [](Kiosk& k) {
             EXPECT_TRUE(klick(k.Balken[2]));
             EXPECT_TRUE(klick(k.Balken[3]));
             EXPECT_TRUE(klick(k.Kaufen));  // pays 15 and drives off
             EXPECT_TRUE(klick(k.Kaufen));  // 5 left: "Sorry!"
         },
         5, 3000},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        Program& p = *program;
        bool gestartet = false, imKiosk = false, gekauft = false, ok = false, unterDerMeldungWeg = false;
        std::vector<std::string> meldungen;
        float breite = 0;
        spielen([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (meldungen.empty()) meldungen.push_back(box->windowTitle().toStdString());
                if (!p.kiosk.geladen() && !ok) {
                    ok = unterDerMeldungWeg = true;
                    tun([box] { box->button(QMessageBox::Ok)->click(); });
                }
            } else if (vorne(p.startseite) && !gestartet) {
                gestartet = true;
                tun([&] {
                    p.startseite.Monster.Picture = tk::Bild("monster0.svg");
                    p.form1.showModal();
                    p.startseite.unload();
                });
            } else if (vorne(p.form1) && !imKiosk) {
                imKiosk = true;
                tun([&] {
                    p.form1.Punkte = weg.punkte;
                    breite = p.form1.Balken.Width;
                    taste(p.form1, tk::Taste::Enter);
                    // Back from the shop.
                    EXPECT_TRUE(vorne(p.form1));
                    EXPECT_EQ(p.form1.Punkte, weg.punkteDanach);
                    EXPECT_EQ(p.form1.Punkteanzeige.Caption(), "Punkte: " + std::to_string(weg.punkteDanach));
                    EXPECT_EQ(p.form1.Balken.Width(), breite + weg.breiter);
                    EXPECT_TRUE(p.form1.Timer1.Enabled());
                    taste(p.form1, tk::Taste::Escape);
                });
            } else if (vorne(p.kiosk) && !gekauft) {
                gekauft = true;
                tun([&] { weg.kaufen(p.kiosk); });
            }
        });
        EXPECT_TRUE(imKiosk);
        EXPECT_EQ(meldungen, std::vector<std::string>{"Sorry!"});
        EXPECT_TRUE(unterDerMeldungWeg) << "the shop did not unload while the box was open";
    }
}
