// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each control's view: the Qt widget that shows it while its screen is loaded.
#include "../innen.h"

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

protected:
    explicit Ansicht(Control& control) : control_(control) {}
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

// Plain painted controls: labels, images, shapes, lines and picture boxes.
class Gemalt : public QWidget, public Ansicht {
    Q_OBJECT
public:
    Gemalt(Control& control, QWidget& eltern);
    QWidget& widget() override { return *this; }

protected:
    virtual void malen(QPainter& p) = 0;
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class Beschriftung : public Gemalt {
    Q_OBJECT
public:
    Beschriftung(Label& label, QWidget& eltern);

private:
    void malen(QPainter& p) override;
    Label& label_;
};

// An image control's view. It keeps its picture drawn for its present size
// and pixel ratio as long as it lives (while its screen is loaded), and draws
// it again when the picture, the size or the ratio changes (another screen).
class Bildflaeche : public Gemalt {
    Q_OBJECT
public:
    Bildflaeche(Image& image, QWidget& eltern) : Gemalt(image, eltern), image_(image) {}

private:
    void malen(QPainter& p) override;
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
