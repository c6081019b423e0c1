// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each control's view: the Qt widget that shows it while its screen is loaded.
#include "../innen.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "tk/control.h"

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
    double zoom();  // its window's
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
// face, in white, so that it shows on every colour of the design.
void fokusMarke(QPainter& p, const QRect& r, const QColor& flaeche);

// Plain painted controls: labels, images, shapes, lines and picture boxes. One
// that can be clicked is a stop of the keyboard too: Space and Enter click it,
// the arrow keys go on to a clickable neighbour (the monsters of the choice).
class Gemalt : public QWidget, public Ansicht {
    Q_OBJECT
public:
    Gemalt(Control& control, QWidget& eltern);
    QWidget& widget() override { return *this; }
    bool klickbar() const { return static_cast<bool>(control_.onClick); }
    // What it is to a screen reader (bedienhilfen.h).
    virtual QAccessible::Role rolle() const { return QAccessible::Graphic; }
    void klicken();

protected:
    virtual void malen(QPainter& p) = 0;
    // What lies under the focus mark.
    virtual QColor flaeche() const;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void nachbarFokussieren(bool vor);
    bool leertaste_ = false;  // Space went down here
};

class Beschriftung : public Gemalt {
    Q_OBJECT
public:
    Beschriftung(Label& label, QWidget& eltern);
    QAccessible::Role rolle() const override { return klickbar() ? QAccessible::Button : QAccessible::StaticText; }

private:
    void malen(QPainter& p) override;
    QColor flaeche() const override;
    QString beschriftung() const override;
    Label& label_;
};

// An image control's view. It keeps its picture drawn for its present size
// and pixel ratio as long as it lives (while its screen is loaded), and draws
// it again when the picture, the size or the ratio changes (another screen).
class Bildflaeche : public Gemalt {
    Q_OBJECT
public:
    Bildflaeche(Image& image, QWidget& eltern) : Gemalt(image, eltern), image_(image) {}
    QAccessible::Role rolle() const override { return klickbar() ? QAccessible::Button : QAccessible::Graphic; }

private:
    void malen(QPainter& p) override;
    QString beschriftung() const override;
    Image& image_;
    QImage bild_;
    std::string name_;
};

class Figur : public Gemalt {
    Q_OBJECT
public:
    Figur(Shape& shape, QWidget& eltern) : Gemalt(shape, eltern) {}

private:
    void malen(QPainter& p) override;
};

// One pixel wider and higher than the line's box, so that a flat line shows.
class Strich : public Gemalt {
    Q_OBJECT
public:
    Strich(Line& line, QWidget& eltern) : Gemalt(line, eltern) {}
    void zeigen(Aspekt aspekt) override;
    QAccessible::Role rolle() const override { return QAccessible::Separator; }

private:
    void malen(QPainter& p) override;
};

class Kasten : public Gemalt {
    Q_OBJECT
public:
    Kasten(PictureBox& box, QWidget& eltern);

private:
    void malen(QPainter& p) override;
};

// A classic button: its face flat in its design colour inside a raised border,
// sunken while pressed, a dotted focus mark while it has the keyboard.
class Knopf : public QPushButton, public Ansicht {
    Q_OBJECT
public:
    Knopf(Button& button, QWidget& eltern);
    QWidget& widget() override { return *this; }
    void zeigen(Aspekt aspekt) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString beschriftung() const override;
    Button& button_;
};

// One-line text box; the length limit binds typing and pasting only.
class Zeile : public QLineEdit, public Ansicht {
    Q_OBJECT
public:
    Zeile(TextBox& box, QWidget& eltern);
    QWidget& widget() override { return *this; }
    void zeigen(Aspekt aspekt) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int platz() const;  // characters that may still be typed
    TextBox& box_;
};

class Mehrzeilig : public QPlainTextEdit, public Ansicht {
    Q_OBJECT
public:
    Mehrzeilig(TextBox& box, QWidget& eltern);
    QWidget& widget() override { return *this; }
    void zeigen(Aspekt aspekt) override;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void schriftSetzen() override;

private:
    TextBox& box_;
    const qreal rand_;  // the document's margin at a zoom of 1
};

}  // namespace tk::detail
