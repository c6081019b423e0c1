// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/control.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "toolkit/screen.h"
#include "toolkit/pruefhaken.h"
#include "toolkit/widgets.h"
#include "toolkit/zugang.h"

namespace tk {

namespace {
// Keeps each control's state as plain values, with positions in twips, and mirrors them in a Qt
// widget that exists for only part of the control's life. An assignment to a property reaches
// geaendert, which calls the virtual zeigen while there is a widget; zeigen moves, shows or
// repaints it, and malen draws from the control's values and design. zuruecksetzen restores the
// design's values, and erzeugen builds a widget from whatever the properties then hold. Access to
// a control of an unloaded screen is reported through melder, which the whole program shares.
Verletzungsmelder melder = nullptr;

// Converts at 15 twips to the pixel and rounds to the nearest: 100 twips are 6.67 pixels and give
// 7.
int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Derives the bounding box from the end points, which may come in either order: x1 = 300 and x2 =
// 120 give left 120 and width 180. The end points stay as they were, since malen needs them for
// the line's slant.
Design linienRahmen(Design d) {
    d.left = std::min(d.x1, d.x2);
    d.top = std::min(d.y1, d.y2);
    d.width = std::fabs(d.x2 - d.x1);
    d.height = std::fabs(d.y2 - d.y1);
    return d;
}

// The design's font, else the window's, which every widget takes from its parent.
QFont schriftVon(const Design& d, const QWidget* parent) { return detail::schrift(d.font, parent->font()); }
}  // namespace

void setzeVerletzungsmelder(Verletzungsmelder m) { melder = m; }

// With neither a reporter nor a debug build this returns, and the access that was reported goes
// ahead.
void meldeVerletzung(const std::string& was) {
    if (melder) {
        melder(was);
        return;
    }
#ifndef NDEBUG
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), was.c_str());
    std::abort();
#endif
}

// --- Control ---------------------------------------------------------------

Control::Control(Screen* screen, const Design& d)
    : Left(*this, Aspekt::Geometrie, d.left),
      Top(*this, Aspekt::Geometrie, d.top),
      Width(*this, Aspekt::Geometrie, d.width),
      Height(*this, Aspekt::Geometrie, d.height),
      Visible(*this, Aspekt::Sichtbar, d.visible),
      Tag(*this, Aspekt::Text, d.tag),
      screen_(*screen),
      design_(d) {
    screen->registriere(this);
}

// Delegating to the screen's constructor registers a child with the screen as well as with its
// box.
Control::Control(PictureBox* box, const Design& d) : Control(&box->screen(), d) {
    box_ = box;
    box->aufnehmen(this);
}

Control::~Control() = default;

void Control::zugriffPruefen() const {
    if (!screen_.geladen()) meldeVerletzung("control of an unloaded screen touched");
}

// Before erzeugen has run there is no widget to update; the new value is just kept, and erzeugen
// reads it later.
void Control::geaendert(Aspekt a) {
    if (widget_) zeigen(a);
}

void Control::zuruecksetzen() {
    setze(Left, design_.left);
    setze(Top, design_.top);
    setze(Width, design_.width);
    setze(Height, design_.height);
    setze(Visible, design_.visible);
    setze(Tag, design_.tag);
}

// widget_ has to be set before zeigen, which works on it. The call is virtual, so a Line adds its
// extra pixels here too.
void Control::erzeugen(QWidget* parent) {
    widget_ = neuesWidget(parent);
    zeigen(Aspekt::Geometrie);
    widget_->setVisible(wert(Visible));
}

void Control::zeigen(Aspekt a) {
    switch (a) {
        case Aspekt::Geometrie: {
            // Negative sizes become 0, as QWidget cannot have them.
            QRect r(px(wert(Left)), px(wert(Top)), std::max(0, px(wert(Width))),
                    std::max(0, px(wert(Height))));
            if (r.size() == widget_->size())
                widget_->move(r.topLeft());
            else
                widget_->setGeometry(r);
            break;
        }
        case Aspekt::Sichtbar:
            widget_->setVisible(wert(Visible));
            break;
        // Other aspects need only a repaint, because malen reads the current values.
        default:
            widget_->update();
    }
}

