#include "toolkit/virtuellezeit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "toolkit/screen.h"

namespace tk {

void VirtuelleZeit::advance(double ms) {
    double ziel = jetzt_ + ms;
    ++tiefe_;
    // Nested calls (from a modal screen's actions) move the same clock on.
    while (naechster_ * Taktdauer <= ziel) {
        double zeit = naechster_ * Taktdauer;
        ++naechster_;
        jetzt_ = zeit;
        schlag(zeit);
    }
    jetzt_ = std::max(jetzt_, ziel);
    --tiefe_;
    // Widgets of unloaded screens go now, as the real loop would delete them.
    if (tiefe_ == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VirtuelleZeit::wenn(Screen& screen, std::function<void()> aktion) {
    aktionen_[&screen].push_back(std::move(aktion));
}

void VirtuelleZeit::modalLaufen(Screen& screen) {
    ++tiefe_;
    QPointer<QWidget> fenster = screen.fenster();
    auto& warteschlange = aktionen_[&screen];
    int leerlauf = 0;
    while (screen.geladen()) {
        if (!warteschlange.empty()) {
            auto aktion = std::move(warteschlange.front());
            warteschlange.pop_front();
            aktion();
        } else if (spieler && ++leerlauf < 1000000) {
            spieler(screen);
        } else {
            if (fehler) fehler("modal screen \"" + screen.design().caption + "\" left open with nothing to do");
            screen.unload();
        }
    }
    // As in the real loop, the widgets go once the modal show returns (none of
    // the screen's handlers can still be running), and the opener's loop takes
    // up what waits for it. Qt clears its list of posted events only then, so
    // a test that plays on in nested screens for long would slow down for good.
    if (fenster) QCoreApplication::sendPostedEvents(fenster, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    --tiefe_;
}

void VirtuelleZeit::zuruecksetzen() {
    meldungen.clear();
    beendet = false;
    spieler = nullptr;
    aktionen_.clear();
    breite_ = 1920;
    hoehe_ = 1080;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VirtuelleZeit::meldungZeigen(const std::string& prompt, const std::string& titel) {
    meldungen.push_back({prompt, titel});
}

void VirtuelleZeit::beenden() {
    beendet = true;
    auto screens = Screen::alle();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) (*it)->unload();
}

void VirtuelleZeit::fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) {
    QRect frei(0, 0, breite_, hoehe_);
    if (maximiert)
        fenster.setGeometry(frei);
    else if (zentriert)
        fenster.move(frei.center() - fenster.rect().center());
    fenster.show();
}

}  // namespace tk
