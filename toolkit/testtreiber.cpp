// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/testtreiber.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "toolkit/zugang.h"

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
    // The code is that of the capital, the text the small letter: 65 gives "a".
    if (keyCode >= 'A' && keyCode <= 'Z') return QString(QChar(keyCode)).toLower();
    return {};
}

// To the focused control, as the keyboard delivers it; nothing while another window is in front.
bool tastenEreignis(const Screen& screen, QEvent::Type art, int keyCode, bool wiederholt) {
    if (!vorne(screen)) return false;
    QWidget* fenster = Zugang::fenster(screen);
    // Without a focused widget the window itself gets the key.
    QPointer<QWidget> ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QString text = tastenText(keyCode);
    QKeyEvent ereignis(art, detail::qtTaste(keyCode), Qt::NoModifier, text, wiederholt);
    QApplication::sendEvent(ziel, &ereignis);
    // True means delivered, not that the control made use of the key.
    return true;
}

}  // namespace

bool klick(Control& control) {
    QWidget* widget = Zugang::widget(control);
    if (!vorne(Zugang::screen(control)) || !widget || !widget->isVisible() || !widget->isEnabled()) return false;
    // The control at its centre must be this one.
    QWidget* fenster = Zugang::fenster(Zugang::screen(control));
    QPoint punkt = widget->mapTo(fenster, widget->rect().center());
    QWidget* ziel = fenster->childAt(punkt);
    // A child inside the control counts as the control. With nothing at that point ziel is null
    // and this returns too, so it is valid below.
    if (ziel != widget && !widget->isAncestorOf(ziel)) return false;
    // The event goes straight to ziel, so it needs the point in that widget's own coordinates.
    QPointF lokal = ziel->mapFrom(fenster, punkt);
    QPointF global = fenster->mapToGlobal(QPointF(punkt));
    QMouseEvent druck(QEvent::MouseButtonPress, lokal, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, lokal, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Qt gives focus on a press only for events from the window system; do as it does.
    if (ziel->focusPolicy() & Qt::ClickFocus) ziel->setFocus(Qt::MouseFocusReason);
    // The press may run a handler that deletes the widget; then the release is dropped, and the
    // click still counts as done.
    QPointer<QWidget> w = ziel;
    QApplication::sendEvent(w, &druck);
    if (w) QApplication::sendEvent(w, &los);
    return true;
}

void tippen(TextBox& box, const std::string& zeichen) {
    QWidget* widget = Zugang::widget(box);
    if (!vorne(Zugang::screen(box)) || !widget || !widget->isVisible()) return;
    widget->setFocus();
    QPointer<QWidget> w = widget;
    for (QChar c : QString::fromStdString(zeichen)) {
        if (!w) return;
        // The text alone carries the character: the key code is 0 and no release follows.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}

void taste(Screen& screen, int keyCode) {
    // The front is asked again for the release: if the press brought up another screen, none is
    // sent.
    if (tastenEreignis(screen, QEvent::KeyPress, keyCode, false))
        tastenEreignis(screen, QEvent::KeyRelease, keyCode, false);
}

void halten(Screen& screen, int keyCode, int wiederholungen) {
    if (!tastenEreignis(screen, QEvent::KeyPress, keyCode, false)) return;
    // Each repeat is a release and a press, both marked as automatic. With 2 repeats the control
    // gets 3 presses and 3 releases; only the first press and last release are unmarked.
    for (int i = 0; i < wiederholungen; ++i)
        if (!tastenEreignis(screen, QEvent::KeyRelease, keyCode, true) ||
            !tastenEreignis(screen, QEvent::KeyPress, keyCode, true))
            return;
    tastenEreignis(screen, QEvent::KeyRelease, keyCode, false);
}

void schliessen(Screen& screen) {
    // close() sends a close event first, so the window's own handling of it runs.
    if (QWidget* fenster = Zugang::fenster(screen)) fenster->close();
}

bool vorne(const Screen& screen) { return Zugang::vorne(screen); }

Farbe pixel(const Screen& screen, int x, int y) {
    QWidget* fenster = Zugang::fenster(screen);
    if (!fenster) return 0;
    // grab draws the widget afresh into a pixmap, so the result does not hang on what was last
    // painted on the screen.
    QImage bild = fenster->grab(QRect(x, y, 1, 1)).toImage();
    // Drops the alpha byte: 0xFF112233 gives 0x112233.
    return bild.pixel(0, 0) & 0xFFFFFFu;
}

Control* fokus(const Screen& screen) {
    QWidget* fenster = Zugang::fenster(screen);
    if (!fenster) return nullptr;
    // Controls without a widget are passed over, or they would match a window where nothing has
    // the focus.
    for (Control* c : Zugang::controls(screen))
        if (Zugang::widget(*c) && Zugang::widget(*c) == fenster->focusWidget()) return c;
    return nullptr;
}

bool hatFokus(const Control& control) {
    QWidget* widget = Zugang::widget(control);
    // Asks for the focus within its own window, whether or not that window is in front.
    return widget && widget == widget->window()->focusWidget();
}

}  // namespace tk