void Control::geklickt() {
    if (onClick) onClick();
}

// --- Label -----------------------------------------------------------------

void Label::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Caption, design().caption);
}

QWidget* Label::neuesWidget(QWidget* parent) {
    auto* w = new detail::Gemalt(*this, parent);
    w->setFont(schriftVon(design(), parent));
    // Qt no longer clears the background under this attribute, so malen must fill the whole
    // rectangle. A transparent label does without both and lets its parent show through.
    if (!design().transparent) w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

void Label::malen(QPainter& p) const {
    const QWidget* w = widget();
    if (!design().transparent)
        p.fillRect(w->rect(), design().back == Standardfarbe ? w->palette().window().color() : detail::farbe(design().back));
    p.setPen(design().fore == Standardfarbe ? QColor(Qt::black) : detail::farbe(design().fore));
    int flags = Qt::TextWordWrap | Qt::AlignTop |
                (design().align == Ausrichtung::Zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
    p.drawText(w->rect(), flags, QString::fromStdString(wert(Caption)));
}

// --- Button ----------------------------------------------------------------

void Button::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Caption, design().caption);
}

QWidget* Button::neuesWidget(QWidget* parent) {
    auto* w = new detail::Knopf(*this, parent);
    w->setFont(schriftVon(design(), parent));
    // erzeugen applies only geometry and visibility, so the caption has to be set here.
    w->setText(QString::fromStdString(wert(Caption)));
    return w;
}

void Button::zeigen(Aspekt a) {
    if (a == Aspekt::Text)
        static_cast<QPushButton*>(widget())->setText(QString::fromStdString(wert(Caption)));
    else
        Control::zeigen(a);
}

// --- TextBox ---------------------------------------------------------------

void TextBox::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Text, design().caption);
}

QWidget* TextBox::neuesWidget(QWidget* parent) {
    QWidget* w;
    if (design().multiLine)
        w = new detail::Mehrzeilig(*this, wert(Text), parent);
    else
        w = new detail::Zeile(*this, wert(Text), parent);
    w->setFont(schriftVon(design(), parent));
    return w;
}

// The text is set only when it differs, since setting it anew would move the cursor and drop the
// undo history while the player types.
void TextBox::zeigen(Aspekt a) {
    if (a != Aspekt::Text) return Control::zeigen(a);
    QString text = QString::fromStdString(wert(Text));
    if (auto* zeile = qobject_cast<QLineEdit*>(widget())) {
        if (zeile->text() != text) zeile->setText(text);
    } else if (auto* feld = qobject_cast<QPlainTextEdit*>(widget())) {
        // toPlainText separates lines with a bare line feed; unconverted, a text with CR LF would
        // never compare equal and would be set again each time.
        text.replace("\r\n", "\n");
        if (feld->toPlainText() != text) feld->setPlainText(text);
    }
}

// The value is stored before onChange runs, so a handler that reads Text gets the new one.
void TextBox::textVomWidget(const std::string& text) {
    setze(Text, text);
    if (onChange) onChange();
}

// --- Image -----------------------------------------------------------------

Image::Image(Screen* s, const Design& d) : Control(s, d), Picture(*this, Aspekt::Bild, Bild(d.picture)) {}

void Image::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Picture, Bild(design().picture));
    // Comes last, because it needs the restored Picture and must override the design's width and
    // height.
    eigeneGroesse();
}

// Turns the picture's pixels into twips, so that px gives them back exactly: 32 pixels become 480
// twips. A stretched or empty picture leaves the size alone.
void Image::eigeneGroesse() {
    if (design().stretch || wert(Picture).leer()) return;
    setze(Width, wert(Picture).pixelBreite() * 15.0f);
    setze(Height, wert(Picture).pixelHoehe() * 15.0f);
}

QWidget* Image::neuesWidget(QWidget* parent) { return new detail::Bildflaeche(*this, parent); }

void Image::zeigen(Aspekt a) {
    // A new picture may bring a new size, so the geometry is brought up to date before the repaint
    // below.
    if (a == Aspekt::Bild) {
        eigeneGroesse();
        Control::zeigen(Aspekt::Geometrie);
    }
    Control::zeigen(a);
}

