// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/anwendung.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>

#include "toolkit/bild.h"
#include "toolkit/echtzeit.h"
#include "toolkit/eingabe.h"
#include "toolkit/fensterverwaltung.h"
#include "toolkit/widgets.h"
#include "toolkit/zugang.h"

namespace tk {

Anwendung::Anwendung(int& argc, char** argv, const Kennung& kennung, EventLoop* loop) {
    QApplication::setApplicationName(QString::fromStdString(kennung.name));
    QApplication::setOrganizationName(QString::fromStdString(kennung.name));
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));  // the same look everywhere
    Bild icon(kennung.icon);
    if (const QPixmap* bild = detail::Zugang::pixmap(icon)) QApplication::setWindowIcon(QIcon(*bild));
    QGuiApplication::setDesktopFileName(QString::fromStdString(kennung.desktopEintrag));
    QApplication::setQuitOnLastWindowClosed(false);  // screens come and go; the start page ends the run
    app_->installEventFilter(new detail::Tastenvorschau(app_.get()));
    app_->installEventFilter(new detail::Eingabe(app_.get()));
    detail::tastenWiederholenOhneLoslassen();
    if (!loop) {
        echt_ = std::make_unique<EchteZeit>();
        loop = echt_.get();
    }
    loop_ = loop;
    EventLoop::installieren(loop);
}

EventLoop& Anwendung::loop() const { return *loop_; }

Anwendung::~Anwendung() {
    EventLoop::installieren(nullptr);
}

}  // namespace tk
