// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/anwendung.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <map>
#include <utility>

#include "plattform/fensterverwaltung.h"
#include "qt/bedienhilfen.h"
#include "qt/echtzeit.h"
#include "qt/eingabe.h"
#include "qt/fenster.h"
#include "qt/sprache.h"
#include "qt/steuerelemente.h"
#include "qt/zugang.h"
#include "tk/bild.h"

namespace tk {

namespace {
// The windows' icon, drawn from its SVG at whatever sizes the platform asks
// for (none named: X11 then takes its usual set of a scalable icon). Every new
// window asks again, so each size is drawn once.
class Symbol : public QIconEngine {
public:
    explicit Symbol(Bild bild) : bild_(std::move(bild)) {}
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        QPixmap& gemalt = gemalt_[{groesse.width(), groesse.height()}];
        if (gemalt.isNull()) gemalt = QPixmap::fromImage(detail::Zugang::svg(bild_).bild(groesse));
        return gemalt;
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode modus, QIcon::State zustand) override {
        p->drawPixmap(r, pixmap(r.size() * p->device()->devicePixelRatioF(), modus, zustand));
    }
    QIconEngine* clone() const override { return new Symbol(bild_); }

private:
    Bild bild_;
    std::map<std::pair<int, int>, QPixmap> gemalt_;
};

// The icon is for the window manager, not for the first frame: it is drawn
// and given to the windows once the first window has been painted, so that
// the start page shows sooner.
class SymbolNachDemErstenBild : public QObject {
public:
    SymbolNachDemErstenBild(Bild bild, QObject* parent) : QObject(parent), bild_(std::move(bild)) {}
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { QApplication::setWindowIcon(QIcon(new Symbol(bild_))); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(ziel, e);
    }

private:
    Bild bild_;
};
}  // namespace

struct Anwendung::Teile {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<EventLoop> echt;
};

Anwendung::Anwendung(int& argc, char** argv, const Kennung& kennung, EventLoop* loop) {
    QApplication::setApplicationName(QString::fromStdString(kennung.name));
    QApplication::setOrganizationName(QString::fromStdString(kennung.name));
    teile_ = std::make_unique<Teile>();
    teile_->app = std::make_unique<QApplication>(argc, argv);
    QApplication* app = teile_->app.get();
    detail::spracheDesDesktops();
    QApplication::setStyle(QStyleFactory::create("Fusion"));  // the same look everywhere
    if (!kennung.icon.empty()) app->installEventFilter(new SymbolNachDemErstenBild(Bild(kennung.icon), app));
    QGuiApplication::setDesktopFileName(QString::fromStdString(kennung.desktopEintrag));
    QApplication::setQuitOnLastWindowClosed(false);  // screens come and go; the start page ends the run
    detail::bedienhilfenEinrichten();
    detail::steuerelementeBerichten(qEnvironmentVariable("KRINGLO_STEUERELEMENTE"));
    app->installEventFilter(new detail::Tastenvorschau(app));
    app->installEventFilter(new detail::Eingabe(app));
    detail::tastenWiederholenOhneLoslassen();
    detail::zeigerNichtFesthalten();
    if (!loop) {
        teile_->echt = std::make_unique<EchteZeit>();
        loop = teile_->echt.get();
    }
    loop_ = loop;
    EventLoop::installieren(loop);
}

EventLoop& Anwendung::loop() const { return *loop_; }

Anwendung::~Anwendung() {
    EventLoop::installieren(nullptr);
}

}  // namespace tk
