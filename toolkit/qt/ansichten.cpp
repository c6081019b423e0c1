// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ansichten.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "qt/fenster.h"
#include "qt/zoom.h"
#include "qt/zugang.h"

namespace tk::detail {

double Ansicht::zoom() {
    const auto* fenster = qobject_cast<const Fenster*>(widget().window());
    return fenster ? fenster->zoom() : 1;
}

QFont Ansicht::designSchrift() {
    const auto* fenster = qobject_cast<const Fenster*>(widget().window());
    const Schrift& s = control_.design().font;
    const QFont basis = fenster ? fenster->grundschrift() : widget().font();
    return s.name.empty() ? basis : schrift(s, basis);
}

// A font drawn smaller is hinted and rounded to whole pixels: its text would
// be a little wider or narrower than the design's and break elsewhere.
QRectF Ansicht::designGroesse(QPainter& p) {
    const double z = zoom();
    const QWidget& w = widget();
    if (z == 1) return QRectF(w.rect());
    p.scale(z, z);
    p.setFont(designSchrift());
    return QRectF(0, 0, w.width() / z, w.height() / z);
}

void Ansicht::schriftSetzen() {
    QWidget& w = widget();
    const Schrift& s = control_.design().font;
    w.setFont(s.name.empty() ? w.parentWidget()->font() : gezoomt(schrift(s, w.font()), zoom()));
}

void Ansicht::zoomen() {
    schriftSetzen();
    zeigen(Aspekt::Geometrie);
    widget().update();
}

void Ansicht::benennen() {
    const std::string& name = control_.design().accessibleName;
    widget().setAccessibleName(name.empty() ? beschriftung() : QString::fromStdString(name));
}

void Ansicht::zeigen(Aspekt a) {
    QWidget& w = widget();
    const double z = zoom();
    auto px = [z](double twips) { return zoomPixel(twips, z); };
    switch (a) {
        case Aspekt::Geometrie: {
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
            benennen();
            w.update();
            break;
        default:
            w.update();
    }
}

void ansichtErzeugen(Control& control, QWidget& eltern) {
    Ansichtsbauer bauer(eltern);
    Ansicht* ansicht = Zugang::ansichtBauen(control, bauer);
    Zugang::ansichtSetzen(control, ansicht);
    ansicht->benennen();
    ansicht->zeigen(Aspekt::Geometrie);
    ansicht->widget().setVisible(Zugang::wert(control.Visible));
}

Ansicht* Ansichtsbauer::bauen(Label& label) { return new Beschriftung(label, eltern_); }
Ansicht* Ansichtsbauer::bauen(Button& button) { return new Knopf(button, eltern_); }
Ansicht* Ansichtsbauer::bauen(TextBox& box) {
    if (box.design().multiLine) return new Mehrzeilig(box, eltern_);
    return new Zeile(box, eltern_);
}
Ansicht* Ansichtsbauer::bauen(Image& image) { return new Bildflaeche(image, eltern_); }
Ansicht* Ansichtsbauer::bauen(Shape& shape) { return new Figur(shape, eltern_); }
Ansicht* Ansichtsbauer::bauen(Line& line) { return new Strich(line, eltern_); }
Ansicht* Ansichtsbauer::bauen(PictureBox& box) {
    auto* kasten = new Kasten(box, eltern_);
    // Back to front, so that the first child is drawn on top.
    const auto& kinder = Zugang::kinder(box);
    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) ansichtErzeugen(**it, *kasten);
    return kasten;
}

// --- painted controls ------------------------------------------------------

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
        if ((hell + 0.05) / 0.05 < 1.05 / (hell + 0.05)) farbe = Qt::white;
    }
    p.setPen(QPen(farbe, 1, Qt::DotLine));
    p.drawRect(r);
    p.restore();
}

Gemalt::Gemalt(Control& control, QWidget& eltern) : QWidget(&eltern), Ansicht(control) {
    // Tab reaches what can be clicked; a click leaves the keyboard where it was.
    setFocusPolicy(klickbar() ? Qt::TabFocus : Qt::NoFocus);
    // A painted control without a click handler lets clicks through to what lies below.
    if (!klickbar()) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Gemalt::klicken() { Zugang::geklickt(control_); }

QColor Gemalt::flaeche() const { return {}; }

void Gemalt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.save();  // a label draws its caption at the design size, scaled
    malen(p);
    p.restore();
    if (hasFocus()) fokusMarke(p, rect().adjusted(1, 1, -2, -2), flaeche());
}

