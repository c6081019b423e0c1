// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/anwendung.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <map>
#include <utility>

#include "toolkit/bild.h"
#include "toolkit/echtzeit.h"
#include "toolkit/eingabe.h"
#include "toolkit/plattform/fensterverwaltung.h"
#include "toolkit/widgets.h"
#include "toolkit/zugang.h"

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

Anwendung::Anwendung(int& argc, char** argv, const Kennung& kennung, EventLoop* loop) {
    QApplication::setApplicationName(QString::fromStdString(kennung.name));
    QApplication::setOrganizationName(QString::fromStdString(kennung.name));
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));  // the same look everywhere
    if (!kennung.icon.empty()) app_->installEventFilter(new SymbolNachDemErstenBild(Bild(kennung.icon), app_.get()));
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
