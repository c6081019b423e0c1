// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The button's view: a classic button.
#include <QPainter>
#include <QPushButton>

#include "qt/ansichten.h"
#include "qt/fenster.h"
#include "qt/zugang.h"

namespace tk::detail {

namespace {

// A classic button: its face flat in its design colour inside a raised border,
// sunken while pressed, a dotted focus mark while it has the keyboard.
class Knopf : public QPushButton, public Ansicht {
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

// Top and left edge in one colour, bottom and right in the other.
void kante(QPainter& p, const QRect& r, const QColor& oben, const QColor& unten) {
    p.setPen(oben);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(unten);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

Ansicht* Ansichtsbauer::bauen(Button& button) { return new Knopf(button, eltern_); }

Knopf::Knopf(Button& button, QWidget& eltern) : QPushButton(&eltern), Ansicht(button), button_(button) {
    setAutoDefault(true);  // Enter clicks the focused button
    if (button.design().back != Standardfarbe) {  // else the platform's face and caption
        QPalette pal = palette();
        pal.setColor(QPalette::Button, farbe(button.design().back));
        pal.setColor(QPalette::ButtonText, Qt::black);
        setPalette(pal);
    }
    schriftSetzen();
    setText(QString::fromStdString(Zugang::wert(button.Caption)));
    connect(this, &QPushButton::clicked, this, [&button] { Zugang::geklickt(button); });
}

void Knopf::zeigen(Aspekt a) {
    if (a == Aspekt::Text) {
        setText(QString::fromStdString(Zugang::wert(button_.Caption)));
        benennen();
    } else {
        Ansicht::zeigen(a);
    }
}

QString Knopf::beschriftung() const { return text().trimmed(); }


void Knopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    QColor flaeche = palette().color(QPalette::Button);
    const QColor schatten(0x80, 0x80, 0x80);
    p.fillRect(r, flaeche);
    bool gedrueckt = isDown();
    if (gedrueckt) {
        kante(p, r, Qt::black, Qt::black);
        kante(p, r.adjusted(1, 1, -1, -1), schatten, schatten);
    } else {
        kante(p, r, Qt::white, Qt::black);
        kante(p, r.adjusted(1, 1, -1, -1), flaeche, schatten);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.save();
    const QRectF innen = designGroesse(p);
    const double versatz = gedrueckt ? 1 / zoom().faktor() : 0;  // the caption sinks with the face
    p.drawText(innen.adjusted(3 + versatz, 3 + versatz, -3 + versatz, -3 + versatz),
               Qt::AlignCenter | Qt::TextWordWrap, text());
    p.restore();
    if (hasFocus()) fokusMarke(p, r.adjusted(4, 4, -5, -5), flaeche);
}

}  // namespace tk::detail
