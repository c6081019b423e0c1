// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/monitor.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "plattform/fensterverwaltung.h"
#include "qt/eventloop.h"
#include "qt/zoom.h"

namespace tk::detail {

namespace {
struct Bildschirmwahl {
    QScreen* bildschirm;
    bool stimmt;
};

// Where the server cannot be asked (other platforms than X11), Qt's word holds:
// it does not follow a window by its place there.
Bildschirmwahl waehlen(const QWindow& fenster) {
    QScreen* bisher = fenster.screen();
    const auto server = bisher && fenster.isVisible() ? lageBeimServer(fenster) : std::nullopt;
    if (!server) return {bisher, true};
    const QList<QScreen*> schirme = bisher->virtualSiblings();
    Fensterort ort{.monitor = static_cast<std::size_t>(schirme.indexOf(bisher)),
                   .lage = fenster.geometry(),
                   .beimServer = server->lage,
                   .gezeigt = server->gezeigt};
    for (const QScreen* s : schirme) ort.monitore.push_back({s->geometry(), s->devicePixelRatio()});
    const Monitorwahl wahl = monitorDerLage(ort);
    return {schirme.value(static_cast<qsizetype>(wahl.monitor), bisher), wahl.stimmt};
}
}  // namespace

QScreen* bildschirmDerLage(const QWindow& fenster) { return waehlen(fenster).bildschirm; }

bool aufSeinemBildschirm(const QWidget& fenster) {
    const QWindow* w = fenster.windowHandle();
    return !w || !fenster.isVisible() || waehlen(*w).stimmt;
}

void lageUebernehmen(QWidget& fenster, const QSize& groesse) {
    QWindow* w = fenster.windowHandle();
    if (!w || !fenster.isVisible()) return;
    // The native window is asked itself: the widget may believe to have that size already.
    if (w->geometry().size() != groesse) w->resize(groesse);
    const QRect ziel(w->geometry().topLeft(), groesse);
    if (ziel != fenster.geometry()) fenster.setGeometry(ziel);
}

QRect rahmenJetzt(const QWidget& fenster) {
    const QWindow* w = fenster.windowHandle();
    if (!w || !fenster.isVisible()) return fenster.frameGeometry();
    return QRect(w->framePosition(), fenster.size().grownBy(w->frameMargins()));
}

void rahmenNach(QWidget& fenster, const QPoint& ecke) {
    if (QWindow* w = fenster.windowHandle(); w && fenster.isVisible())
        w->setFramePosition(ecke);
    else
        fenster.move(ecke);
}

namespace {
class Halter : public QObject {
public:
    explicit Halter(QWidget& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Its native window comes with the show.
        if (e->type() == QEvent::Show && box_.windowHandle() && !verbunden_) {
            verbunden_ = true;
            // Queued: Qt gives the window its place on the new monitor only after it has told of it.
            connect(box_.windowHandle(), &QWindow::screenChanged, this, [this] {
                QMetaObject::invokeMethod(this, [this] { hineinlegen(); }, Qt::QueuedConnection);
            });
        }
        // The manager may move the box itself as its monitor goes; Qt hears of it later.
        if (e->type() == QEvent::Move && nachholen_) hineinlegen();
        return false;
    }

private:
    void hineinlegen() {
        nachholen_ = box_.isVisible() && !aufSeinemBildschirm(box_);
        if (!box_.isVisible() || nachholen_) return;
        // A message box fixes its size in logical pixels, which it keeps.
        lageUebernehmen(box_, box_.minimumSize() == box_.maximumSize() ? box_.minimumSize() : box_.size());
        const QRect jetzt = rahmenJetzt(box_);
        const QRect ziel = hineingelegt(jetzt, EventLoop::aktuell().arbeitsflaeche(box_));
        if (ziel.topLeft() != jetzt.topLeft()) rahmenNach(box_, ziel.topLeft());
    }

    QWidget& box_;
    bool verbunden_ = false;
    bool nachholen_ = false;  // Qt had not heard yet where the box lies
};
}  // namespace

void aufDemBildschirmHalten(QWidget& box) { new Halter(box); }

}  // namespace tk::detail
