// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted controls' views: labels, images, shapes, lines and picture boxes.
#include <QImage>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "qt/ansichten.h"
#include "qt/bedienhilfen.h"
#include "qt/sprache.h"
#include "qt/fenster.h"
#include "qt/zugang.h"

namespace tk::detail {

namespace {

// What a painted control keeps of its last paint: its pixels, laid down again
// while what it shows (its key) stays. Only where the control lies on whole
// device pixels, as it does but at a fractional scale: there the picture's
// pixels would not be the ones painted.
template <class Schluessel>
class Vorrat {
public:
    // Lays the picture down, painted by `malen` on a picture of `format` filled
    // with `grund` where none is kept yet; false where the control is to be
    // painted directly: where no picture fits, and where it shows something
    // else than at its last two paints. Only what is painted a third time
    // unchanged is kept, so that what is shown and painted once more (a
    // message, a page's button) takes no memory.
    template <class Malen>
    bool hinlegen(QPainter& p, const QWidget& w, QImage::Format format, const QColor& grund,
                  const Schluessel& schluessel, Malen malen) {
        if (!ganzePixel(p)) return false;
        const Lage lage = lageIn(p, w, format);
        if (!(lage_ == lage) || !(schluessel_ == schluessel)) {
            vergessen();
            lage_ = lage;
            schluessel_ = schluessel;
        }
        if (++gleich_ < 3) return false;
        if (bild_.isNull()) {
            QPainter maler(&neuesBild(w, lage, grund));
            maler.setFont(p.font());  // the font a widget's painter starts with
            malen(maler);
        }
        p.drawImage(QPointF(), bild_);
        return true;
    }
    // A hidden control keeps nothing.
    void vergessen() {
        bild_ = QImage();
        lage_ = {};
        gleich_ = 0;
    }

private:
    struct Lage {
        QSize pixel;
        qreal verhaeltnis = 0;
        QImage::Format format = QImage::Format_Invalid;
        bool operator==(const Lage&) const = default;
    };
    static bool ganzePixel(const QPainter& p);
    static Lage lageIn(const QPainter& p, const QWidget& w, QImage::Format format);
    QImage& neuesBild(const QWidget& w, const Lage& lage, const QColor& grund);
    QImage bild_;
    Lage lage_;
    Schluessel schluessel_{};
    int gleich_ = 0;  // paints that showed it
};

// What a label's face shows.
struct Beschriftet {
    std::string text;
    QFont schrift;
    double zoom = 0;
    QRgb flaeche = 0;
    bool operator==(const Beschriftet&) const = default;
};

// Plain painted controls: labels, images, shapes, lines and picture boxes. One
// that can be clicked is a stop of the keyboard too: Space and Enter click it,
// an arrow key goes on to the clickable neighbour on the screen that way (the
// monsters of the choice).
class Gemalt : public QWidget, public Ansicht {
public:
    Gemalt(Control& control, QWidget& eltern);
    QWidget& widget() override { return *this; }
    bool klickbar() const { return static_cast<bool>(control_.onClick); }
    // What it is to a screen reader.
    virtual QAccessible::Role rolle() const { return QAccessible::Graphic; }
    // Whether it is the one chosen, where it is one of a choice.
    virtual std::optional<bool> gewaehlt() const { return std::nullopt; }
    // The controls inside it, in the order they are read.
    virtual std::vector<const Control*> kinder() const { return {}; }
    void klicken();

protected:
    virtual void malen(QPainter& p) = 0;
    // What lies under the focus mark.
    virtual QColor flaeche() const;
    double strichbreite();
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void nachbarFokussieren(int pfeil);
    bool leertaste_ = false;  // Space went down here
};

// An opaque label keeps its face with its caption: a kringlo passing behind
// it repaints it on every beat, and laying text out (at the design size, drawn
// scaled, where the screen is zoomed) is dear.
class Beschriftung : public Gemalt {
public:
    Beschriftung(Label& label, QWidget& eltern);
    QAccessible::Role rolle() const override { return klickbar() ? QAccessible::Button : QAccessible::StaticText; }

private:
    void malen(QPainter& p) override;
    void hideEvent(QHideEvent*) override { vorrat_.vergessen(); }
    void beschriften(QPainter& p);
    QColor flaeche() const override;
    QString beschriftung() const override;
    Label& label_;
    Vorrat<Beschriftet> vorrat_;
};

// An image control's view. It keeps its picture drawn for its present size
// and pixel ratio as long as it lives (while its screen is loaded), and draws
// it again when the picture, the size or the ratio changes (another screen).
class Bildflaeche : public Gemalt {
public:
    Bildflaeche(Image& image, QWidget& eltern) : Gemalt(image, eltern), image_(image) {}
    QAccessible::Role rolle() const override {
        if (image_.design().option) return QAccessible::RadioButton;
        return klickbar() ? QAccessible::Button : QAccessible::Graphic;
    }
    std::optional<bool> gewaehlt() const override {
        if (!image_.design().option) return std::nullopt;
        return Zugang::wert(image_.Value);
    }

private:
    void malen(QPainter& p) override;
    QString beschriftung() const override;
    Image& image_;
    QImage bild_;
    std::string name_;
};

// A shape without a fill (a kringlo) keeps its line drawn for its present size,
// ratio and width and puts it down on every beat: a stroke laid over what
// lies below gives the same pixels as its picture laid there, and antialiased
// circles are dear.
class Figur : public Gemalt {
public:
    Figur(Shape& shape, QWidget& eltern) : Gemalt(shape, eltern), shape_(shape) {}

private:
    void malen(QPainter& p) override;
    void hideEvent(QHideEvent*) override { vorrat_.vergessen(); }
    // Where its line runs: the middle of the line in a box of `groesse`.
    QRectF linie(QSizeF groesse, double bw) const;
    void formMalen(QPainter& p, const QRectF& r, double bw);
    void zeichenMalen(QPainter& p, const QRectF& mitte, double bw);
    Shape& shape_;
    Vorrat<double> vorrat_;  // its line's width
};

// One pixel wider and higher than the line's box, so that a flat line shows.
class Strich : public Gemalt {
public:
    Strich(Line& line, QWidget& eltern) : Gemalt(line, eltern) {}
    void zeigen(Aspekt aspekt) override;
    QAccessible::Role rolle() const override { return QAccessible::Separator; }

private:
    void malen(QPainter& p) override;
};

class Kasten : public Gemalt {
public:
    Kasten(PictureBox& box, QWidget& eltern);
    std::vector<const Control*> kinder() const override {
        const auto& k = Zugang::kinder(box_);
        return {k.begin(), k.end()};
    }

private:
    void malen(QPainter& p) override;
    PictureBox& box_;
};

// A painted control to a screen reader: its role, its name (the widget's
// accessible name, which the view keeps), whether it is the one chosen, and
// the press action where it can be clicked.
class GemaltZugaenglich : public GeordnetZugaenglich {
public:
    explicit GemaltZugaenglich(Gemalt* gemalt)
        : GeordnetZugaenglich(gemalt, gemalt->rolle(), [gemalt] { return gemalt->kinder(); }), gemalt_(gemalt) {}

