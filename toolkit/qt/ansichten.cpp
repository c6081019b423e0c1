// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ansichten.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qt/fenster.h"
#include "qt/sprache.h"
#include "qt/zoom.h"
#include "qt/zugang.h"

namespace tk::detail {

// A widget whose window is not a Fenster gets a default Zoom, so callers need no check of their
// own.
Zoom Ansicht::zoom() {
    const auto* fenster = qobject_cast<const Fenster*>(widget().window());
    return fenster ? fenster->zoom() : Zoom();
}

// The font at design size, without zoom: designGroesse sets it on a painter that is already
// scaled, and a zoomed font would be enlarged twice there.
QFont Ansicht::designSchrift() {
    const auto* fenster = qobject_cast<const Fenster*>(widget().window());
    const Schrift& s = control_.design().font;
    const QFont basis = fenster ? fenster->grundschrift() : widget().font();
    return s.name.empty() ? basis : schrift(s, basis);
}

// A font drawn smaller is hinted and rounded to whole pixels: its text would
// be a little wider or narrower than the design's and break elsewhere.
QRectF Ansicht::designGroesse(QPainter& p) {
    const double z = zoom().faktor();
    const QWidget& w = widget();
    // At factor 1 the painter stays untouched, font included. Otherwise the caller must draw in
    // the returned rectangle's units: a widget 150 pixels wide at factor 1.5 gives a width of 100.
    if (z == 1) return QRectF(w.rect());
    p.scale(z, z);
    p.setFont(designSchrift());
    return QRectF(0, 0, w.width() / z, w.height() / z);
}

void Ansicht::schriftSetzen() {
    QWidget& w = widget();
    const Schrift& s = control_.design().font;
    // Without a font name of its own the control takes its parent's font as it stands, with no
    // zoom applied here; so the widget needs a parent, and the parent's font has to be set first.
    w.setFont(s.name.empty() ? w.parentWidget()->font() : zoom().schrift(schrift(s, w.font())));
}

void Ansicht::zoomen() {
    schriftSetzen();
    zeigen(Aspekt::Geometrie);
    widget().update();
}

void Ansicht::benennen() {
    const std::string& name = control_.design().accessibleName;
    widget().setAccessibleName(name.empty() ? beschriftung() : uebersetzt(name));
}

void Ansicht::zeigen(Aspekt a) {
    QWidget& w = widget();
    const Zoom z = zoom();
    auto px = [z](double twips) { return z.pixel(twips); };
    switch (a) {
        case Aspekt::Geometrie: {
            // A negative width or height becomes 0; Left and Top may be negative.
            QRect r(px(Zugang::wert(control_.Left)), px(Zugang::wert(control_.Top)),
                    std::max(0, px(Zugang::wert(control_.Width))), std::max(0, px(Zugang::wert(control_.Height))));
            if (r.size() == w.size())
                w.move(r.topLeft());
            else
                w.setGeometry(r);
            break;
        }
        case Aspekt::Sichtbar:
            w.setVisible(Zugang::wert(control_.Visible));
            break;
        case Aspekt::Text:
        case Aspekt::Bild:
            // The accessible name can come from the caption, so it is renewed along with the
            // picture.
            benennen();
            w.update();
            break;
        case Aspekt::Wahl: {
            QAccessible::State wahl;
            // In this event a set bit means that the state has changed, not that the control is
            // now checked.
            wahl.checked = true;
            QAccessibleStateChangeEvent e(&w, wahl);
            QAccessible::updateAccessibility(&e);
            break;
        }
        default:
            w.update();
    }
}

void ansichtErzeugen(Control& control, QWidget& eltern) {
    Ansichtsbauer bauer(eltern);
    Ansicht* ansicht = Zugang::ansichtBauen(control, bauer);
    // The view is attached to its control before it is first named and placed; visibility comes
    // last, so the widget appears in its final position.
    Zugang::ansichtSetzen(control, ansicht);
    ansicht->benennen();
    ansicht->zeigen(Aspekt::Geometrie);
    ansicht->widget().setVisible(Zugang::wert(control.Visible));
}

void fokusMarke(QPainter& p, const QRect& r, const QColor& flaeche) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    QColor farbe = Qt::black;
    if (!flaeche.isValid()) {
        // On a picture of many colours: black dots on a white line.
        p.setPen(Qt::white);
        p.drawRect(r);
    } else {
        // Whichever of black and white stands out more against the face.
        auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        const double hell =
            0.2126 * kanal(flaeche.redF()) + 0.7152 * kanal(flaeche.greenF()) + 0.0722 * kanal(flaeche.blueF());
        // Contrast with black against contrast with white, by relative luminance. Pure blue has
        // 0.0722: about 2.4 for black and 8.6 for white, so the dots turn white. On a tie they
        // stay black.
        if ((hell + 0.05) / 0.05 < 1.05 / (hell + 0.05)) farbe = Qt::white;
    }
    p.setPen(QPen(farbe, 1, Qt::DotLine));
    p.drawRect(r);
    p.restore();
}

}  // namespace tk::detail
