// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/fenster.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "qt/eventloop.h"
#include "qt/monitor.h"
#include "qt/sprache.h"
#include "qt/steuerelemente.h"
#include "qt/verdeckung.h"
#include "qt/zoom.h"
#include "qt/zugang.h"

namespace tk::detail {

QColor farbe(Farbe f) { return QColor::fromRgb(f & 0xFFFFFFu); }
QColor farbe(Farbe f, const QColor& standard) { return f == Standardfarbe ? standard : farbe(f); }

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
    // The window is no stop of the keyboard: it shows no focus. Without a control
    // to take them (the field), keys come to it all the same.
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, farbe(screen.design().back));
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowTitle(uebersetzt(screen.design().caption));
    setAccessibleName(uebersetzt(screen.design().accessibleName));
    if (!screen.design().font.name.empty()) grundschrift_ = schrift(screen.design().font, font());
    // The design size is also what a window manager restores a maximized screen to.
    resize(zoom_.pixel(QSizeF(screen.design().width, screen.design().height)));
    zoomSetzen(zoom_);
}

void Fenster::zoomSetzen(Zoom zoom) {
    zoom_ = zoom;
    setFont(zoom.schrift(grundschrift_));
    const FormDesign& d = screen_.design();
    if (!d.maximized) {
        const QSize groesse = zoom.pixel(QSizeF(d.width, d.height));
        if (d.border == Rand::FesterDialog)
            setFixedSize(groesse);
        else
            resize(groesse);
    }
    for (Control* c : Zugang::controls(screen_))
        if (Ansicht* ansicht = Zugang::ansicht(*c)) ansicht->zoomen();
}

void Fenster::einpassen() {
    if (passeEin_) return;  // the window's own resize on the way
    // Qt has the window on another monitor for a moment, its size and place
    // turned by that one's scale: fitted to that, it would stay so. It is fitted
    // once Qt has it back.
    nachholen_ = !aufSeinemBildschirm(*this);
    if (nachholen_) return;
    passeEin_ = true;
    // Qt may have the window back before it tells of the change of monitor:
    // the widget then still has the size the other monitor's scale gave it.
    const bool uneins = isVisible() && windowHandle() && windowHandle()->geometry().size() != size();
    if (std::exchange(bildschirmNeu_, false) || uneins) {
        const bool fest = !screen_.design().maximized && !isMaximized() && groesseBeimEinpassen_.isValid();
        lageUebernehmen(*this, fest ? groesseBeimEinpassen_ : windowHandle()->geometry().size());
    }
    rahmenBeimEinpassen_ = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const Einpassung passend = einpassung(lage());
    if (passend.zoom != zoom_) zoomSetzen(passend.zoom);
    if (passend.nach) rahmenNach(*this, *passend.nach);
    passeEin_ = false;
    groesseBeimEinpassen_ = size();
    Zugang::groesseEmpfangen(screen_, static_cast<float>(zoom_.twips(width())),
                             static_cast<float>(zoom_.twips(height())));
}

Fensterlage Fenster::lage() const {
    const FormDesign& d = screen_.design();
    Fensterlage lage{.zoom = zoom_,
                     .maximiert = d.maximized,
                     .design = QSizeF(d.width, d.height),
                     .feste = d.maximized ? feste() : QRectF(),
                     .client = size(),
                     .arbeitsflaeche = EventLoop::aktuell().arbeitsflaeche(*this)};
    if (!d.maximized) lage.rahmen = EventLoop::aktuell().rahmen(*this);
    const qreal verhaeltnis = devicePixelRatioF();
    lage.bruchteilig = verhaeltnis != std::floor(verhaeltnis);
    if (!d.maximized && isVisible() && !isMaximized()) lage.gerahmt = rahmenJetzt(*this);
    return lage;
}

// The fixed controls as they stand; their top and left margin counts from 0.
QRectF Fenster::feste() const {
    double links = std::numeric_limits<double>::max(), oben = links, rechts = 0, unten = 0;
    for (const Control* c : Zugang::feste(screen_)) {
        const double l = Zugang::wert(c->Left), t = Zugang::wert(c->Top);
        links = std::min(links, std::max(0.0, l));
        oben = std::min(oben, std::max(0.0, t));
        rechts = std::max(rechts, l + Zugang::wert(c->Width));
        unten = std::max(unten, t + Zugang::wert(c->Height));
    }
    if (rechts == 0 && unten == 0) return {};
    return QRectF(QPointF(links, oben), QPointF(rechts, unten));
}

// A change of the screen the window is on, or of its work area, fits the
// design again.
void Fenster::bildschirmFolgen() {
    QWindow* fenster = windowHandle();
    if (!fenster) return;
    disconnect(arbeitsflaecheFolgen_);
    if (QScreen* schirm = fenster->screen())
        arbeitsflaecheFolgen_ = connect(schirm, &QScreen::availableGeometryChanged, this, [this] { einpassen(); });
}

// On another monitor, the window follows that one's work area. Qt brings a
// window back from a monitor where it had it for a moment without telling the
// widget, which keeps the place and size turned by that monitor's scale: at the
// next fit the widget takes its native window's place again, and a screen of
// fixed size the size it had at its last fit, also where the window has really
// moved to a monitor of another scale.
void Fenster::bildschirmGewechselt() {
    bildschirmFolgen();
    bildschirmNeu_ = true;
    einpassen();
}

void Fenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (QWindow* fenster = windowHandle(); fenster && !folgt_) {
        folgt_ = true;
        connect(fenster, &QWindow::screenChanged, this, [this] {
            // Queued: Qt turns the window's place by the new monitor's scale
            // only after it has told of it.
            QMetaObject::invokeMethod(this, &Fenster::bildschirmGewechselt, Qt::QueuedConnection);
        });
        bildschirmFolgen();
    }
}

void Fenster::keyPressEvent(QKeyEvent* e) {
    // Alt+F4 asks to close, as the close box does, also where no window manager
    // or system menu would (a screen without a border, a bare X server).
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::AltModifier) {
        Zugang::schliessenEmpfangen(screen_);
        return;
    }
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
    einpassen();
}

void Fenster::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    lageGeaendert();
    rahmenPruefen();
    if (isVisible()) steuerelementeAusgeben(screen_);
}

void Fenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) lageGeaendert();
    if (e->type() == QEvent::ActivationChange) {
        rahmenPruefen();
        if (isVisible()) steuerelementeAusgeben(screen_);
    }
}

// Framed now, the frame may need a smaller zoom or another place. A manager
// that keeps the client where the program put it frames it without a move,
// and activates it then. A move of the player's own is left as it is; a fit
// left for later is made now.
void Fenster::rahmenPruefen() {
    if (nachholen_ || (windowHandle() && windowHandle()->frameMargins() != rahmenBeimEinpassen_)) einpassen();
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
    // A manager shows a new window once it has framed it, without a move where it
    // stands where it was put: the fit left till then is made now.
    if (nachholen_ && e->type() == QEvent::Expose && objekt == windowHandle()) einpassen();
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

}  // namespace tk::detail
