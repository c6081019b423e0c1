// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/screen.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <memory>

#include "tk/control.h"
#include "qt/eventloop.h"
#include "plattform/fensterverwaltung.h"
#include "tk/timer.h"
#include "qt/verdeckung.h"
#include "qt/ansichten.h"
#include "qt/fenster.h"
#include "qt/steuerelemente.h"
#include "qt/zugang.h"

namespace tk {

namespace {
std::vector<Screen*>& verzeichnis() {
    static std::vector<Screen*> screens;
    return screens;
}

Qt::WindowFlags fensterArt(const FormDesign& d) {
    Qt::WindowFlags f = d.taskbar ? Qt::Window : Qt::Tool;
    if (d.border == Rand::Keiner) return f | Qt::FramelessWindowHint;
    // Windows holds a fixed-size dialog at its first size, even when shown
    // maximized; a maximized screen with a fixed border takes the work area.
    if (d.border == Rand::FesterDialog && !d.maximized) f |= Qt::MSWindowsFixedSizeDialogHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (d.minButton) f |= Qt::WindowMinimizeButtonHint;
        if (d.maxButton && d.border == Rand::Veraenderbar) f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}
}  // namespace

Screen::Screen(FormDesign design) : design_(std::move(design)) { verzeichnis().push_back(this); }

Screen::~Screen() {
    std::erase(verzeichnis(), this);
    delete fenster_;
}

const std::vector<Screen*>& Screen::alle() { return verzeichnis(); }

void Screen::zeichenfolge(std::initializer_list<Control*> vorneNachHinten) { folge_ = vorneNachHinten; }

void Screen::pruefeGeladen() const {
    if (!geladen_) meldeVerletzung("unloaded screen touched");
}

float Screen::ScaleWidth() const {
    pruefeGeladen();
    return breite_ >= 0 ? breite_ : design_.width;
}

float Screen::ScaleHeight() const {
    pruefeGeladen();
    return hoehe_ >= 0 ? hoehe_ : design_.height;
}

detail::Fenster* Screen::laden() {
    fenster_ = new detail::Fenster(*this, fensterArt(design_));
    detail::Fenster* fenster = fenster_;
    fenster_->setWindowModality(Qt::ApplicationModal);
    if (design_.taskbar)
        detail::inDerTaskleiste(*fenster_);
    else
        detail::ausDerTaskleiste(*fenster_);
    if (design_.border != Rand::Keiner && !design_.controlBox) detail::ohneKnoepfe(*fenster_);

    // Back to front: Qt draws later siblings on top.
    std::vector<Control*> folge = folge_;
    for (Control* c : controls_)
        if (!c->box_ && std::find(folge.begin(), folge.end(), c) == folge.end()) folge.push_back(c);
    for (Control* c : controls_) c->zuruecksetzen();
    fenster_->einpassen();
    for (auto it = folge.rbegin(); it != folge.rend(); ++it) detail::ansichtErzeugen(**it, *fenster_);

    // Tab order follows the design table.
    QWidget* vorige = nullptr;
    for (Control* c : controls_) {
        QWidget* w = &c->ansicht_->widget();
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (vorige) QWidget::setTabOrder(vorige, w);
        vorige = w;
    }
    for (Timer* t : timers_) t->zuruecksetzen();
    breite_ = hoehe_ = -1;
    geladen_ = true;
    Load();
    return fenster;
}

void Screen::showModal() {
    if (geladen_ && fenster_->isVisible()) return;  // already on screen
    // The show that loads the screen owns its window and deletes it when it
    // returns, not at the unload: handlers of the screen still running below a
    // nested loop (a message box, another modal screen) keep their widgets.
    std::unique_ptr<detail::Fenster> eigenes(geladen_ ? nullptr : laden());
    if (!geladen_) return;  // the load handler unloaded it again

    // The keyboard goes back to the control that opened the screen.
    const QPointer<QWidget> oeffner = QApplication::focusWidget();
    EventLoop& loop = EventLoop::aktuell();
    // Transient for the screen that opens it, so that window managers raise,
    // minimize and restore the two together.
    if (Screen* besitzer = loop.vorderste(); besitzer && besitzer != this)
        detail::gehoertZu(*fenster_, *besitzer->fenster_);
    fenster_->einpassen();  // on the owner's screen
    loop.fensterZeigen(*fenster_, design_.maximized, design_.start == Startposition::Bildschirmmitte);
    if (!geladen_) return;
    detail::vorneGezeigt(*fenster_);
    fenster_->einpassen();  // framed now; Resize learns the first client size
    if (!geladen_) return;

    Control* fokus = startfokus();
    (fokus ? &fokus->ansicht_->widget() : static_cast<QWidget*>(fenster_))->setFocus(Qt::OtherFocusReason);
    loop.modal(*this);
    if (geladen_ && fenster_ == eigenes.get()) unload();  // the loop ended some other way
    if (oeffner && oeffner->isVisible()) oeffner->setFocus(Qt::OtherFocusReason);
}

// The control the design gives the focus, else the first in design order that can take it.
Control* Screen::startfokus() const {
    for (Control* c : controls_)
        if (c->design().focus) return c;
    for (Control* c : controls_) {
        const QWidget& w = c->ansicht_->widget();
        if ((w.focusPolicy() & Qt::TabFocus) && w.isVisibleTo(fenster_) && w.isEnabled()) return c;
    }
    return nullptr;
}

void Screen::unload() {
    if (!geladen_) return;
    geladen_ = false;
    detail::ausblenden(*fenster_);
    for (Control* c : controls_) c->ansicht_ = nullptr;
    fenster_ = nullptr;  // deleted by the show that loaded it
    breite_ = hoehe_ = -1;
    EventLoop::aktuell().modalBeendet(*this);
}

void Screen::schliessenEmpfangen() {
    if (vorne()) unload();
}

bool Screen::vorne() const {
    if (!geladen_ || !fenster_->isVisible()) return false;
    QWidget* davor = QApplication::activeModalWidget();
    return !davor || davor == fenster_;
}

void Screen::tasteEmpfangen(int keyCode) {
    if (!geladen_) return;
    KeyDown(keyCode);
    // Escape clicks the cancel control, where the screen shows one.
    if (keyCode != Taste::Escape || !geladen_) return;
    for (Control* c : controls_)
        if (c->design().cancel && c->ansicht_->widget().isVisibleTo(fenster_) && c->ansicht_->widget().isEnabled()) {
            c->geklickt();
            return;
        }
}

void Screen::groesseEmpfangen(float breite, float hoehe) {
    if (!geladen_ || !fenster_->isVisible()) return;
    if (breite == breite_ && hoehe == hoehe_) return;
    breite_ = breite;
    hoehe_ = hoehe;
    Resize();
    if (geladen_) detail::steuerelementeAusgeben(*this);
}

}  // namespace tk
