// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testtreiber/testtreiber.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <optional>

// Qt's own entries for input from the window system, as QtTest uses them: the
// events take the way the platform's do, through modal blocking, double click
// detection and focus on a press.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

#include "qt/eventloop.h"
#include "qt/zugang.h"

namespace tk {

using detail::Zugang;

namespace {

// The text a key press carries on X11, without Shift: Tab types into a box that lets it.
QString tastenText(int keyCode) {
    switch (keyCode) {
        case 8: return "\b";
        case 9: return "\t";
        case Taste::Enter: return "\r";
        case Taste::Escape: return "\x1b";
        case Taste::Leertaste: return " ";
        case 46: return "\x7f";  // Delete
    }
    if (keyCode >= '0' && keyCode <= '9') return QString(QChar(keyCode));
    if (keyCode >= 'A' && keyCode <= 'Z') return QString(QChar(keyCode)).toLower();
    return {};
}

// To the screen's window, as the keyboard delivers it; nothing while another window is in front.
bool tastenEreignis(const Screen& screen, QEvent::Type art, int keyCode, bool mitAlt = false) {
    if (!vorne(screen)) return false;
    QWindow* fenster = Zugang::fenster(screen)->windowHandle();
    qt_handleKeyEvent(fenster, art, detail::qtTaste(keyCode), mitAlt ? Qt::AltModifier : Qt::NoModifier,
                      mitAlt ? QString() : tastenText(keyCode), false, 1);
    return true;
}

constexpr int Doppelklickabstand = 150;  // ms: the second click of a player's double click
constexpr int Klickdauer = 60;           // ms from press to release
int mauszeit = 0;                        // the window system's time of the last click

// The centre of the control on the screen, where the player can click it.
std::optional<QPointF> klickpunkt(Control& control) {
    QWidget* widget = Zugang::widget(control);
    if (!vorne(Zugang::screen(control)) || !widget || !widget->isVisible() || !widget->isEnabled()) return {};
    // The control at its centre must be this one.
    QWidget* fenster = Zugang::fenster(Zugang::screen(control));
    QPoint punkt = widget->mapTo(fenster, widget->rect().center());
    QWidget* ziel = fenster->childAt(punkt);
    if (ziel != widget && !widget->isAncestorOf(ziel)) return {};
    // Nobody clicks what lies off the screen.
    const QPoint global = fenster->mapToGlobal(punkt);
    if (!EventLoop::aktuell().arbeitsflaeche(*fenster).contains(global)) return {};
    return QPointF(global);
}

// A press and a release at `global`, `abstand` ms after the last click, to the
// window in front if it lies there (all screens are modal: any other window is blocked).
void klickBei(QPointF global, int abstand) {
    mauszeit += abstand;
    QWidget* vorn = QApplication::activeModalWidget();
    if (!vorn || !vorn->isVisible() || !vorn->geometry().contains(global.toPoint())) return;
    QPointer<QWindow> fenster = vorn->windowHandle();
    QPointF lokal = vorn->mapFromGlobal(global);
    qt_handleMouseEvent(fenster, lokal, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, mauszeit);
    // The release goes where the press went, as the pointer is grabbed between them.
    if (fenster)
        qt_handleMouseEvent(fenster, lokal, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, mauszeit + Klickdauer);
}

}  // namespace

bool klick(Control& control, bool gleichDanach) {
    std::optional<QPointF> punkt = klickpunkt(control);
    if (!punkt) return false;
    klickBei(*punkt, gleichDanach ? Doppelklickabstand : 10 * Doppelklickabstand);
    return true;
}

bool doppelklick(Control& control) {
    std::optional<QPointF> punkt = klickpunkt(control);
    if (!punkt) return false;
    klickBei(*punkt, 10 * Doppelklickabstand);
    klickBei(*punkt, Doppelklickabstand);
    return true;
}

void tippen(TextBox& box, const std::string& zeichen) {
    QWidget* widget = Zugang::widget(box);
    if (!vorne(Zugang::screen(box)) || !widget || !widget->isVisible()) return;
    widget->setFocus();
    QPointer<QWidget> w = widget;
    for (QChar c : QString::fromStdString(zeichen)) {
        if (!w) return;
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}

void taste(Screen& screen, int keyCode, bool mitAlt) {
    if (tastenEreignis(screen, QEvent::KeyPress, keyCode, mitAlt))
        tastenEreignis(screen, QEvent::KeyRelease, keyCode, mitAlt);
}

void halten(Screen& screen, int keyCode, int wiederholungen) {
    if (!tastenEreignis(screen, QEvent::KeyPress, keyCode)) return;
    for (int i = 0; i < wiederholungen; ++i)
        if (!tastenEreignis(screen, QEvent::KeyPress, keyCode)) return;
    tastenEreignis(screen, QEvent::KeyRelease, keyCode);
}

void tasteRunter(Screen& screen, int keyCode) { tastenEreignis(screen, QEvent::KeyPress, keyCode); }
void tasteLoslassen(Screen& screen, int keyCode) { tastenEreignis(screen, QEvent::KeyRelease, keyCode); }

void schliessen(Screen& screen) {
    if (QWidget* fenster = Zugang::fenster(screen)) fenster->close();
}

bool vorne(const Screen& screen) { return Zugang::vorne(screen); }

Farbe pixel(const Screen& screen, int x, int y) {
    QWidget* fenster = Zugang::fenster(screen);
    if (!fenster) return 0;
    QImage bild = fenster->grab(QRect(x, y, 1, 1)).toImage();
    return bild.pixel(0, 0) & 0xFFFFFFu;
}

Control* fokus(const Screen& screen) {
    QWidget* fenster = Zugang::fenster(screen);
    if (!fenster) return nullptr;
    for (Control* c : Zugang::controls(screen))
        if (Zugang::widget(*c) && Zugang::widget(*c) == fenster->focusWidget()) return c;
    return nullptr;
}

bool hatFokus(const Control& control) {
    QWidget* widget = Zugang::widget(control);
    return widget && widget == widget->window()->focusWidget();
}

}  // namespace tk
