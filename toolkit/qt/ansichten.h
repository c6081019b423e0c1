// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each control's view: the Qt widget that shows it while its screen is loaded.
// The views themselves are private to their sources: gemalt.cpp (labels,
// images, shapes, lines, picture boxes), knopf.cpp (buttons, check boxes), textfelder.cpp.
#include "../innen.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "qt/zoom.h"
#include "tk/control.h"

class QAccessibleInterface;
class QObject;
class QPainter;
class QWidget;

namespace tk::detail {

// What the Qt side keeps of a loaded control: the widget that shows it. The
// widget is a child of the screen's window, which owns it.
class Ansicht {
public:
    virtual ~Ansicht() = default;
    virtual QWidget& widget() = 0;
    // Brings the widget up to date after the control's `aspekt` changed.
    virtual void zeigen(Aspekt aspekt);
    // Brings it up to date after its window's zoom changed.
    void zoomen();
    // Gives the widget the name a screen reader says: the design's, else what it shows.
    void benennen();

protected:
    explicit Ansicht(Control& control) : control_(control) {}
    // What the control shows in words: a caption, a picture's title.
    virtual QString beschriftung() const { return {}; }
    Zoom zoom();  // its window's
    QFont designSchrift();  // the design's font at a zoom of 1
    // Lays text out at the design size and draws it at the zoom, so that it
    // breaks into lines as in the design; gives the area to lay it out in.
    QRectF designGroesse(QPainter& p);
    // The design's font at the zoom, else the window's, which every widget takes from its parent.
    virtual void schriftSetzen();
    Control& control_;
};

// Makes each kind of control's view in a parent widget.
class Ansichtsbauer {
public:
    explicit Ansichtsbauer(QWidget& eltern) : eltern_(eltern) {}
    Ansicht* bauen(Label&);
    Ansicht* bauen(Button&);
    Ansicht* bauen(CheckBox&);
    Ansicht* bauen(TextBox&);
    Ansicht* bauen(Image&);
    Ansicht* bauen(Shape&);
    Ansicht* bauen(Line&);
    Ansicht* bauen(PictureBox&);

private:
    QWidget& eltern_;
};

// Gives the control its view in `eltern`, placed and shown as the control says.
void ansichtErzeugen(Control& control, QWidget& eltern);

// The dotted mark of the control that has the keyboard, in black or, on a dark
// face, in white, so that it shows on every colour of the design; on a picture
// (no face) black dots on a white line.
void fokusMarke(QPainter& p, const QRect& r, const QColor& flaeche = {});

// What a screen reader learns of a painted control (gemalt.cpp); none for another object.
QAccessibleInterface* gemaltFuerBildschirmleser(QObject* objekt);

}  // namespace tk::detail
