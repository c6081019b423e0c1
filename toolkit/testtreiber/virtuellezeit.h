// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The virtual driver for tests: time moves only when the test says so, the
// desktop has the size the test gives, and the player's part in each nested
// loop (a modal screen, a message box) is played by what the test queued for
// it, while time runs as the test moves it.
#include "nur_tests.h"

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qt/eventloop.h"

class QObject;

namespace tk {

class VirtuelleZeit : public EventLoop {
public:
    struct Meldung {
        std::string prompt, titel;
    };

    // How long the default player reads a message box before pressing OK.
    static constexpr double Lesezeit = 1000;

    VirtuelleZeit() { zuruecksetzen(); }

    // Runs every beat up to now + ms.
    void advance(double ms);
    // Available desktop area in pixels: maximized screens take it, and each
    // screen's design is zoomed to fit into it. Screens on show follow a change
    // as on a real desktop.
    void setzeFlaeche(int breite, int hoehe);
    // When `screen` is shown modally, run `aktion` in its loop; actions for one screen run in order.
    // An action that has not run when the test ends fails it, naming where it was queued.
    void wenn(Screen& screen, std::function<void()> aktion, const char* datei = __builtin_FILE(),
              int zeile = __builtin_LINE());
    // While the next message box is open, run `aktion`; it presses OK with ok(). Boxes take them in order.
    void beiMeldung(std::function<void()> aktion, const char* datei = __builtin_FILE(),
                    int zeile = __builtin_LINE());
    // Drops the actions still queued: the test says that it leaves them on purpose.
    void liegenLassen();
    // OK on the message box in front, as the player presses it.
    void ok();
    // Played when a modal screen has no queued action left; it must unload the screen in time.
    std::function<void(Screen&)> spieler;
    // Played when a message box has no queued action left; it must press OK in time.
    // Without one the player reads the box for `Lesezeit` while the timers tick on;
    // the test must then look at it through meldungen(), or it fails.
    std::function<void()> leser;
    // Told when a test left a modal screen or a box without a way out, left
    // actions unplayed, or did not see a box.
    std::function<void(const std::string&)> fehler;

    // Every box shown, in order. Looking here counts as seeing them.
    std::vector<Meldung>& meldungen() {
        ungesehen_.clear();
        return meldungen_;
    }
    bool beendet = false;

    // Back to a fresh state between tests; the clock runs on. What the test
    // queued and was never played, and boxes it never saw, are told to `fehler`.
    void zuruecksetzen();

    void beenden() override;
    void fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) override;
    QRect arbeitsflaeche(const QWidget&) const override { return QRect(0, 0, breite_, hoehe_); }

protected:
    double uhr() const override { return jetzt_; }
    void modalBegonnen(Screen& screen, QEventLoop& schleife) override;
    void meldungBegonnen(QMessageBox& box) override;

private:
    // Posts `schritt` into the nested loop that `schleife` belongs to; while it
    // gives true, the next one follows, so each step runs from the loop itself.
    void spielen(QObject& schleife, std::function<bool()> schritt);

    double jetzt_ = 0;
    long long naechster_ = 1;
    int breite_ = 1920, hoehe_ = 1080;
    std::vector<QPointer<QWidget>> maximiert_;  // the windows shown maximized
    struct Aktion {
        std::function<void()> tun;
        std::string wo;  // "file:line for whom"
    };
    std::map<Screen*, std::deque<Aktion>> aktionen_;
    std::deque<Aktion> meldungsAktionen_;
    std::vector<Meldung> meldungen_;
    std::vector<Meldung> ungesehen_;  // read by the default player, not looked at since
};

}  // namespace tk
