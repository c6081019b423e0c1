// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/bedienhilfen.h"

#include <QAccessibleWidget>

#include "qt/ansichten.h"
#include "qt/fenster.h"

namespace tk::detail {

namespace {
// Painted controls are asked for first, then windows. Null for any other object leaves it to Qt,
// which goes on to its other factories and its own widgets' interfaces.
QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
    if (QAccessibleInterface* gemalt = gemaltFuerBildschirmleser(objekt)) return gemalt;
    if (auto* fenster = qobject_cast<Fenster*>(objekt)) return new QAccessibleWidget(fenster, QAccessible::Window);
    return nullptr;
}
}  // namespace

void bedienhilfenEinrichten() { QAccessible::installFactory(fabrik); }

}  // namespace tk::detail
