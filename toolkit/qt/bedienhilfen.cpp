// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/bedienhilfen.h"

#include <QAccessibleWidget>

#include "qt/ansichten.h"
#include "qt/fenster.h"

namespace tk::detail {

namespace {

class GemaltZugaenglich : public QAccessibleWidget {
public:
    explicit GemaltZugaenglich(Gemalt* gemalt) : QAccessibleWidget(gemalt, gemalt->rolle()), gemalt_(gemalt) {}

    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        if (gemalt_->klickbar()) namen.prepend(pressAction());
        return namen;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && gemalt_->klickbar())
            gemalt_->klicken();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Gemalt* gemalt_;
};

QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
    if (auto* gemalt = qobject_cast<Gemalt*>(objekt)) return new GemaltZugaenglich(gemalt);
    if (auto* fenster = qobject_cast<Fenster*>(objekt)) return new QAccessibleWidget(fenster, QAccessible::Window);
    return nullptr;
}

}  // namespace

void bedienhilfenEinrichten() { QAccessible::installFactory(fabrik); }

}  // namespace tk::detail
