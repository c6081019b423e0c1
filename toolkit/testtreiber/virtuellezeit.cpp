// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testtreiber/virtuellezeit.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "qt/fenster.h"
#include "tk/screen.h"

namespace tk {

namespace {
constexpr int Leerlaeufe = 1000000;  // turns of a default player before the test counts as stuck

// Windows are not painted on their own: it would cost the tests several times
// their run time. tk::pixel paints what a test looks at.
class OhneMalen : public QObject {
public:
    static constexpr const char* Name = "kringlo-ohne-malen";
    explicit OhneMalen(QObject* app) : QObject(app) { setObjectName(Name); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose;
    }
};

// Delivers each beat as an event, as the real loop does, and takes up what the
// beat posted (a deferred deletion above all) right after it, at the level of
// the loop that runs, not only when the player's step is over.
class Schlagbote : public QObject {
public:
    explicit Schlagbote(std::function<void()> schlag) : schlag_(std::move(schlag)) {}
    void zustellen() {
        QEvent takt(QEvent::User);
        QCoreApplication::sendEvent(this, &takt);
        QCoreApplication::sendPostedEvents();
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        schlag_();
        return true;
    }

private:
    std::function<void()> schlag_;
};
}  // namespace

void VirtuelleZeit::advance(double ms) {
    double ziel = jetzt_ + ms;
    Schlagbote bote([this] { schlag(jetzt_); });
    // Nested calls (from a modal screen's actions) move the same clock on.
    while (naechster_ * Taktdauer <= ziel) {
        jetzt_ = naechster_ * Taktdauer;
        ++naechster_;
        bote.zustellen();
    }
    jetzt_ = std::max(jetzt_, ziel);
}

namespace {
// Where a test queued an action, and for whom, as a failure names it.
std::string wo(const char* datei, int zeile, const std::string& fuer) {
    return std::string(datei) + ":" + std::to_string(zeile) + " for " + fuer;
}
}  // namespace

void VirtuelleZeit::wenn(Screen& screen, std::function<void()> aktion, const char* datei, int zeile) {
    aktionen_[&screen].push_back({std::move(aktion), wo(datei, zeile, "\"" + screen.design().caption + "\"")});
}

void VirtuelleZeit::beiMeldung(std::function<void()> aktion, const char* datei, int zeile) {
    meldungsAktionen_.push_back({std::move(aktion), wo(datei, zeile, "a message box")});
}

void VirtuelleZeit::liegenLassen() {
    aktionen_.clear();
    meldungsAktionen_.clear();
}

void VirtuelleZeit::ok() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        if (fehler) fehler("OK pressed, but no message box is in front");
        return;
    }
    box->button(QMessageBox::Ok)->click();
}

void VirtuelleZeit::spielen(QObject& schleife, std::function<bool()> schritt) {
    // The loop's object as context: a step still waiting when the loop ends goes with it.
    QMetaObject::invokeMethod(
        &schleife,
        [this, &schleife, schritt]() mutable {
            if (schritt()) spielen(schleife, schritt);
        },
        Qt::QueuedConnection);
}

void VirtuelleZeit::modalBegonnen(Screen& screen, QEventLoop& schleife) {
    spielen(schleife, [this, &screen, leerlauf = 0]() mutable {
        if (!screen.geladen()) return false;
        auto& warteschlange = aktionen_[&screen];
        if (!warteschlange.empty()) {
            auto aktion = std::move(warteschlange.front().tun);
            warteschlange.pop_front();
            aktion();
        } else if (spieler && ++leerlauf < Leerlaeufe) {
            spieler(screen);
        } else {
            if (fehler) fehler("modal screen \"" + screen.design().caption + "\" left open with nothing to do");
            screen.unload();
        }
        return screen.geladen();
    });
}

void VirtuelleZeit::meldungBegonnen(QMessageBox& box) {
    Meldung meldung{box.text().toStdString(), box.windowTitle().toStdString()};
    meldungen_.push_back(meldung);
    spielen(box, [this, &box, meldung, leerlauf = 0]() mutable {
        if (!box.isVisible()) return false;
        if (!meldungsAktionen_.empty()) {
            auto aktion = std::move(meldungsAktionen_.front().tun);
            meldungsAktionen_.pop_front();
            aktion();
        } else if (leser && ++leerlauf < Leerlaeufe) {
            leser();
        } else if (!leser && leerlauf++ == 0) {
            ungesehen_.push_back(meldung);
            advance(Lesezeit);
            ok();
        } else {
            if (fehler) fehler("message box \"" + box.windowTitle().toStdString() + "\" left open");
            box.button(QMessageBox::Ok)->click();
        }
        return box.isVisible();
    });
}

void VirtuelleZeit::zuruecksetzen() {
    if (fehler) {
        for (const auto& [screen, warteschlange] : aktionen_)
            for (const Aktion& a : warteschlange) fehler("the action queued at " + a.wo + " never ran");
        for (const Aktion& a : meldungsAktionen_) fehler("the action queued at " + a.wo + " never ran");
        for (const Meldung& m : ungesehen_)
            fehler("a message box the test did not expect: \"" + m.titel + "\": \"" + m.prompt + "\"");
    }
    meldungen_.clear();
    ungesehen_.clear();
    beendet = false;
    spieler = nullptr;
    leser = nullptr;
    aktionen_.clear();
    meldungsAktionen_.clear();
    breite_ = 1920;
    hoehe_ = 1080;
}

void VirtuelleZeit::beenden() {
    beendet = true;
    EventLoop::beenden();
}

void VirtuelleZeit::setzeFlaeche(int breite, int hoehe) {
    breite_ = breite;
    hoehe_ = hoehe;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* fenster = qobject_cast<detail::Fenster*>(w);
        if (!fenster || !fenster->isVisible()) continue;
        if (std::find(maximiert_.begin(), maximiert_.end(), w) != maximiert_.end())
            fenster->setGeometry(0, 0, breite, hoehe);
        fenster->einpassen();
    }
}

void VirtuelleZeit::fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) {
    if (!qApp->findChild<QObject*>(OhneMalen::Name, Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new OhneMalen(qApp));
    QRect frei(0, 0, breite_, hoehe_);
    std::erase_if(maximiert_, [](const QPointer<QWidget>& w) { return !w; });
    if (maximiert) {
        fenster.setGeometry(frei);
        maximiert_.emplace_back(&fenster);
    } else if (zentriert)
        fenster.move(frei.center() - fenster.rect().center());
    fenster.show();
    fenster.activateWindow();
}

}  // namespace tk
