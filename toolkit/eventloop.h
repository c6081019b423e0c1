// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seam between the game and time: the beat that drives every timer, modal
// shows, message boxes and the end of the program. Both drivers run modal
// screens and boxes in nested Qt event loops; the real one beats on the clock
// and waits for the player, the virtual one lets tests move time by hand and
// plays the player's part inside those loops.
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

protected:
    virtual double uhr() const = 0;
    // Called as a nested loop starts; the virtual driver posts the player's first step into it.
    virtual void modalBegonnen(Screen&, QEventLoop&) {}
    virtual void meldungBegonnen(QMessageBox&) {}
    // One beat at its nominal time: every due timer ticks once, in the order of their construction.
    void schlag(double zeit);

private:
    double imSchlag_ = -1;
    std::vector<std::pair<Screen*, QEventLoop*>> schleifen_;
};

}  // namespace tk