    QAccessible::State state() const override {
        QAccessible::State zustand = GeordnetZugaenglich::state();
        if (std::optional<bool> gewaehlt = gemalt_->gewaehlt()) {
            zustand.checkable = true;
            zustand.checked = *gewaehlt;
        }
        return zustand;
    }

    QStringList actionNames() const override {
        QStringList namen = GeordnetZugaenglich::actionNames();
        if (gemalt_->klickbar()) namen.prepend(pressAction());
        return namen;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && gemalt_->klickbar())
            gemalt_->klicken();
        else
            GeordnetZugaenglich::doAction(name);
    }

private:
    Gemalt* gemalt_;
};

}  // namespace

QAccessibleInterface* gemaltFuerBildschirmleser(QObject* objekt) {
    auto* gemalt = dynamic_cast<Gemalt*>(objekt);
    return gemalt ? new GemaltZugaenglich(gemalt) : nullptr;
}

template <class S>
bool Vorrat<S>::ganzePixel(const QPainter& p) {
    const qreal verhaeltnis = p.device()->devicePixelRatioF();
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxScale && t.m11() == verhaeltnis && t.m22() == verhaeltnis &&
           t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

template <class S>
typename Vorrat<S>::Lage Vorrat<S>::lageIn(const QPainter& p, const QWidget& w, QImage::Format format) {
    const qreal verhaeltnis = p.device()->devicePixelRatioF();
    return {QSize(qRound(w.width() * verhaeltnis), qRound(w.height() * verhaeltnis)), verhaeltnis, format};
}

template <class S>
QImage& Vorrat<S>::neuesBild(const QWidget& w, const Lage& lage, const QColor& grund) {
    bild_ = QImage(lage.pixel, lage.format);
    bild_.setDevicePixelRatio(lage.verhaeltnis);
    // Points to pixels as on the screen.
    bild_.setDotsPerMeterX(qRound(w.logicalDpiX() / 0.0254));
    bild_.setDotsPerMeterY(qRound(w.logicalDpiY() / 0.0254));
    bild_.fill(grund);
    return bild_;
}

Ansicht* Ansichtsbauer::bauen(Label& label) { return new Beschriftung(label, eltern_); }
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

Gemalt::Gemalt(Control& control, QWidget& eltern) : QWidget(&eltern), Ansicht(control) {
    // Tab reaches what can be clicked; a click leaves the keyboard where it was.
    setFocusPolicy(klickbar() ? Qt::TabFocus : Qt::NoFocus);
    // A painted control without a click handler lets clicks through to what lies below.
    if (!klickbar()) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Gemalt::klicken() { Zugang::geklickt(control_); }

QColor Gemalt::flaeche() const { return {}; }

// The design's border width at the zoom, never thinner than one of the device's pixels.
double Gemalt::strichbreite() {
    return std::max(std::max(1, control_.design().borderWidth) * zoom().faktor(), 1 / devicePixelRatioF());
}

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
        case Qt::Key_Right:
        case Qt::Key_Down:
            return nachbarFokussieren(e->key());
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

// The clickable painted control nearest on the screen in the arrow's
// direction, by the places of their middles: first one that shares a row with
// this one (a column for Up and Down), the nearest along it; else the nearest
// of those whose middle lies more that way than across. Where there is none,
// the focus stays.
void Gemalt::nachbarFokussieren(int pfeil) {
    const bool waagerecht = pfeil == Qt::Key_Left || pfeil == Qt::Key_Right;
    const int richtung = pfeil == Qt::Key_Right || pfeil == Qt::Key_Down ? 1 : -1;
    auto lage = [](const QWidget& w) { return QRect(w.mapTo(w.window(), QPoint()), w.size()); };
    const QRect hier = lage(*this);
    QWidget* naechster = nullptr;
    std::tuple<bool, qint64, qint64> bester;  // (not in the row, distance, across)
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || !dynamic_cast<Gemalt*>(w))
            continue;
        const QRect da = lage(*w);
        const QPoint d = da.center() - hier.center();
        const qint64 vor = richtung * (waagerecht ? d.x() : d.y()), quer = waagerecht ? d.y() : d.x();
        const bool inDerReihe = waagerecht ? da.top() <= hier.bottom() && hier.top() <= da.bottom()
                                           : da.left() <= hier.right() && hier.left() <= da.right();
        if (vor <= 0 || (!inDerReihe && std::abs(quer) > vor)) continue;
        const auto abstand = inDerReihe ? std::tuple(false, vor, std::abs(quer))
                                        : std::tuple(true, vor * vor + quer * quer, qint64{0});
        if (!naechster || abstand < bester) {
            naechster = w;
            bester = abstand;
        }
    }
    if (naechster) naechster->setFocus(richtung > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

Beschriftung::Beschriftung(Label& label, QWidget& eltern) : Gemalt(label, eltern), label_(label) {
    schriftSetzen();
    if (!label.design().transparent) setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor Beschriftung::flaeche() const {
    const Design& d = label_.design();
    return d.transparent ? palette().window().color() : farbe(d.back, palette().window().color());
}

QString Beschriftung::beschriftung() const { return QString::fromStdString(Zugang::wert(label_.Caption)).trimmed(); }

void Beschriftung::malen(QPainter& p) {
    const Design& d = label_.design();
    if (d.transparent) return beschriften(p);
    // Laid on what the window paints into, so that the text is blended as it
    // would be there; a face without a caption (the bar) is a plain fill.
    QPaintDevice* ziel = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (ziel && ziel->devType() == QInternal::Image && !Zugang::wert(label_.Caption).empty()) {
        const QColor grund = flaeche();
        const Beschriftet schluessel{Zugang::wert(label_.Caption), font(), zoom().faktor(), grund.rgba()};
        if (vorrat_.hinlegen(p, *this, static_cast<QImage*>(ziel)->format(), grund, schluessel,
                             [this](QPainter& bild) { beschriften(bild); }))
            return;
    }
    p.fillRect(rect(), flaeche());
    beschriften(p);
}

void Beschriftung::beschriften(QPainter& p) {
    const Design& d = label_.design();
    p.setPen(farbe(d.fore, Qt::black));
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
        return uebersetzt(Zugang::wert(image_.Picture).titel());  // the pictures' titles are texts of the game
    } catch (const SvgFehler&) {
        return {};  // said where it was read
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
        } catch (const SvgFehler&) {
            // Nothing may leave a paint event: a broken picture (said where it
            // was read, bild.cpp) shows as nothing and is not read again until
            // the size changes.
            bild_ = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
            bild_.fill(Qt::transparent);
        }
        bild_.setDevicePixelRatio(verhaeltnis);
        name_ = bild.name();
    }
    p.drawImage(QRectF(rect()), bild_);
}

QRectF Figur::linie(QSizeF groesse, double bw) const {
    QRectF r = QRectF(QPointF(), groesse).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    if (control_.design().shape == Form::Kreis) {
        double s = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    }
    return r;
}

void Figur::malen(QPainter& p) {
    const Design& d = control_.design();
    const double bw = strichbreite();
    const QRectF r = linie(size(), bw);
    // A fill under the line, or a line so thin that Qt draws it piece by piece,
    // would blend twice in its picture: those are drawn directly.
    const bool behalten = d.fill == Fuellung::Keine && bw > 1;
    if (!behalten || !vorrat_.hinlegen(p, *this, QImage::Format_ARGB32_Premultiplied, Qt::transparent, bw,
                                       [&](QPainter& bild) { formMalen(bild, r, bw); }))
        formMalen(p, r, bw);
    if (d.shape == Form::Kreis) {
        p.setRenderHint(QPainter::Antialiasing);
        zeichenMalen(p, r, bw);
    }
}

void Figur::formMalen(QPainter& p, const QRectF& r, double bw) {
    const Design& d = control_.design();
    p.setRenderHint(QPainter::Antialiasing);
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

// The sign of a circle, in black a quarter of its line wide, so that it shows
// on every colour of line and field and in grey. `mitte` is the middle of its line.
void Figur::zeichenMalen(QPainter& p, const QRectF& mitte, double bw) {
    const Kennzeichen zeichen = Zugang::wert(shape_.Zeichen);
    if (zeichen == Kennzeichen::Keins) return;
    const double m = std::max(bw / 4, 1 / devicePixelRatioF());
    const QPointF z = mitte.center();
    const double aussen = mitte.width() / 2 + bw / 2, innen = mitte.width() / 2 - bw / 2;
    p.setPen(QPen(Qt::black, m, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The ends of a bar through the middle lie on the outer edge with their corners.
    const double arm = std::sqrt(std::max(0.0, aussen * aussen - m * m / 4));
    switch (zeichen) {
        case Kennzeichen::Plus:
            p.drawLine(z - QPointF(arm, 0), z + QPointF(arm, 0));
            p.drawLine(z - QPointF(0, arm), z + QPointF(0, arm));
            break;
        case Kennzeichen::Kreuz: {
            const double d = arm / std::sqrt(2.0);
            p.drawLine(z - QPointF(d, d), z + QPointF(d, d));
            p.drawLine(z - QPointF(d, -d), z + QPointF(d, -d));
            break;
        }
        case Kennzeichen::Umrandet:
            p.drawEllipse(z, aussen - m / 2, aussen - m / 2);
            if (innen > 0) p.drawEllipse(z, innen + m / 2, innen + m / 2);
            break;
        case Kennzeichen::Keins:
            break;
    }
}

void Strich::zeigen(Aspekt a) {
    Ansicht::zeigen(a);
    if (a == Aspekt::Geometrie) {
        int zugabe = std::max(1, static_cast<int>(std::lround(control_.design().borderWidth * zoom().faktor())));
        resize(width() + zugabe, height() + zugabe);
    }
}

void Strich::malen(QPainter& p) {
    const Design& d = control_.design();
    const Zoom z = zoom();
    // The middle of the pixel the line starts and ends in.
    auto punkt = [&](float x, float y) { return QPointF(z.genau(x - d.left) + 0.5, z.genau(y - d.top) + 0.5); };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(farbe(d.border), strichbreite()));
    p.drawLine(punkt(d.x1, d.y1), punkt(d.x2, d.y2));
}

Kasten::Kasten(PictureBox& box, QWidget& eltern) : Gemalt(box, eltern), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Kasten::malen(QPainter& p) {
    const Design& d = control_.design();
    p.fillRect(rect(), farbe(d.back, Qt::white));
}

}  // namespace tk::detail
