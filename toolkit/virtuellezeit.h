#pragma once
// The virtual driver for tests: time moves only when the test says so, the
// desktop has the size the test gives, message boxes are recorded, and a modal
// screen is played by the actions the test queued for it.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/eventloop.h"

namespace tk {

class VirtuelleZeit : public EventLoop {
public:
    struct Meldung {
        std::string prompt, titel;
    };

    // Runs every beat up to now + ms.
    void advance(double ms);
    // Available desktop area in pixels, taken by maximized screens.
    void setzeFlaeche(int breite, int hoehe) { breite_ = breite, hoehe_ = hoehe; }
    // When `screen` is shown modally, run `aktion`; actions for one screen run in order.
    void wenn(Screen& screen, std::function<void()> aktion);
    // Played when a modal screen has no queued action left; it must unload the screen in time.
    std::function<void(Screen&)> spieler;
    // Told when a test left a modal screen without a way out.
    std::function<void(const std::string&)> fehler;

    std::vector<Meldung> meldungen;
    bool beendet = false;

    // Back to a fresh state between tests; the clock runs on.
    void zuruecksetzen();

    void modalBeendet(Screen&) override {}
    void beenden() override;
    void fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) override;

protected:
    double uhr() const override { return jetzt_; }
    void modalLaufen(Screen& screen) override;
    void meldungZeigen(const std::string& prompt, const std::string& titel) override;

private:
    double jetzt_ = 0;
    long long naechster_ = 1;
    int tiefe_ = 0;
    int breite_ = 1920, hoehe_ = 1080;
    std::map<Screen*, std::deque<std::function<void()>>> aktionen_;
};

}  // namespace tk
