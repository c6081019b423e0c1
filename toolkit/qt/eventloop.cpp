// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/eventloop.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cassert>

#include "qt/monitor.h"
#include "tk/screen.h"
#include "tk/timer.h"

namespace tk {

namespace {
EventLoop* installiert = nullptr;
}

EventLoop& EventLoop::aktuell() {
    assert(installiert && "no event loop installed");
    return *installiert;
}

void EventLoop::installieren(EventLoop* loop) { installiert = loop; }

QMargins EventLoop::rahmen(const QWidget& fenster) {
    if (fenster.windowFlags() & Qt::FramelessWindowHint) return {};
    const QWindow* w = fenster.windowHandle();
    const QMargins eigener = fenster.isVisible() && w ? w->frameMargins() : QMargins();
    const QMargins& g = groessterRahmen_;
    groessterRahmen_ = QMargins(std::max(g.left(), eigener.left()), std::max(g.top(), eigener.top()),
                                std::max(g.right(), eigener.right()), std::max(g.bottom(), eigener.bottom()));
    return eigener.isNull() ? groessterRahmen_ : eigener;
}

void EventLoop::schlag(double zeit) {
    double aussen = imSchlag_;
    imSchlag_ = zeit;
    // A handler may open a modal screen whose nested loop runs later beats;
    // the snapshot and each timer's own guard keep this pass sound.
    std::vector<Timer*> timers = Timer::alle();
    for (Timer* t : timers)
        if (t->faelligUm(zeit)) t->ticken(zeit);
    imSchlag_ = aussen;
}

namespace {
// While a modal screen or box is open inside a beat, time runs on again.
class AusserhalbDesSchlags {
public:
    explicit AusserhalbDesSchlags(double& imSchlag) : imSchlag_(imSchlag), alt_(imSchlag) { imSchlag_ = -1; }
    ~AusserhalbDesSchlags() { imSchlag_ = alt_; }

private:
    double& imSchlag_;
    double alt_;
};
}  // namespace

void EventLoop::modal(Screen& screen) {
    if (!screen.geladen()) return;  // a quit before exec would be forgotten
    AusserhalbDesSchlags frei(imSchlag_);
    QEventLoop schleife;
    schleifen_.emplace_back(&screen, &schleife);
    modalBegonnen(screen, schleife);
    schleife.exec();
    std::erase(schleifen_, std::pair{&screen, &schleife});
}

void EventLoop::modalBeendet(Screen& screen) {
    for (auto& [s, schleife] : schleifen_)
        if (s == &screen) schleife->quit();
}

Screen* EventLoop::vorderste() const {
    for (auto it = schleifen_.rbegin(); it != schleifen_.rend(); ++it)
        if (it->first->geladen()) return it->first;
    return nullptr;
}

void EventLoop::meldung(const std::string& prompt, const std::string& titel) {
    AusserhalbDesSchlags frei(imSchlag_);
    // Over the screen in front. Screens may unload while it is open; a window
    // goes only when its modal show returns, so the box stays up until OK.
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titel), QString::fromStdString(prompt),
                    QMessageBox::Ok, QApplication::activeModalWidget());
    detail::aufDemBildschirmHalten(box);
    meldungBegonnen(box);
    box.exec();
    // The keyboard goes back to the screen in front: on a bare X server nobody
    // else would hand it over, and a player without a mouse would be stuck.
    if (QWidget* vorn = QApplication::activeModalWidget(); vorn && vorn->isVisible()) vorn->activateWindow();
}

void EventLoop::beenden() {
    auto screens = Screen::alle();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) (*it)->unload();
}

void Beenden() {
    EventLoop::aktuell().beenden();
}

void Meldung(const std::string& prompt, const std::string& titel) {
    EventLoop::aktuell().meldung(prompt, titel);
}

}  // namespace tk
