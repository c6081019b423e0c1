// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screen: a window built from its design table whenever it is loaded.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tk/design.h"

namespace tk {

class Control;
class Timer;
class EventLoop;
namespace detail {
class Fenster;
struct Zugang;
}  // namespace detail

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

    // Client area in twips, also where the screen is drawn smaller to fit.
    float ScaleWidth() const;
    float ScaleHeight() const;

    const FormDesign& design() const { return design_; }

protected:
    virtual void Load() {}
    virtual void Resize() {}
    virtual void KeyDown(int /*keyCode*/) {}
    // Drawing order front to back, where it differs from the order of declaration.
    void zeichenfolge(std::initializer_list<Control*> vorneNachHinten);
    // On a maximized screen that places some controls itself, the others: the
    // ones that stand where the design puts them, which must stay on screen
    // when it is small. Without this, all controls stand where they are put.
    void festeSteuerelemente(std::initializer_list<Control*> feste) { feste_ = feste; }
    // The order a screen reader reads the controls in, where it differs from
    // the design's (a table read row by row).
    void lesefolge(std::vector<Control*> folge) { lesefolge_ = std::move(folge); }

private:
    friend class Control;
    friend class Timer;
    friend class EventLoop;
    friend struct detail::Zugang;

    void registriere(Control* c) { controls_.push_back(c); }
    void registriere(Timer* t) { timers_.push_back(t); }
    static const std::vector<Screen*>& alle();

    detail::Fenster* laden();  // gives the new window
    // The control that takes the keyboard first; none leaves it to the window.
    Control* startfokus() const;
    void pruefeGeladen() const;
    // Loaded, shown, and no other screen or message box in front of it, so
    // that it takes the player's clicks and keys.
    bool vorne() const;
    void tasteEmpfangen(int keyCode);
    void groesseEmpfangen(float breite, float hoehe);  // the client area in twips
    void schliessenEmpfangen();  // the close box or the window manager

    FormDesign design_;
    std::vector<Control*> controls_;
    std::vector<Control*> folge_;
    std::vector<Control*> feste_;
    std::vector<Control*> lesefolge_;
    std::vector<Timer*> timers_;
    detail::Fenster* fenster_ = nullptr;
    bool geladen_ = false;
    float breite_ = -1, hoehe_ = -1;  // the client area last told, in twips
};

// A modal message box with one OK button; returns when OK has been pressed.
void Meldung(const std::string& prompt, const std::string& titel);
// Tells a screen reader `text` at once, as something that happens on the
// screen in front; it takes no keyboard and shows nothing. Nothing where no
// screen reader listens.
void Ansage(const std::string& text);
// Ends the program: every screen is unloaded.
void Beenden();

}  // namespace tk
