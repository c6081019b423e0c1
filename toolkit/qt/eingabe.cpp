// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/eingabe.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <cmath>

namespace tk::detail {

namespace {
// Longer than any keyboard waits before it repeats a held key: a press after
// that is a new one, even where the release went astray.
constexpr qulonglong Wiederholfrist = 1500;
}  // namespace

bool Eingabe::eventFilter(QObject* ziel, QEvent* e) {
    // Each event of the window system reaches a window once, before its controls.
    if (!ziel->isWindowType()) return false;
    auto& fenster = *static_cast<QWindow*>(ziel);
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return maus(fenster, *static_cast<QMouseEvent*>(e));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return taste(fenster, *static_cast<QKeyEvent*>(e));
        case QEvent::ApplicationDeactivate:
            gehalten_.clear();  // releases go elsewhere now
            return false;
        default:
            return false;
    }
}

// A double click's second click acts only in the window that took the first:
// where the first closed a screen, the second does not land on the one
// revealed below, and a screen that opened under the pointer does not take a
// click that began before it was there.
bool Eingabe::maus(QWindow& fenster, const QMouseEvent& e) {
    switch (e.type()) {
        case QEvent::MouseButtonPress: {
            if ((e.buttons() & ~e.button()) == Qt::NoButton) verschluckt_ = false;  // a new click
            const QStyleHints* h = QGuiApplication::styleHints();
            const QPointF abstand = e.globalPosition() - (erster_ ? erster_->ort : QPointF());
            const bool zweiter = erster_ && e.button() == erster_->knopf &&
                                 e.timestamp() - erster_->zeit < qulonglong(h->mouseDoubleClickInterval()) &&
                                 std::abs(abstand.x()) <= h->mouseDoubleClickDistance() &&
                                 std::abs(abstand.y()) <= h->mouseDoubleClickDistance();
            const bool woanders = zweiter && erster_->fenster != &fenster;
            if (zweiter)
                erster_.reset();  // a third click starts afresh
            else
                erster_ = Druck{&fenster, e.timestamp(), e.globalPosition(), e.button()};
            if (woanders || verschluckt_) {
                verschluckt_ = true;
                return true;
            }
            gedruecktIn_ = &fenster;
            return false;
        }
        case QEvent::MouseButtonDblClick:
            return verschluckt_ || gedruecktIn_ != &fenster;
        default:  // the release
            if (verschluckt_) {
                if (e.buttons() == Qt::NoButton) verschluckt_ = false;
                return true;
            }
            return gedruecktIn_ != &fenster;
    }
}

// A held key arrives as presses without releases between them (on X11 the
// toolkit asks for it; Windows does it anyway). Each press after the first is
// marked as a repeat, so that a button takes Space once when it is let go,
// and one that appeared while the key was down does not take it at all.
bool Eingabe::taste(QWindow& fenster, const QKeyEvent& e) {
    if (e.isAutoRepeat()) return false;
    if (e.type() == QEvent::KeyRelease) {
        gehalten_.remove(e.key());
        return false;
    }
    const auto vorher = gehalten_.constFind(e.key());
    const bool wiederholt = vorher != gehalten_.cend() && e.timestamp() - *vorher < Wiederholfrist;
    gehalten_.insert(e.key(), e.timestamp());
    if (!wiederholt) return false;
    QKeyEvent wiederholung(e.type(), e.key(), e.modifiers(), e.nativeScanCode(), e.nativeVirtualKey(),
                           e.nativeModifiers(), e.text(), true, e.count());
    wiederholung.setTimestamp(e.timestamp());
    QCoreApplication::sendEvent(&fenster, &wiederholung);
    return true;
}

}  // namespace tk::detail
