// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text boxes' views: one line, or several.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "qt/ansichten.h"
#include "qt/fenster.h"
#include "qt/zoom.h"
#include "qt/zugang.h"

namespace tk::detail {

namespace {

// One-line text box; the length limit binds typing and pasting only.
class Zeile : public QLineEdit, public Ansicht {
public:
    Zeile(TextBox& box, QWidget& eltern);
    QWidget& widget() override { return *this; }
    void zeigen(Aspekt aspekt) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int platz() const;  // characters that may still be typed
    TextBox& box_;
};

class Mehrzeilig : public QPlainTextEdit, public Ansicht {
public:
    Mehrzeilig(TextBox& box, QWidget& eltern);
    QWidget& widget() override { return *this; }
    void zeigen(Aspekt aspekt) override;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void schriftSetzen() override;

private:
    TextBox& box_;
    const qreal rand_;  // the document's margin at a zoom of 1
};

// A text box's colours; where the design has none, the platform's.
void faerben(QWidget* w, const Design& d) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, farbe(d.back, pal.color(QPalette::Base)));
    pal.setColor(QPalette::Text, farbe(d.fore, pal.color(QPalette::Text)));
    w->setPalette(pal);
}

// The text as a box of several lines holds it: the design's lines end in CR LF.
QString alsZeilen(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

// How many lines each paragraph of `text` takes at `schrift` in `breite` pixels.
std::vector<int> zeilenzahlen(const QString& text, const QFont& schrift, qreal breite, QTextOption::WrapMode art) {
    std::vector<int> zahlen;
    for (const QString& absatz : text.split('\n')) {
        QTextLayout satz(absatz, schrift);
        QTextOption umbruch;
        umbruch.setWrapMode(art);
        satz.setTextOption(umbruch);
        satz.beginLayout();
        int n = 0;
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine(), ++n)
            zeile.setLineWidth(breite);
        satz.endLayout();
        zahlen.push_back(n);
    }
    return zahlen;
}

}  // namespace

Ansicht* Ansichtsbauer::bauen(TextBox& box) {
    if (box.design().multiLine) return new Mehrzeilig(box, eltern_);
    return new Zeile(box, eltern_);
}

Zeile::Zeile(TextBox& box, QWidget& eltern) : QLineEdit(&eltern), Ansicht(box), box_(box) {
    faerben(this, box.design());
    schriftSetzen();
    setText(QString::fromStdString(Zugang::wert(box.Text)));
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { Zugang::textVomWidget(box_, text.toStdString()); });
}

void Zeile::zeigen(Aspekt a) {
    if (a != Aspekt::Text) return Ansicht::zeigen(a);
    const QString text = QString::fromStdString(Zugang::wert(box_.Text));
    if (this->text() != text) setText(text);
}

int Zeile::platz() const {
    int max = box_.design().maxLength;
    if (max <= 0) return INT_MAX;
    return std::max(0, max - static_cast<int>(text().size() - selectedText().size()));
}

// The length limit binds what the player types or pastes, never what code sets.
void Zeile::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        insert(QApplication::clipboard()->text().left(platz()));
        return;
    }
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && platz() < e->text().size()) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Zeile::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) return;  // no selection paste past the limit
    QLineEdit::mousePressEvent(e);
}

void Zeile::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) Zugang::geklickt(box_);
}

Mehrzeilig::Mehrzeilig(TextBox& box, QWidget& eltern)
    : QPlainTextEdit(&eltern), Ansicht(box), box_(box), rand_(document()->documentMargin()) {
    faerben(this, box.design());
    schriftSetzen();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);  // as in classic forms, so the keyboard can leave the box; Enter still breaks the line
    setPlainText(alsZeilen(Zugang::wert(box.Text)));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        Zugang::textVomWidget(box_, toPlainText().replace('\n', "\r\n").toStdString());
    });
}

void Mehrzeilig::zeigen(Aspekt a) {
    if (a != Aspekt::Text) return Ansicht::zeigen(a);
    const QString text = alsZeilen(Zugang::wert(box_.Text));
    if (toPlainText() == text) return;
    setPlainText(text);
    if (!zoom().eins()) schriftSetzen();  // the size that keeps the new text's lines
}

// The box lays its text out itself, at its font and margin. Drawn smaller,
// its margin shrinks with it, and it takes the largest whole pixel size, up
// to the design's drawn smaller, at which each paragraph of its text breaks
// into as many lines as at the design size: a smaller font is hinted and
// rounded, and its lines come out a little wider or narrower than the
// design's, on Windows more than here.
void Mehrzeilig::schriftSetzen() {
    const Zoom z = zoom();
    document()->setDocumentMargin(rand_ * z.faktor());
    if (z.eins()) return Ansicht::schriftSetzen();
    const QFont design = designSchrift();
    const QString text = alsZeilen(Zugang::wert(box_.Text));
    auto textbreite = [this](Zoom zoom) {
        return zoom.pixel(Zugang::wert(control_.Width)) - 2 * frameWidth() - 2 * rand_ * zoom.faktor();
    };
    const std::vector<int> soll = zeilenzahlen(text, design, textbreite(Zoom()), wordWrapMode());
    const double pixel = design.pixelSize() > 0 ? design.pixelSize() : design.pointSizeF() * logicalDpiY() / 72.0;
    const int hoechstens = std::max(1, static_cast<int>(std::floor(pixel * z.faktor())));
    QFont f = design;
    f.setPixelSize(hoechstens);
    for (int groesse = hoechstens; groesse >= std::max(1, hoechstens * 2 / 3); --groesse) {
        QFont kleiner = design;
        kleiner.setPixelSize(groesse);
        if (zeilenzahlen(text, kleiner, textbreite(z), wordWrapMode()) == soll) {
            f = kleiner;
            break;
        }
    }
    setFont(f);
}

void Mehrzeilig::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) Zugang::geklickt(box_);
}

}  // namespace tk::detail
