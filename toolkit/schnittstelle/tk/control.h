// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls a screen is built from. Each holds its design row and its
// current state; its view (the widget on screen) exists only while the screen
// is loaded, made and kept up to date by the toolkit's Qt side.
#include <functional>
#include <string>
#include <vector>

#include "tk/bild.h"
#include "tk/design.h"
#include "tk/eigenschaft.h"

namespace tk {

class Screen;
class PictureBox;
namespace detail {
class Ansicht;
class Ansichtsbauer;
struct Zugang;
}  // namespace detail

class Control : public Eigentuemer {
public:
    Control(Screen* screen, const Design& design);
    Control(PictureBox* box, const Design& design);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Eigenschaft<float> Left, Top, Width, Height;
    Eigenschaft<bool> Visible;
    Eigenschaft<std::string> Tag;

    std::function<void()> onClick;

    const Design& design() const { return design_; }

protected:
    Screen& screen() const { return screen_; }
    virtual void zuruecksetzen();  // back to the design, as the screen loads
    void geklickt();
    void geaendert(Aspekt) override;

private:
    friend class Screen;
    friend class PictureBox;
    friend struct detail::Zugang;

    // Each kind of control asks the Qt side for its own view.
    virtual detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) = 0;
    void zugriffPruefen() const override;

    Screen& screen_;
    PictureBox* box_ = nullptr;
    const Design design_;
    detail::Ansicht* ansicht_ = nullptr;  // while loaded; its window owns it
};

class Label final : public Control {
public:
    Label(Screen* s, const Design& d) : Control(s, d), Caption(*this, Aspekt::Text, d.caption) {}
    Label(PictureBox* b, const Design& d) : Control(b, d), Caption(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Caption;

private:
    void zuruecksetzen() override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
};

class Button final : public Control {
public:
    Button(Screen* s, const Design& d) : Control(s, d), Caption(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Caption;

private:
    void zuruecksetzen() override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
};

// A box the player ticks and clears, its caption beside it; clear as the screen
// loads. A click, Space or Enter changes it, then `onClick` runs.
class CheckBox final : public Control {
public:
    CheckBox(Screen* s, const Design& d)
        : Control(s, d), Caption(*this, Aspekt::Text, d.caption), Value(*this, Aspekt::Wert) {}
    Eigenschaft<std::string> Caption;
    Eigenschaft<bool> Value;  // ticked

private:
    friend struct detail::Zugang;
    void zuruecksetzen() override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
    void wertVomWidget(bool wert);
};

class TextBox final : public Control {
public:
    TextBox(Screen* s, const Design& d) : Control(s, d), Text(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Text;
    std::function<void()> onChange;  // also when code sets the text

private:
    friend struct detail::Zugang;
    void zuruecksetzen() override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
    void textVomWidget(const std::string& text);
};

class Image final : public Control {
public:
    Image(Screen* s, const Design& d);
    // A picture not stretched gives the control the picture's own size.
    Eigenschaft<Bild> Picture;
    // Where the design says `option`: this one is the one chosen.
    Eigenschaft<bool> Value;

private:
    void zuruecksetzen() override;
    void geaendert(Aspekt) override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
    void eigeneGroesse();
};

class Shape final : public Control {
public:
    Shape(Screen* s, const Design& d) : Control(s, d), Zeichen(*this, Aspekt::Wert) {}
    Shape(PictureBox* b, const Design& d) : Control(b, d), Zeichen(*this, Aspekt::Wert) {}
    Eigenschaft<Kennzeichen> Zeichen;  // none as the screen loads

private:
    void zuruecksetzen() override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
};

// A straight line from (x1, y1) to (x2, y2); Left, Top, Width, Height are its bounding box.
class Line final : public Control {
public:
    Line(Screen* s, const Design& d);
    Line(PictureBox* b, const Design& d);

private:
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;
};

// A container: its children's positions are relative to it and move with it.
class PictureBox final : public Control {
public:
    PictureBox(Screen* s, const Design& d) : Control(s, d) {}

private:
    friend class Control;
    friend struct detail::Zugang;
    void aufnehmen(Control* kind) { kinder_.push_back(kind); }
    void zuruecksetzen() override;
    detail::Ansicht* ansichtBauen(detail::Ansichtsbauer&) override;

    std::vector<Control*> kinder_;
};

}  // namespace tk
