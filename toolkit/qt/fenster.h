// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screen's window, and what every widget of the toolkit shares: colours,
// fonts and key codes.
#include "../innen.h"

#include <QFont>
#include <QMargins>
#include <QSizeF>
#include <QWidget>

#include "qt/zoom.h"
#include "tk/design.h"

namespace tk {
class Screen;
}  // namespace tk

namespace tk::detail {

QColor farbe(Farbe f);
// The design's colour, or `standard` where the design leaves it to the platform.
QColor farbe(Farbe f, const QColor& standard);
QFont schrift(const Schrift& s, const QFont& basis);
int klassischerCode(int qtKey);
int qtTaste(int klassischerCode);

// The window of a screen.
class Fenster : public QWidget {
    Q_OBJECT
public:
    Fenster(Screen& screen, Qt::WindowFlags flags);
    const Screen& seite() const { return screen_; }
    // A key on its way to one of the screen's controls, for a screen with key preview.
    void vorschau(int keyCode);
    // Covered by other screens, it paints nothing and lets go of its picture;
    // uncovered, it is painted at once (see verdeckung.h).
    void verdecken(bool verdeckt);
    bool verdeckt() const { return verdeckt_; }
    // The zoom that fits the design into the space the window has (zoom.h).
    Zoom zoom() const { return zoom_; }
    const QFont& grundschrift() const { return grundschrift_; }
    // Takes the zoom and place that fit now (`einpassung`).
    void einpassen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void zoomSetzen(Zoom zoom);
    Fensterlage lage() const;
    QRectF feste() const;  // what the fixed controls span, in twips
    void bildschirmFolgen();
    void bildschirmGewechselt();
    void rahmenPruefen();  // einpassen() again where the desktop's frame has changed, or one is left

    Screen& screen_;
    bool verdeckt_ = false;
    Zoom zoom_;
    QFont grundschrift_;  // the design's font at a zoom of 1
    bool passeEin_ = false;
    bool nachholen_ = false;    // a fit left until what Qt says of the window holds again
    bool bildschirmNeu_ = false;  // on another monitor since the last fit
    QMargins rahmenBeimEinpassen_;  // the frame the last fit saw
    QSize groesseBeimEinpassen_;     // and the client size it left
    bool folgt_ = false;
    QMetaObject::Connection arbeitsflaecheFolgen_;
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
