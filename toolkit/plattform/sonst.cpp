// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Other desktops (macOS and the like): Qt's own flags do all there is.
#include "plattform/fensterverwaltung.h"

namespace tk::detail {

bool desktopMaximiert(QWidget&) { return true; }
void ausDerTaskleiste(QWidget&) {}
void inDerTaskleiste(QWidget&) {}
void ohneKnoepfe(QWidget&) {}
void besitzerNennen(QWidget&) {}
void maximiertZeigen(QWidget&) {}
std::optional<Serverlage> lageBeimServer(const QWindow&) { return std::nullopt; }
void tastenWiederholenOhneLoslassen() {}
void zeigerNichtFesthalten() {}

}  // namespace tk::detail
