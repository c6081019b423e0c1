// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plattform/fensterverwaltung.h"

#include <QWidget>
#include <QWindow>

namespace tk::detail {

void gehoertZu(QWidget& fenster, QWidget& besitzer) {
    if (!besitzer.windowHandle()) return;  // an owner not shown yet has no native window to name
    fenster.winId();
    fenster.windowHandle()->setTransientParent(besitzer.windowHandle());
}

}  // namespace tk::detail
