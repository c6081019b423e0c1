// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/bedienhilfen.h"

#include <QAccessible>
#include <QWidget>
#include <cstddef>
#include <utility>
#include <vector>

#include "qt/ansichten.h"
#include "qt/eventloop.h"
#include "qt/fenster.h"
#include "qt/pruefhaken.h"
#include "qt/zugang.h"
#include "tk/screen.h"

namespace tk::detail {

namespace {

// What a window is told: a notification for each text, shown as it is made. A
// screen reader speaks a notification as it shows (Orca does, on AT-SPI), and
// one in a status bar without saying its role. It reads the text when it comes
// to the event, which may be after the next one: so a notification keeps its
// text, and the last few stay, hidden, for a reader that lags behind. The bar
// has no size and takes no input.
class Ansage : public QWidget {
public:
    using QWidget::QWidget;
};

class Ansageleiste : public QWidget {
public:
    explicit Ansageleiste(QWidget& fenster) : QWidget(&fenster) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        show();
    }
    void sagen(const QString& text) {
        if (!ansagen_.empty()) ansagen_.back()->hide();
        if (ansagen_.size() == Behalten) {
            delete ansagen_.front();
            ansagen_.erase(ansagen_.begin());
        }
        auto* ansage = new Ansage(this);
        ansage->setGeometry(0, 0, 0, 0);
        ansage->setAccessibleName(text);
        ansage->show();
        ansagen_.push_back(ansage);
    }

private:
    static constexpr std::size_t Behalten = 4;
    std::vector<Ansage*> ansagen_;
};

std::function<void(QWidget&)>& ansagebeobachter() {
    static std::function<void(QWidget&)> beobachter;
    return beobachter;
}

Ansageleiste& ansageleiste(QWidget& fenster) {
    for (QObject* kind : fenster.children())
        if (auto* leiste = dynamic_cast<Ansageleiste*>(kind)) return *leiste;
    return *new Ansageleiste(fenster);
}

QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
    if (QAccessibleInterface* gemalt = gemaltFuerBildschirmleser(objekt)) return gemalt;
    if (auto* fenster = qobject_cast<Fenster*>(objekt))
        return new GeordnetZugaenglich(fenster, QAccessible::Window,
                                       [fenster] { return Zugang::lesefolge(fenster->seite()); });
    if (auto* leiste = dynamic_cast<Ansageleiste*>(objekt)) return new QAccessibleWidget(leiste, QAccessible::StatusBar);
    if (auto* ansage = dynamic_cast<Ansage*>(objekt)) return new QAccessibleWidget(ansage, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void bedienhilfenEinrichten() { QAccessible::installFactory(fabrik); }

GeordnetZugaenglich::GeordnetZugaenglich(QWidget* w, QAccessible::Role rolle,
                                         std::function<std::vector<const Control*>()> folge)
    : QAccessibleWidget(w, rolle), folge_(std::move(folge)) {}

QWidgetList GeordnetZugaenglich::kinder() const {
    QWidgetList alle;
    for (QObject* o : widget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) alle.append(w);
    QWidgetList geordnet;
    for (const Control* c : folge_())
        if (QWidget* w = Zugang::widget(*c); w && alle.contains(w)) geordnet.append(w);
    for (QWidget* w : alle)
        if (!geordnet.contains(w)) geordnet.append(w);
    return geordnet;
}

int GeordnetZugaenglich::childCount() const { return static_cast<int>(kinder().size()); }

QAccessibleInterface* GeordnetZugaenglich::child(int index) const {
    const QWidgetList k = kinder();
    return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k.at(index)) : nullptr;
}

int GeordnetZugaenglich::indexOfChild(const QAccessibleInterface* kind) const {
    return kind ? static_cast<int>(kinder().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
}

}  // namespace tk::detail

namespace tk {

// Qt tells the platform only while a screen reader listens, and a notice
// now and then costs nothing, so it is put there whether one listens or not.
void Ansage(const std::string& text) {
    Screen* vorne = EventLoop::aktuell().vorderste();
    detail::Fenster* fenster = vorne ? detail::Zugang::fenster(*vorne) : nullptr;
    if (!fenster) return;
    detail::ansageleiste(*fenster).sagen(QString::fromStdString(text));
    if (detail::ansagebeobachter()) detail::ansagebeobachter()(*fenster);
}

void setzeAnsagebeobachter(std::function<void(QWidget&)> beobachter) {
    detail::ansagebeobachter() = std::move(beobachter);
}

}  // namespace tk
