#pragma once
// A screen: a window built from its design table whenever it is loaded.
#include <initializer_list>
#include <vector>

#include "toolkit/design.h"

class QWidget;

namespace tk {

class Control;
class Timer;
namespace detail {
class Fenster;
}

class Screen {
public:
    explicit Screen(FormDesign design);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen();

    // Loads the screen if needed, shows it modally and returns once it has been unloaded.
    void showModal();
    // Hides the screen and destroys its controls; safe from the screen's own handlers.
    void unload();
    bool geladen() const { return geladen_; }

    // Client area in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    const FormDesign& design() const { return design_; }

    // As a player does: a key pressed and released while this screen is in front.
    void taste(int keyCode);
    // A key held down: its press, `wiederholungen` repeats of the keyboard (each
    // a release and a press marked as repeated, as X11 sends them), its release.
    // Keys reach this screen only while it is in front.
    void halten(int keyCode, int wiederholungen);
    // Closing the window with its close box or the window manager.
    void schliessen();
    // Loaded, shown, and no other screen or message box in front of it, so
    // that it takes the player's clicks and keys.
    bool vorne() const;
    // The colour a player sees at pixel (x, y) of the client area.
    Farbe pixel(int x, int y) const;
    // The control that has the keyboard focus, if any.
    Control* fokus() const;
    QWidget* fenster() const;  // toolkit use only

    // Toolkit internals.
    void registriere(Control* c) { controls_.push_back(c); }
    void registriere(Timer* t) { timers_.push_back(t); }
    void tasteEmpfangen(int keyCode);
    void groesseEmpfangen(int pixelBreite, int pixelHoehe);
    static const std::vector<Screen*>& alle();

protected:
    virtual void Load() {}
    virtual void Resize() {}
    virtual void KeyDown(int /*keyCode*/) {}
    // Drawing order front to back, where it differs from the order of declaration.
    void zeichenfolge(std::initializer_list<Control*> vorneNachHinten);

private:
    detail::Fenster* laden();  // gives the new window
    QWidget* startfokus() const;
    void pruefeGeladen() const;

    FormDesign design_;
    std::vector<Control*> controls_;
    std::vector<Control*> folge_;
    std::vector<Timer*> timers_;
    detail::Fenster* fenster_ = nullptr;
    bool geladen_ = false;
    int pixelBreite_ = -1, pixelHoehe_ = -1;
};

}  // namespace tk
