// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/control.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qt/ansichten.h"
#include "qt/pruefhaken.h"
#include "qt/steuerelemente.h"
#include "qt/zoom.h"
#include "tk/screen.h"
#include "tk/sprache.h"

namespace tk {

namespace {
// While this is null, meldeVerletzung prints the message and aborts in a debug build; with NDEBUG
// defined it does nothing.
Verletzungsmelder melder = nullptr;

// Turns a line's two end points, given in either order, into the rectangle that encloses it. From
// (300, 100) to (100, 150) it gives left 100, top 100, width 200, height 50. The end points stay
// in the design, since the rectangle alone no longer tells which way the line slants.
Design linienRahmen(Design d) {
    d.left = std::min(d.x1, d.x2);
    d.top = std::min(d.y1, d.y2);
    d.width = std::fabs(d.x2 - d.x1);
    d.height = std::fabs(d.y2 - d.y1);
    return d;
}
}  // namespace

void setzeVerletzungsmelder(Verletzungsmelder m) { melder = m; }

// A reporter that returns lets the caller carry on, so the reported access still takes place.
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
    // Runs before the derived part of the control is built, so the screen may only keep the
    // pointer here and must not yet use it as its actual kind.
    screen->registriere(this);
}

// Delegating first registers the control with the box's screen; the box then takes it in as well.
Control::Control(PictureBox* box, const Design& d) : Control(&box->screen(), d) {
    box_ = box;
    box->aufnehmen(this);
}

Control::~Control() = default;

void Control::zugriffPruefen() const {
    if (!screen_.geladen()) meldeVerletzung("control of an unloaded screen touched");
}

// Without a view there is nothing to refresh. The view is updated before the change is reported,
// and changes of geometry are not reported.
void Control::geaendert(Aspekt a) {
    if (!ansicht_) return;
    ansicht_->zeigen(a);
    if (a != Aspekt::Geometrie) detail::gezeigtGeaendert(*this, a);
}

// Handlers such as onClick are left as they are. For a Line, design_ already holds the frame
// worked out by linienRahmen.
void Control::zuruecksetzen() {
    setze(Left, design_.left);
    setze(Top, design_.top);
    setze(Width, design_.width);
    setze(Height, design_.height);
    setze(Visible, design_.visible);
    setze(Tag, design_.tag);
}

void Control::geklickt() {
    if (onClick) onClick();
}

// Each kind names itself to the builder of views.
detail::Ansicht* Label::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
// These overrides cannot be merged into Control: there *this is a Control&, for which the builder
// has no overload.
detail::Ansicht* Button::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
detail::Ansicht* CheckBox::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
detail::Ansicht* TextBox::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
detail::Ansicht* Image::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
detail::Ansicht* Shape::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
detail::Ansicht* Line::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }
detail::Ansicht* PictureBox::ansichtBauen(detail::Ansichtsbauer& b) { return b.bauen(*this); }

void Label::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Caption, Uebersetzt(design().caption));
}

void Button::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Caption, Uebersetzt(design().caption));
}

void CheckBox::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Caption, Uebersetzt(design().caption));
    setze(Value, false);
}

// The value is stored first, so that onClick reads the new state.
void CheckBox::wertVomWidget(bool wert) {
    setze(Value, wert);
    geklickt();
}

void Shape::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Zeichen, Kennzeichen::Keins);
}

void TextBox::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Text, Uebersetzt(design().caption));
}

// The text is stored and reported before onChange runs, so the handler finds what was typed.
void TextBox::textVomWidget(const std::string& text) {
    setze(Text, text);
    detail::gezeigtGeaendert(*this, Aspekt::Text);
    if (onChange) onChange();
}

Image::Image(Screen* s, const Design& d)
    : Control(s, d), Picture(*this, Aspekt::Bild, Bild(d.picture)), Value(*this, Aspekt::Wahl) {}

// eigeneGroesse comes last: it needs the restored picture and replaces the design's width and
// height just set by the base.
void Image::zuruecksetzen() {
    Control::zuruecksetzen();
    setze(Picture, Bild(design().picture));
    setze(Value, false);
    eigeneGroesse();
}

// A stretched or empty picture leaves the size untouched. Asking for the pixel size may read the
// drawing for the first time, and a broken one throws.
void Image::eigeneGroesse() {
    if (design().stretch || wert(Picture).leer()) return;
    // A picture's own size is its pixels at a zoom of 1.
    setze(Width, static_cast<float>(detail::Zoom().twips(wert(Picture).pixelBreite())));
    setze(Height, static_cast<float>(detail::Zoom().twips(wert(Picture).pixelHoehe())));
}

// A new picture can change the size, so the view gets the geometry before it is told of the
// picture itself.
void Image::geaendert(Aspekt a) {
    if (a == Aspekt::Bild) {
        eigeneGroesse();
        Control::geaendert(Aspekt::Geometrie);
    }
    Control::geaendert(a);
}

Line::Line(Screen* s, const Design& d) : Control(s, linienRahmen(d)) {}
Line::Line(PictureBox* b, const Design& d) : Control(b, linienRahmen(d)) {}

void PictureBox::zuruecksetzen() {
    Control::zuruecksetzen();
    for (Control* k : kinder_) k->zuruecksetzen();
}

}  // namespace tk
