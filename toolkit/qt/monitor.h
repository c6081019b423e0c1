// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which monitor a window lies on, and a box kept on one as a screen is.
#include "../innen.h"

class QPoint;
class QRect;
class QScreen;
class QSize;
class QWidget;
class QWindow;

namespace tk::detail {

// The monitor the window lies on (`monitorDerLage`, on X11): the one Qt has
// it on, but for the moment Qt's xcb backend has it on another while a manager
// frames or maximizes it.
QScreen* bildschirmDerLage(const QWindow& fenster);

// Whether what Qt says of a shown window (place, size, frame, scale) is the
// desktop's: Qt has it on the monitor it lies on, where the server shows it.
// Always so before the show, and where the server cannot be asked.
bool aufSeinemBildschirm(const QWidget& fenster);

// Qt has moved a window to the monitor it lies on without telling the widget,
// which keeps its place and size as the last monitor's scale turned them: it
// takes its native window's place again, at `groesse` in logical pixels.
void lageUebernehmen(QWidget& fenster, const QSize& groesse);

// Where the desktop has a shown window's frame now. The widget learns of its
// frame only at its next move, and has none for a while after a change of
// monitor: put by it, its client went where its frame should.
QRect rahmenJetzt(const QWidget& fenster);
// Puts the frame's top left corner of a window at `ecke`.
void rahmenNach(QWidget& fenster, const QPoint& ecke);

// A box over a screen follows its monitor once shown: where that goes away,
// the box is moved into the work area of the screen it belongs to, as little
// as needed.
void aufDemBildschirmHalten(QWidget& box);

}  // namespace tk::detail
