// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt widgets behind the controls and screens. Only toolkit sources include this.
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "toolkit/bild.h"
#include "toolkit/design.h"

namespace tk {
class Screen;
class Control;
class Label;
class Image;
class TextBox;
}  // namespace tk

namespace tk::detail {

QColor farbe(Farbe f);
QFont schrift(const Schrift& s, const QFont& basis);
int klassischerCode(int qtKey);
int qtTaste(int klassischerCode);

// The window of a screen.
class Fenster : public QWidget {
    Q_OBJECT
public:
    Fenster(Screen& screen, Qt::WindowFlags flags);
    // A key on its way to one of the screen's controls, for a screen with key preview.
    void vorschau(int keyCode);
    // Covered by other screens, it paints nothing and lets go of its picture;
    // uncovered, it is painted at once (see verdeckung.h).
    void verdecken(bool verdeckt);
    bool verdeckt() const { return verdeckt_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    Screen& screen_;
    bool verdeckt_ = false;
};

// Plain painted controls: labels, images, shapes, lines and picture boxes.
class Gemalt : public QWidget {
    Q_OBJECT
public:
    Gemalt(Control& control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Control& control_;
};

// An image control's widget. It keeps its picture drawn for its present size
// and pixel ratio as long as it lives (while its screen is loaded), and draws
// it again when the picture, the size or the ratio changes (another screen).
class Bildflaeche : public Gemalt {
    Q_OBJECT
public:
    using Gemalt::Gemalt;
    const QImage& gemalt(const Bild& bild, qreal pixelverhaeltnis);

private:
    QImage bild_;
    std::string name_;
};

// A classic button: its face flat in its design colour inside a raised border,
// sunken while pressed, a dotted focus mark while it has the keyboard.
class Knopf : public QPushButton {
    Q_OBJECT
public:
    Knopf(Control& control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// One-line text box; the length limit binds typing and pasting only.
class Zeile : public QLineEdit {
    Q_OBJECT
public:
    Zeile(TextBox& box, const std::string& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int platz() const;  // characters that may still be typed
    TextBox& box_;
};

class Mehrzeilig : public QPlainTextEdit {
    Q_OBJECT
public:
    Mehrzeilig(TextBox& box, const std::string& text, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TextBox& box_;
};

// Key preview: a screen that asks for it sees every key press before its controls.
class Tastenvorschau : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;
};

}  // namespace tk::detail
