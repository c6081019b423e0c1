#include "toolkit/control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "toolkit/screen.h"
#include "toolkit/widgets.h"

namespace tk {

namespace {
Verletzungsmelder melder = nullptr;

int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

Design linienRahmen(Design d) {
    d.left = std::min(d.x1, d.x2);
    d.top = std::min(d.y1, d.y2);
    d.width = std::fabs(d.x2 - d.x1);
    d.height = std::fabs(d.y2 - d.y1);
    return d;
}

QFont schriftVon(const Control& c) { return detail::schrift(c.design().font, c.screen().fenster()->font()); }
}  // namespace

void setzeVerletzungsmelder(Verletzungsmelder m) { melder = m; }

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

Control::Control(PictureBox* box, const Design& d) : Control(&box->screen(), d) {
    box_ = box;
    box->aufnehmen(this);
}

Control::~Control() = default;

void Control::zugriffPruefen() const {
    if (!screen_.geladen()) meldeVerletzung("control of an unloaded screen touched");
}

void Control::geaendert(Aspekt a) {
    if (widget_) zeigen(a);
}

void Control::zuruecksetzen() {
    Left.setzeIntern(design_.left);
    Top.setzeIntern(design_.top);
    Width.setzeIntern(design_.width);
    Height.setzeIntern(design_.height);
    Visible.setzeIntern(design_.visible);
    Tag.setzeIntern(design_.tag);
}

void Control::erzeugen(QWidget* parent) {
    widget_ = neuesWidget(parent);
    zeigen(Aspekt::Geometrie);
    widget_->setVisible(Visible.intern());
}

void Control::zeigen(Aspekt a) {
    switch (a) {
        case Aspekt::Geometrie: {
            QRect r(px(Left.intern()), px(Top.intern()), std::max(0, px(Width.intern())),
                    std::max(0, px(Height.intern())));
            if (r.size() == widget_->size())
                widget_->move(r.topLeft());
            else
                widget_->setGeometry(r);
            break;
        }
        case Aspekt::Sichtbar:
            widget_->setVisible(Visible.intern());
            break;
        default:
            widget_->update();
    }
}

void Control::geklickt() {
    if (onClick) onClick();
}

bool Control::klick() {
    if (!screen_.vorne() || !widget_ || !widget_->isVisible() || !widget_->isEnabled()) return false;
    // Delivered as the window system would: to whatever takes the mouse at the
    // control's centre, which must be this control.
    QWidget* fenster = screen_.fenster();
    QPoint punkt = widget_->mapTo(fenster, widget_->rect().center());
    QWidget* ziel = fenster->childAt(punkt);
    if (ziel != widget_ && !widget_->isAncestorOf(ziel)) return false;
    QPointF lokal = ziel->mapFrom(fenster, punkt);
    QPointF global = fenster->mapToGlobal(QPointF(punkt));
    QMouseEvent druck(QEvent::MouseButtonPress, lokal, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, lokal, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Qt gives focus on a press only for events from the window system; do as it does.
    if (ziel->focusPolicy() & Qt::ClickFocus) ziel->setFocus(Qt::MouseFocusReason);
    QPointer<QWidget> w = ziel;
    QApplication::sendEvent(w, &druck);
    if (w) QApplication::sendEvent(w, &los);
    return true;
}

bool Control::hatFokus() const { return widget_ && screen_.fenster() && screen_.fenster()->focusWidget() == widget_; }

// --- Label -----------------------------------------------------------------

void Label::zuruecksetzen() {
    Control::zuruecksetzen();
    Caption.setzeIntern(design().caption);
}

QWidget* Label::neuesWidget(QWidget* parent) {
    auto* w = new detail::Gemalt(*this, parent);
    w->setFont(schriftVon(*this));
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
    p.drawText(w->rect(), flags, QString::fromStdString(Caption.intern()));
}

// --- Button ----------------------------------------------------------------

void Button::zuruecksetzen() {
    Control::zuruecksetzen();
    Caption.setzeIntern(design().caption);
}

QWidget* Button::neuesWidget(QWidget* parent) {
    auto* w = new detail::Knopf(*this, parent);
    w->setFont(schriftVon(*this));
    w->setText(QString::fromStdString(Caption.intern()));
    return w;
}

void Button::zeigen(Aspekt a) {
    if (a == Aspekt::Text)
        static_cast<QPushButton*>(widget())->setText(QString::fromStdString(Caption.intern()));
    else
        Control::zeigen(a);
}

// --- TextBox ---------------------------------------------------------------

void TextBox::zuruecksetzen() {
    Control::zuruecksetzen();
    Text.setzeIntern(design().caption);
}

QWidget* TextBox::neuesWidget(QWidget* parent) {
    QWidget* w;
    if (design().multiLine)
        w = new detail::Mehrzeilig(*this, parent);
    else
        w = new detail::Zeile(*this, parent);
    w->setFont(schriftVon(*this));
    return w;
}

void TextBox::zeigen(Aspekt a) {
    if (a != Aspekt::Text) return Control::zeigen(a);
    QString text = QString::fromStdString(Text.intern());
    if (auto* zeile = qobject_cast<QLineEdit*>(widget())) {
        if (zeile->text() != text) zeile->setText(text);
    } else if (auto* feld = qobject_cast<QPlainTextEdit*>(widget())) {
        text.replace("\r\n", "\n");
        if (feld->toPlainText() != text) feld->setPlainText(text);
    }
}

void TextBox::textVomWidget(const std::string& text) {
    Text.setzeIntern(text);
    if (onChange) onChange();
}

void TextBox::tippen(const std::string& zeichen) {
    if (!screen().vorne() || !widget() || !widget()->isVisible()) return;
    widget()->setFocus();
    QPointer<QWidget> w = widget();
    for (QChar c : QString::fromStdString(zeichen)) {
        if (!w) return;
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}

// --- Image -----------------------------------------------------------------

Image::Image(Screen* s, const Design& d) : Control(s, d), Picture(*this, Aspekt::Bild, Bild(d.picture)) {}

void Image::zuruecksetzen() {
    Control::zuruecksetzen();
    Picture.setzeIntern(Bild(design().picture));
    eigeneGroesse();
}

void Image::eigeneGroesse() {
    if (design().stretch || Picture.intern().leer()) return;
    Width.setzeIntern(Picture.intern().pixelBreite() * 15.0f);
    Height.setzeIntern(Picture.intern().pixelHoehe() * 15.0f);
}

QWidget* Image::neuesWidget(QWidget* parent) { return new detail::Gemalt(*this, parent); }

void Image::zeigen(Aspekt a) {
    if (a == Aspekt::Bild) {
        eigeneGroesse();
        Control::zeigen(Aspekt::Geometrie);
    }
    Control::zeigen(a);
}

void Image::malen(QPainter& p) const {
    if (const QPixmap* pix = Picture.intern().pixmap()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(widget()->rect(), *pix);
    }
}

// --- Shape -----------------------------------------------------------------

QWidget* Shape::neuesWidget(QWidget* parent) { return new detail::Gemalt(*this, parent); }

void Shape::malen(QPainter& p) const {
    const Design& d = design();
    const int bw = std::max(1, d.borderWidth);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(widget()->rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    if (d.shape == Form::Kreis) {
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
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

void PictureBox::zuruecksetzen() {
    Control::zuruecksetzen();
    for (Control* k : kinder_) k->zuruecksetzen();
}

void PictureBox::erzeugen(QWidget* parent) {
    Control::erzeugen(parent);
    // Back to front, so that the first child is drawn on top.
    for (auto it = kinder_.rbegin(); it != kinder_.rend(); ++it) (*it)->erzeugen(widget());
}

void PictureBox::malen(QPainter& p) const {
    p.fillRect(widget()->rect(), design().back == Standardfarbe ? QColor(Qt::white) : detail::farbe(design().back));
}

}  // namespace tk
