// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seam between the game and time: the beat that drives every timer, modal
// shows, message boxes and the end of the program. Both drivers run modal
// screens and boxes in nested Qt event loops; the real one beats on the clock
// and waits for the player, the virtual one lets tests move time by hand and
// plays the player's part inside those loops.
//
// Nested loops. Each modal screen and each message box runs its own nested
// loop; the game nests them up to four deep (start page, field, shop or won
// screen, a box). While a nested loop runs:
// - every beat still ticks every due timer of every loaded screen, also of the
//   screens below, and time runs on, even when the loop was opened inside a beat;
// - only the screen or box in front takes the player's clicks and keys;
// - a screen below may unload itself (from a timer): its own loop ends once the
//   loops above it have returned, and its window stays, painted, until its
//   showModal returns, so a box over it stays up until OK;
// - a handler that unloads its own screen may go on and open another modal
//   screen or box; its screen's window and controls live until it returns;
// - showing a screen that is already on screen returns at once; a screen is
//   never deleted while the program runs (Program holds them all).
// ToolkitTest (VerschachtelteModaleSeiten…, EinHandlerUeberlebtDasEntladen…,
// DasFensterEinerModalenSeiteGeht…) and EchteZeitTest play these cases.
#include "../innen.h"

#include <QMargins>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

class QEventLoop;
class QMessageBox;
class QWidget;

namespace tk {

class Screen;

class EventLoop {
public:
    static constexpr double Taktdauer = 15.625;  // ms: 64 beats a second

    virtual ~EventLoop() = default;
    static EventLoop& aktuell();
    static void installieren(EventLoop* loop);

    // Milliseconds on the beat clock; during a beat, that beat's own time.
    double jetzt() const { return imSchlag_ >= 0 ? imSchlag_ : uhr(); }

    // Runs a nested loop until the screen is unloaded.
    void modal(Screen& screen);
    void modalBeendet(Screen& screen);
    // The screen of the innermost modal loop that is still loaded: the one that opens the next.
    Screen* vorderste() const;
    // A modal box with one OK button; returns when OK has been pressed.
    void meldung(const std::string& prompt, const std::string& titel);
    // Ends the program: every screen is unloaded.
    virtual void beenden();
    // Shows a new window; a maximized one takes the available desktop area.
    virtual void fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) = 0;
    // The work area of the screen that shows the window's owner, else the window.
    virtual QRect arbeitsflaeche(const QWidget& fenster) const = 0;
    // A window's frame: none where it has none; the desktop's once it has framed
    // the shown window; before that, the largest it has given a window so far.
    QMargins rahmen(const QWidget& fenster);

protected:
    virtual double uhr() const = 0;
    // Called as a nested loop starts; the virtual driver posts the player's first step into it.
    virtual void modalBegonnen(Screen&, QEventLoop&) {}
    virtual void meldungBegonnen(QMessageBox&) {}
    // One beat at its nominal time: every due timer ticks once, in the order of their construction.
    void schlag(double zeit);

private:
    double imSchlag_ = -1;
    QMargins groessterRahmen_;
    std::vector<std::pair<Screen*, QEventLoop*>> schleifen_;
};

}  // namespace tk
