// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <climits>

#include "toolkit/verdeckung.h"
#include "toolkit/zugang.h"

namespace tk::detail {

QColor farbe(Farbe f) { return QColor::fromRgb(f & 0xFFFFFFu); }

QFont schrift(const Schrift& s, const QFont& basis) {
    if (s.name.empty()) return basis;
    QFont f(QString::fromStdString(s.name));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(s.size);
    f.setBold(s.bold);
    f.setUnderline(s.underline);
    return f;
}

namespace {
struct Paar {
    int qt, code;
};
constexpr Paar tasten[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},    {Qt::Key_Pause, 19},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},     {Qt::Key_Left, 37},   {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
};
}  // namespace

int klassischerCode(int k) {
    for (const Paar& p : tasten)
        if (p.qt == k) return p.code;
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;  // same codes
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    return 0;
}

int qtTaste(int code) {
    for (const Paar& p : tasten)
        if (p.code == code) return p.qt;
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return code;
    if (code >= 112 && code < 136) return Qt::Key_F1 + (code - 112);
    return Qt::Key_unknown;
}

// --- Fenster ---------------------------------------------------------------

Fenster::Fenster(Screen& screen, Qt::WindowFlags flags) : QWidget(nullptr, flags), screen_(screen) {
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, farbe(screen.design().back));
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowTitle(QString::fromStdString(screen.design().caption));
    if (!screen.design().font.name.empty()) setFont(schrift(screen.design().font, font()));
}

void Fenster::keyPressEvent(QKeyEvent* e) {
    // With key preview the screen has already seen a key meant for one of its controls.
    QWidget* fokus = focusWidget();
    bool schonGesehen = screen_.design().keyPreview && fokus && fokus != this;
    if (!schonGesehen) Zugang::tasteEmpfangen(screen_, klassischerCode(e->key()));
}

void Fenster::vorschau(int keyCode) {
    if (screen_.design().keyPreview) Zugang::tasteEmpfangen(screen_, keyCode);
}

void Fenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    lageGeaendert();
    Zugang::groesseEmpfangen(screen_, width(), height());
}

void Fenster::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    lageGeaendert();
}

void Fenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) lageGeaendert();
}

void Fenster::verdecken(bool verdeckt) {
    if (verdeckt == verdeckt_) return;
    verdeckt_ = verdeckt;
    setUpdatesEnabled(!verdeckt);
    if (!verdeckt) {
        repaint();
    } else if (QBackingStore* bild = backingStore()) {
        // Painting sizes it to the window again.
        bild->resize(QSize(1, 1));
    }
}

// The desktop shows a covered screen after all (another program's window or
// the user raised it): it is painted once and lets go of its picture again.
bool Fenster::eventFilter(QObject* objekt, QEvent* e) {
    if (verdeckt_ && e->type() == QEvent::Expose && objekt == windowHandle() && windowHandle()->isExposed()) {
        verdecken(false);
        verdecken(true);
    }
    return QWidget::eventFilter(objekt, e);
}

bool Fenster::event(QEvent* e) {
    // A repaint asked for before the cover came (a control moved on a running
    // field) would size the picture to the window again, though it paints nothing.
    // Uncovered, the window is painted whole anyway.
    if (verdeckt_ && e->type() == QEvent::UpdateRequest) return true;
    return QWidget::event(e);
}

void Fenster::closeEvent(QCloseEvent* e) {
    e->ignore();  // the unload hides the window
    Zugang::schliessenEmpfangen(screen_);
}

bool Tastenvorschau::eventFilter(QObject* ziel, QEvent* e) {
    if (e->type() == QEvent::KeyPress && ziel->isWidgetType()) {
        auto* w = static_cast<QWidget*>(ziel);
        auto* fenster = qobject_cast<Fenster*>(w->window());
        // Only the first delivery, to the focused control, not its way up to the window.
        if (fenster && w != fenster && w == fenster->focusWidget())
            fenster->vorschau(klassischerCode(static_cast<QKeyEvent*>(e)->key()));
    }
    return QObject::eventFilter(ziel, e);
}

// --- painted controls ------------------------------------------------------

Gemalt::Gemalt(Control& control, QWidget* parent) : QWidget(parent), control_(control) {
    setFocusPolicy(Qt::NoFocus);
    // A painted control without a click handler lets clicks through to what lies below.
    if (!control.onClick) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Gemalt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Zugang::malen(control_, p);
}

void Gemalt::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Zugang::geklickt(control_);
}

// --- Bildflaeche -----------------------------------------------------------

const QImage& Bildflaeche::gemalt(const Bild& bild, qreal pixelverhaeltnis) {
    const QSize pixel(qRound(width() * pixelverhaeltnis), qRound(height() * pixelverhaeltnis));
    if (bild_.size() != pixel || bild_.devicePixelRatio() != pixelverhaeltnis || name_ != bild.name()) {
        bild_ = Zugang::svg(bild).bild(pixel);
        bild_.setDevicePixelRatio(pixelverhaeltnis);
        name_ = bild.name();
    }
    return bild_;
}

// --- Knopf -----------------------------------------------------------------

Knopf::Knopf(Control& control, QWidget* parent) : QPushButton(parent) {
    setAutoDefault(true);  // Enter clicks the focused button
    if (control.design().back != Standardfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, farbe(control.design().back));
        pal.setColor(QPalette::ButtonText, Qt::black);
        setPalette(pal);
    }
    connect(this, &QPushButton::clicked, this, [&control] { Zugang::geklickt(control); });
}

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
    int versatz = gedrueckt ? 1 : 0;  // the caption sinks with the face
    p.drawText(r.adjusted(3 + versatz, 3 + versatz, -3 + versatz, -3 + versatz),
               Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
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

Zeile::Zeile(TextBox& box, const std::string& text, QWidget* parent) : QLineEdit(parent), box_(box) {
    faerben(this, box.design());
    setText(QString::fromStdString(text));
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { Zugang::textVomWidget(box_, text.toStdString()); });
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

Mehrzeilig::Mehrzeilig(TextBox& box, const std::string& text, QWidget* parent) : QPlainTextEdit(parent), box_(box) {
    faerben(this, box.design());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);  // as in classic forms, so the keyboard can leave the box; Enter still breaks the line
    setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        Zugang::textVomWidget(box_, toPlainText().replace('\n', "\r\n").toStdString());
    });
}

void Mehrzeilig::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) Zugang::geklickt(box_);
}

}  // namespace tk::detail