void Gemalt::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) klicken();
}

// As a button takes them: Enter at once (also where its press looks like a
// repeat, as when the release of the Enter before went to a window that had just
// gone), Space when it is let go after being pressed here, so that Space held
// from another screen clicks nothing.
void Gemalt::keyPressEvent(QKeyEvent* e) {
    if (!klickbar() || e->modifiers() & ~Qt::KeypadModifier) return QWidget::keyPressEvent(e);
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            klicken();
            return;
        case Qt::Key_Space:
            if (!e->isAutoRepeat()) leertaste_ = true;
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return nachbarFokussieren(false);
        case Qt::Key_Right:
        case Qt::Key_Down:
            return nachbarFokussieren(true);
        default:
            QWidget::keyPressEvent(e);
    }
}

void Gemalt::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Space || e->isAutoRepeat() || !leertaste_) return QWidget::keyReleaseEvent(e);
    leertaste_ = false;
    klicken();
}

void Gemalt::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void Gemalt::focusOutEvent(QFocusEvent* e) {
    leertaste_ = false;
    QWidget::focusOutEvent(e);
    update();
}

// The next stop of the keyboard, where it is a clickable painted control too;
// at the end of such a row the focus stays.
void Gemalt::nachbarFokussieren(bool vor) {
    for (QWidget* w = vor ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = vor ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<Gemalt*>(w)) w->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

Beschriftung::Beschriftung(Label& label, QWidget& eltern) : Gemalt(label, eltern), label_(label) {
    schriftSetzen();
    if (!label.design().transparent) setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor Beschriftung::flaeche() const {
    const Design& d = label_.design();
    return d.transparent || d.back == Standardfarbe ? palette().window().color() : farbe(d.back);
}

QString Beschriftung::beschriftung() const { return QString::fromStdString(Zugang::wert(label_.Caption)).trimmed(); }

void Beschriftung::malen(QPainter& p) {
    const Design& d = label_.design();
    if (!d.transparent) p.fillRect(rect(), flaeche());
    p.setPen(d.fore == Standardfarbe ? QColor(Qt::black) : farbe(d.fore));
    int flags = Qt::TextWordWrap | Qt::AlignTop | (d.align == Ausrichtung::Zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
    const QRectF bereich = designGroesse(p);
    QString text = QString::fromStdString(Zugang::wert(label_.Caption));
    // A label with room for one line shows the beginning of a caption too wide
    // for it (a long name in the list); taller ones wrap as the design does.
    const QFontMetricsF masse(p.font());
    if (bereich.height() < 2 * masse.lineSpacing() && !text.contains('\n') && masse.horizontalAdvance(text) > bereich.width())
        text = masse.elidedText(text, Qt::ElideRight, bereich.width());
    p.drawText(bereich, flags, text);
}

QString Bildflaeche::beschriftung() const {
    try {
        return QString::fromStdString(Zugang::wert(image_.Picture).titel());
    } catch (const SvgFehler&) {
        return {};  // said where it is painted
    }
}

void Bildflaeche::malen(QPainter& p) {
    const Bild& bild = Zugang::wert(image_.Picture);
    if (bild.leer()) return;
    const qreal verhaeltnis = p.device()->devicePixelRatioF();
    const QSize pixel(qRound(width() * verhaeltnis), qRound(height() * verhaeltnis));
    if (bild_.size() != pixel || bild_.devicePixelRatio() != verhaeltnis || name_ != bild.name()) {
        try {
            bild_ = Zugang::svg(bild).bild(pixel);
        } catch (const SvgFehler& e) {
            // Nothing may leave a paint event: a broken picture shows as nothing,
            // said once per picture, and is not read again until the size changes.
            static std::set<std::string> gemeldet;
            if (gemeldet.insert(bild.name()).second)
                std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), e.what());
            bild_ = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
            bild_.fill(Qt::transparent);
        }
        bild_.setDevicePixelRatio(verhaeltnis);
        name_ = bild.name();
    }
    p.drawImage(QRectF(rect()), bild_);
}

void Figur::malen(QPainter& p) {
    const Design& d = control_.design();
    // Never thinner than one of the device's pixels.
    const double bw = std::max(std::max(1, d.borderWidth) * zoom(), 1 / devicePixelRatioF());
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    if (d.shape == Form::Kreis) {
        double s = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    }
    p.setPen(QPen(farbe(d.border), bw));
    switch (d.fill) {
        case Fuellung::Keine: p.setBrush(Qt::NoBrush); break;
        case Fuellung::Voll: p.setBrush(farbe(d.fillColor)); break;
        case Fuellung::Kreuzschraffur: p.setBrush(QBrush(farbe(d.fillColor), Qt::CrossPattern)); break;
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

void Strich::zeigen(Aspekt a) {
    Ansicht::zeigen(a);
    if (a == Aspekt::Geometrie) {
        int zugabe = std::max(1, static_cast<int>(std::lround(control_.design().borderWidth * zoom())));
        resize(width() + zugabe, height() + zugabe);
    }
}

void Strich::malen(QPainter& p) {
    const Design& d = control_.design();
    const double z = zoom();
    auto punkt = [&](float x, float y) {
        return QPointF((x - d.left) * z / 15.0 + 0.5, (y - d.top) * z / 15.0 + 0.5);
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(farbe(d.border), std::max(std::max(1, d.borderWidth) * z, 1 / devicePixelRatioF())));
    p.drawLine(punkt(d.x1, d.y1), punkt(d.x2, d.y2));
}

Kasten::Kasten(PictureBox& box, QWidget& eltern) : Gemalt(box, eltern) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Kasten::malen(QPainter& p) {
    const Design& d = control_.design();
    p.fillRect(rect(), d.back == Standardfarbe ? QColor(Qt::white) : farbe(d.back));
}

// --- Knopf -----------------------------------------------------------------

Knopf::Knopf(Button& button, QWidget& eltern) : QPushButton(&eltern), Ansicht(button), button_(button) {
    setAutoDefault(true);  // Enter clicks the focused button
    if (button.design().back != Standardfarbe) {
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

namespace {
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
    const double versatz = gedrueckt ? 1 / zoom() : 0;  // the caption sinks with the face
    p.drawText(innen.adjusted(3 + versatz, 3 + versatz, -3 + versatz, -3 + versatz),
               Qt::AlignCenter | Qt::TextWordWrap, text());
    p.restore();
    if (hasFocus()) fokusMarke(p, r.adjusted(4, 4, -5, -5), flaeche);
}

// --- text boxes ------------------------------------------------------------

namespace {
void faerben(QWidget* w, const Design& d) {
    QPalette pal = w->palette();
    if (d.back != Standardfarbe) pal.setColor(QPalette::Base, farbe(d.back));
    if (d.fore != Standardfarbe) pal.setColor(QPalette::Text, farbe(d.fore));
    w->setPalette(pal);
}
}  // namespace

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
    setPlainText(QString::fromStdString(Zugang::wert(box.Text)).replace("\r\n", "\n"));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        Zugang::textVomWidget(box_, toPlainText().replace('\n', "\r\n").toStdString());
    });
}

void Mehrzeilig::zeigen(Aspekt a) {
    if (a != Aspekt::Text) return Ansicht::zeigen(a);
    const QString text = QString::fromStdString(Zugang::wert(box_.Text)).replace("\r\n", "\n");
    if (toPlainText() == text) return;
    setPlainText(text);
    if (zoom() != 1) schriftSetzen();  // the size that keeps the new text's lines
}

namespace {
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

// The box lays its text out itself, at its font and margin. Drawn smaller,
// its margin shrinks with it, and it takes the largest whole pixel size, up
// to the design's drawn smaller, at which each paragraph of its text breaks
// into as many lines as at the design size: a smaller font is hinted and
// rounded, and its lines come out a little wider or narrower than the
// design's, on Windows more than here.
void Mehrzeilig::schriftSetzen() {
    Ansicht::schriftSetzen();
    const double z = zoom();
    document()->setDocumentMargin(rand_ * z);
    if (z == 1) return;
    const QFont design = designSchrift();
    const QString text = QString::fromStdString(Zugang::wert(box_.Text)).replace("\r\n", "\n");
    auto textbreite = [this](double zoom) {
        return zoomPixel(Zugang::wert(control_.Width), zoom) - 2 * frameWidth() - 2 * rand_ * zoom;
    };
    const std::vector<int> soll = zeilenzahlen(text, design, textbreite(1), wordWrapMode());
    const double pixel = design.pixelSize() > 0 ? design.pixelSize() : design.pointSizeF() * logicalDpiY() / 72.0;
    const int hoechstens = std::max(1, static_cast<int>(std::floor(pixel * z)));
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
