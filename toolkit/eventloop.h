#pragma once
// The seam between the game and time: the beat that drives every timer, modal
// shows, message boxes and the end of the program. The real driver runs on Qt's
// event loop and the clock; the virtual one lets tests move time by hand.
#include <string>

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

    // Runs until the screen is unloaded.
    void modal(Screen& screen);
    virtual void modalBeendet(Screen& screen) = 0;
    void meldung(const std::string& prompt, const std::string& titel);
    virtual void beenden() = 0;
    // Shows a new window; a maximized one takes the available desktop area.
    virtual void fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) = 0;

protected:
    virtual double uhr() const = 0;
    virtual void modalLaufen(Screen& screen) = 0;
    virtual void meldungZeigen(const std::string& prompt, const std::string& titel) = 0;
    // One beat at its nominal time: every due timer ticks once, in a fixed order.
    void schlag(double zeit);

private:
    double imSchlag_ = -1;
};

// Ends the program: every screen is unloaded.
void Beenden();
// A modal message box with one OK button.
void Meldung(const std::string& prompt, const std::string& titel);

}  // namespace tk
