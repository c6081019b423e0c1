/*
 * Keeps a modal window in step with the flag geladen_: showModal() builds the window through
 * laden(), hands it to the event loop and waits there, while unload() takes it apart and ends the
 * wait. Load() and Resize() run on the way and may themselves unload the screen, which is why
 * geladen_ is tested again after each such step. Sizes arrive in pixels and are given out in
 * twips, 15 to the pixel. taste(), pixel() and fokus() drive and inspect the window from code.
 */
#include "toolkit/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "toolkit/control.h"
#include "toolkit/eventloop.h"
#include "toolkit/fensterverwaltung.h"
#include "toolkit/timer.h"
#include "toolkit/widgets.h"

namespace tk {

namespace {
// A static inside the function exists from the first call on, so screens constructed during static
// initialization can register too.
std::vector<Screen*>& registry() {
    static std::vector<Screen*> screens;
    return screens;
}

// CustomizeWindowHint switches off the default title bar buttons, so just those added here appear.
// Minimize and maximize need the control box as well, and maximize also a resizable border.
Qt::WindowFlags fensterArt(const FormDesign& d) {
    Qt::WindowFlags f = d.taskbar ? Qt::Window : Qt::Tool;
    if (d.border == Rand::Keiner) return f | Qt::FramelessWindowHint;
    if (d.border == Rand::FesterDialog) f |= Qt::MSWindowsFixedSizeDialogHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (d.minButton) f |= Qt::WindowMinimizeButtonHint;
        if (d.maxButton && d.border == Rand::Veraenderbar) f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}
}  // namespace

Screen::Screen(FormDesign design) : design_(std::move(design)) { registry().push_back(this); }

// unload() leaves fenster_ null, so this deletes a window just when the screen is still loaded.
Screen::~Screen() {
    std::erase(registry(), this);
    delete fenster_;
}

const std::vector<Screen*>& Screen::alle() { return registry(); }

QWidget* Screen::fenster() const { return fenster_; }

void Screen::zeichenfolge(std::initializer_list<Control*> vorneNachHinten) { folge_ = vorneNachHinten; }

void Screen::pruefeGeladen() const {
    if (!geladen_) meldeVerletzung("unloaded screen touched");
}

// A negative size means none has been received since loading; the design's width stands in until
// then. 320 pixels give 4800 twips.
float Screen::ScaleWidth() const {
    pruefeGeladen();
    return pixelBreite_ >= 0 ? pixelBreite_ * 15.0f : design_.width;
}

float Screen::ScaleHeight() const {
    pruefeGeladen();
    return pixelHoehe_ >= 0 ? pixelHoehe_ * 15.0f : design_.height;
}

void Screen::laden() {
    fenster_ = new detail::Fenster(*this, fensterArt(design_));
    fenster_->setWindowModality(Qt::ApplicationModal);
    if (!design_.taskbar) detail::ausDerTaskleiste(*fenster_);
    if (design_.border != Rand::Keiner && !design_.controlBox) detail::ohneKnoepfe(*fenster_);
    fenster_->resize(static_cast<int>(design_.width / 15), static_cast<int>(design_.height / 15));
    // Must follow resize(), since it freezes the size the window has at this moment.
    if (design_.border == Rand::FesterDialog && !design_.maximized) fenster_->setFixedSize(fenster_->size());

    // Back to front: Qt draws later siblings on top.
    std::vector<Control*> folge = folge_;
    // With controls A, B, C, D and folge_ {C, A} the list becomes C, A, B, D; created in reverse,
    // C ends on top. A control with a box() is left out unless folge_ names it.
    for (Control* c : controls_)
        if (!c->box() && std::find(folge.begin(), folge.end(), c) == folge.end()) folge.push_back(c);
    for (Control* c : controls_) c->zuruecksetzen();
    for (auto it = folge.rbegin(); it != folge.rend(); ++it) (*it)->erzeugen(fenster_);

    // Tab order follows the design table.
    QWidget* vorige = nullptr;
    for (Control* c : controls_) {
        QWidget* w = c->widget();
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (vorige) QWidget::setTabOrder(vorige, w);
        vorige = w;
    }
    for (Timer* t : timers_) t->zuruecksetzen();
    pixelBreite_ = pixelHoehe_ = -1;
    // Set before Load(), whose handler may ask for ScaleWidth() and would otherwise be reported as
    // touching an unloaded screen.
    geladen_ = true;
    Load();
}

void Screen::showModal() {
    if (geladen_ && fenster_->isVisible()) return;  // already on screen
    if (!geladen_) laden();
    if (!geladen_) return;  // the load handler unloaded it again

    EventLoop& loop = EventLoop::aktuell();
    loop.fensterZeigen(*fenster_, design_.maximized, design_.start == Startposition::Bildschirmmitte);
    if (!geladen_) return;
    groesseEmpfangen(fenster_->width(), fenster_->height());
    if (!geladen_) return;

    // If several controls have the focus flag, the last one in order of registration wins; with
    // none, the window itself takes the keyboard.
    QWidget* fokus = fenster_;
    for (Control* c : controls_)
        if (c->design().focus && c->widget()) fokus = c->widget();
    fokus->setFocus(Qt::OtherFocusReason);
    loop.modal(*this);
}

void Screen::unload() {
    if (!geladen_) return;
    // Cleared first, so that a nested unload() returns at once and keys or sizes arriving
    // meanwhile are dropped.
    geladen_ = false;
    fenster_->hide();
    for (Control* c : controls_) c->vergessen();
    // Later, so that a handler of this screen can still return through its widgets.
    fenster_->deleteLater();
    fenster_ = nullptr;
    pixelBreite_ = pixelHoehe_ = -1;
    EventLoop::aktuell().modalBeendet(*this);
}

void Screen::schliessen() { unload(); }

void Screen::tasteEmpfangen(int keyCode) {
    if (geladen_) KeyDown(keyCode);
}

// The -1 set by laden() differs from a real size, so the first one gets through; a repeated size
// does not call Resize() again.
void Screen::groesseEmpfangen(int pixelBreite, int pixelHoehe) {
    if (!geladen_ || !fenster_->isVisible()) return;
    if (pixelBreite == pixelBreite_ && pixelHoehe == pixelHoehe_) return;
    pixelBreite_ = pixelBreite;
    pixelHoehe_ = pixelHoehe;
    Resize();
}

void Screen::taste(int keyCode) {
    if (!geladen_) return;
    // The pointer turns null if the key press destroys the widget; the release is then not sent.
    QPointer<QWidget> ziel = fenster_->focusWidget() ? fenster_->focusWidget() : fenster_;
    int key = detail::qtTaste(keyCode);
    QString text = keyCode == Taste::Leertaste ? " " : keyCode == Taste::Enter ? "\r" : QString();
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    if (!ziel) return;
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
}

Farbe Screen::pixel(int x, int y) const {
    if (!fenster_) return 0;
    QImage bild = fenster_->grab(QRect(x, y, 1, 1)).toImage();
    // The mask drops the alpha byte and leaves red, green and blue.
    return bild.pixel(0, 0) & 0xFFFFFFu;
}

Control* Screen::fokus() const {
    if (!fenster_) return nullptr;
    for (Control* c : controls_)
        if (c->widget() && c->widget() == fenster_->focusWidget()) return c;
    return nullptr;
}

}  // namespace tk
