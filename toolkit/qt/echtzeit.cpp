// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/echtzeit.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "plattform/fensterverwaltung.h"
#include "qt/monitor.h"
#include "qt/zoom.h"

namespace tk {

EchteZeit::EchteZeit() {
    uhr_.start();
    planen();
}

double EchteZeit::uhr() const { return uhr_.nsecsElapsed() / 1e6; }

void EchteZeit::planen() {
    // Absolute beat times: waking late never shifts the beats that follow.
    double warten = naechster_ * Taktdauer - uhr();
    QTimer::singleShot(std::max(0, static_cast<int>(std::ceil(warten))), Qt::PreciseTimer, this,
                       &EchteZeit::schlagen);
}

void EchteZeit::schlagen() {
    double jetzt = uhr();
    double soll = naechster_ * Taktdauer;
    if (jetzt < soll - 0.05) {  // woke a little early
        planen();
        return;
    }
    // A late beat fires once; the beats it missed are dropped, not caught up.
    long long nummer = naechster_;
    naechster_ = std::max(naechster_ + 1, static_cast<long long>(std::floor(jetzt / Taktdauer)) + 1);
    planen();  // before the timers, so nested modal loops keep the beat going
    if (beobachter_) beobachter_(jetzt - soll);
    schlag(nummer * Taktdauer);
}

namespace {
QScreen* bildschirmVon(const QWidget& fenster) {
    const QWindow* w = fenster.windowHandle();
    if (w && w->transientParent()) w = w->transientParent();
    return w ? detail::bildschirmDerLage(*w) : fenster.screen();
}
}  // namespace

QRect EchteZeit::arbeitsflaeche(const QWidget& fenster) const {
    QScreen* bildschirm = bildschirmVon(fenster);
    return bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
}

void EchteZeit::fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) {
    QScreen* bildschirm = bildschirmVon(fenster);
    QRect frei = arbeitsflaeche(fenster);
    // Qt opens a new window on the primary screen: it belongs on its owner's,
    // whose size and scale it is fitted to. A manager maximizes a window onto
    // the monitor it stands on and keeps one where it is put, frame round it,
    // so it is put in the middle of the owner's work area first with room for
    // the frame it is expected to get.
    if (QScreen* bisher = fenster.screen(); bildschirm && bisher && bisher != bildschirm) {
        fenster.setScreen(bildschirm);
        const QMargins erwartet = rahmen(fenster);  // not shown yet: the one expected
        QRect mitte(QPoint(), fenster.size().grownBy(erwartet));
        mitte.moveCenter(frei.center());
        fenster.move(detail::hineingelegt(mitte, frei).topLeft() + QPoint(erwartet.left(), erwartet.top()));
    }
    // The design size at the design place is what a window manager restores a
    // maximized screen to. A move before the window exists places its frame, so
    // the title bar stays on the screen even where the window is nearly as tall.
    if (zentriert)
        fenster.move(frei.x() + std::max(0, (frei.width() - fenster.width()) / 2),
                     frei.y() + std::max(0, (frei.height() - fenster.height()) / 2));
    if (!maximiert) {
        fenster.show();
    } else if (detail::desktopMaximiert(fenster)) {
        fenster.showMaximized();
        detail::maximiertZeigen(fenster);
    } else {
        // A bare X server: nobody else makes it fill its monitor's work area,
        // now, when that changes, or when the window is moved to another monitor.
        fenster.setGeometry(frei);
        fenster.showMaximized();
        auto fuellen = [&fenster] {
            if (QScreen* s = fenster.screen()) fenster.setGeometry(s->availableGeometry());
        };
        if (QWindow* w = fenster.windowHandle()) QObject::connect(w, &QWindow::screenChanged, &fenster, fuellen);
        for (QScreen* s : QGuiApplication::screens())
            QObject::connect(s, &QScreen::availableGeometryChanged, &fenster, [&fenster, s, fuellen] {
                if (fenster.screen() == s) fuellen();
            });
    }
    detail::besitzerNennen(fenster);
    fenster.raise();
    fenster.activateWindow();
}

}  // namespace tk