void Image::malen(QPainter& p) const {
    if (wert(Picture).leer()) return;
    auto* flaeche = static_cast<detail::Bildflaeche*>(widget());
    p.drawImage(QRectF(flaeche->rect()), flaeche->gemalt(wert(Picture), p.device()->devicePixelRatioF()));
}

// --- Shape -----------------------------------------------------------------

QWidget* Shape::neuesWidget(QWidget* parent) { return new detail::Gemalt(*this, parent); }

void Shape::malen(QPainter& p) const {
    const Design& d = design();
    const int bw = std::max(1, d.borderWidth);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so the frame moves in by half the border to keep it from
    // being clipped: 40 by 20 pixels with a border of 4 leave 36 by 16.
    QRectF r = QRectF(widget()->rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    if (d.shape == Form::Kreis) {
        // The circle takes the shorter side as its diameter and sits in the middle: in 36 by 16 it
        // is 16 wide, with 10 pixels free on either side.
        double s = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    }
    p.setPen(QPen(detail::farbe(d.border), bw));
    switch (d.fill) {
        case Fuellung::Keine: p.setBrush(Qt::NoBrush); break;
        case Fuellung::Voll: p.setBrush(detail::farbe(d.fillColor)); break;
        case Fuellung::Kreuzschraffur: p.setBrush(QBrush(detail::farbe(d.fillColor), Qt::CrossPattern)); break;
    }
    switch (d.shape) {
        case Form::Kreis: p.drawEllipse(r); break;
        case Form::Rechteck: p.drawRect(r); break;
        case Form::AbgerundetesRechteck: {
            double radius = std::min(r.width(), r.height()) / 6;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
    }
}

// --- Line ------------------------------------------------------------------

Line::Line(Screen* s, const Design& d) : Control(s, linienRahmen(d)) {}
// The base class keeps the design with the derived box, so zuruecksetzen restores that box as
// well.
Line::Line(PictureBox* b, const Design& d) : Control(b, linienRahmen(d)) {}

QWidget* Line::neuesWidget(QWidget* parent) { return new detail::Gemalt(*this, parent); }

void Line::zeigen(Aspekt a) {
    Control::zeigen(a);
    if (a == Aspekt::Geometrie) {
        int zugabe = std::max(1, design().borderWidth);
        widget()->resize(widget()->width() + zugabe, widget()->height() + zugabe);
    }
}

void Line::malen(QPainter& p) const {
    // The widget is one pixel wider and higher than the box, so a flat line shows.
    const Design& d = design();
    // Points are relative to the design's corner, not to the current Left and Top, so the line
    // moves with its widget. The half pixel aims at pixel centres: with x from 300 to 120, the
    // ends lie at 12.5 and 0.5.
    auto punkt = [&](float x, float y) {
        return QPointF((x - d.left) / 15.0 + 0.5, (y - d.top) / 15.0 + 0.5);
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(detail::farbe(d.border), std::max(1, d.borderWidth)));
    p.drawLine(punkt(d.x1, d.y1), punkt(d.x2, d.y2));
}

// --- PictureBox ------------------------------------------------------------

QWidget* PictureBox::neuesWidget(QWidget* parent) {
    auto* w = new detail::Gemalt(*this, parent);
    // Holds only as long as malen fills the whole box.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

void PictureBox::zuruecksetzen() {
    Control::zuruecksetzen();
    for (Control* k : kinder_) k->zuruecksetzen();
}

void PictureBox::erzeugen(QWidget* parent) {
    // The box's own widget must exist first, as the children are created inside it.
    Control::erzeugen(parent);
    // Back to front, so that the first child is drawn on top.
    for (auto it = kinder_.rbegin(); it != kinder_.rend(); ++it) (*it)->erzeugen(widget());
}

void PictureBox::malen(QPainter& p) const {
    p.fillRect(widget()->rect(), design().back == Standardfarbe ? QColor(Qt::white) : detail::farbe(design().back));
}

}  // namespace tk
