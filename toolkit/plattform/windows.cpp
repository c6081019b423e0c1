// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's part on Windows: Qt's own flags do the rest.
#include <windows.h>

#include <QWidget>

#include "plattform/fensterverwaltung.h"

namespace tk::detail {

void maximiertZeigen(QWidget& fenster) {
    if ((fenster.windowFlags() & Qt::WindowType_Mask) != Qt::Tool) return;
    ShowWindow(reinterpret_cast<HWND>(fenster.winId()), SW_SHOWMAXIMIZED);
}

bool desktopMaximiert(QWidget&) { return true; }
void ausDerTaskleiste(QWidget&) {}
void ohneKnoepfe(QWidget&) {}
void besitzerNennen(QWidget&) {}
void tastenWiederholenOhneLoslassen() {}

}  // namespace tk::detail
