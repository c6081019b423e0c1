// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop does with the game's windows where Qt has no word for it.
// One source per platform, chosen by the build: x11.cpp (Linux and other X11
// systems), windows.cpp, sonst.cpp; fensterverwaltung.cpp holds what all share.
#include "../innen.h"

#include <QRect>
#include <optional>

class QWidget;
class QWindow;

namespace tk::detail {

// Whether the desktop maximizes a window itself: any Wayland compositor or other
// platform, and on X11 a running window manager that knows the maximized state;
// a bare X server does not.
bool desktopMaximiert(QWidget& fenster);

// Keeps a window that has not been shown yet out of the task bar (on X11; other
// platforms go by the tool window flag).
void ausDerTaskleiste(QWidget& fenster);

// Keeps a window that has not been shown yet in the task bar once it has an
// owner: on Windows an owned window has no button there of its own.
void inDerTaskleiste(QWidget& fenster);

// A window with a border but no control box: most window managers (openbox among
// them) keep a close button on every title bar, so it gets a plain border (on X11).
void ohneKnoepfe(QWidget& fenster);

// Makes a window that has not been shown yet transient for its owner. On X11
// Qt names the owner only for dialogs and tool windows; `besitzerNennen`
// names it for the others once they are shown.
void gehoertZu(QWidget& fenster, QWidget& besitzer);
void besitzerNennen(QWidget& fenster);

// Shows a window that Qt has just shown maximized as maximized on Windows too:
// Qt shows a tool window (one kept out of the task bar) there without activating
// it, which drops the maximized state, and the window then lies behind the others.
void maximiertZeigen(QWidget& fenster);

// What the window system says of a window now, where it can be asked (on
// X11, the server): whether it shows the window (a manager maps a window once
// it has framed it), and where its client area lies, in device pixels.
struct Serverlage {
    bool gezeigt = false;
    QRect lage{};
};
std::optional<Serverlage> lageBeimServer(const QWindow& fenster);

// A held key repeats as presses without releases between them, as on Windows
// (on X11; elsewhere that is how keys repeat anyway).
void tastenWiederholenOhneLoslassen();

// Leaves the pointer to the window manager whenever a window of the game comes to
// the front (under Wine; elsewhere nothing holds it). Wine grabs the pointer for a
// window that fills the screen, the field, and keeps the grab while a window of the
// same program is in front of it, so a click on that window's title bar or close
// box goes to the field instead of the manager.
void zeigerNichtFesthalten();

}  // namespace tk::detail
