// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buttons' views: a classic button and a classic check box.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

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

// A classic check box: a white box, sunken, with a black tick, and its caption
// beside it on its face in the design colour. The whole face takes the click,
// Space let go after it was pressed here, and Enter, as a button does.
class Kaestchen : public QCheckBox, public Ansicht {
public:
    Kaestchen(CheckBox& box, QWidget& eltern);
    QWidget& widget() override { return *this; }
    void zeigen(Aspekt aspekt) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }

private:
    QString beschriftung() const override { return text().trimmed(); }
    CheckBox& box_;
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
Ansicht* Ansichtsbauer::bauen(CheckBox& box) { return new Kaestchen(box, eltern_); }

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

Kaestchen::Kaestchen(CheckBox& box, QWidget& eltern) : QCheckBox(&eltern), Ansicht(box), box_(box) {
    schriftSetzen();
    setText(QString::fromStdString(Zugang::wert(box.Caption)));
    setChecked(Zugang::wert(box.Value));
    // Every change of the tick but the game's own, which zeigen makes quietly:
    // a click, a key, a screen reader's toggle.
    connect(this, &QCheckBox::toggled, this, [&box](bool an) { Zugang::wertVomWidget(box, an); });
}

void Kaestchen::zeigen(Aspekt a) {
    if (a == Aspekt::Text) {
        setText(QString::fromStdString(Zugang::wert(box_.Caption)));
        benennen();
    } else if (a == Aspekt::Wert) {
        const QSignalBlocker still(this);
        setChecked(Zugang::wert(box_.Value));
        update();
    } else {
        Ansicht::zeigen(a);
    }
}

void Kaestchen::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier))
        return click();
    QCheckBox::keyPressEvent(e);
}

// Drawn at the design size and scaled by the zoom, as the captions are.
void Kaestchen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor flaeche = farbe(box_.design().back, palette().color(QPalette::Window));
    p.fillRect(rect(), flaeche);
    p.setFont(font());
    p.save();
    const QRectF innen = designGroesse(p);
    const double seite = 13;
    const QRectF feld(5, std::round((innen.height() - seite) / 2), seite, seite);
    p.fillRect(feld, isDown() ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    const QRect kasten = feld.toRect();
    kante(p, kasten.adjusted(0, 0, -1, -1), QColor(0x80, 0x80, 0x80), Qt::white);
    kante(p, kasten.adjusted(1, 1, -2, -2), Qt::black, QColor(0xC0, 0xC0, 0xC0));
    if (isChecked()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPointF o = feld.topLeft();
        p.drawPolyline(QPolygonF({o + QPointF(3.5, 6.5), o + QPointF(5.5, 8.5), o + QPointF(9.5, 4.5)}));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(farbe(box_.design().fore, Qt::black));
    p.drawText(innen.adjusted(feld.right() + 6, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    p.restore();
    if (hasFocus()) fokusMarke(p, rect().adjusted(1, 1, -2, -2), flaeche);
}

}  // namespace tk::detail
