// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls a screen is built from. Each holds its design row and its
// current state; its widget exists only while the screen is loaded.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/bild.h"
#include "toolkit/design.h"
#include "toolkit/eigenschaft.h"

class QPainter;
class QWidget;

namespace tk {

class Screen;
class PictureBox;
namespace detail {
struct Zugang;
}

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
    // The toolkit's plumbing, shared with the kinds of control.
    Screen& screen() const { return screen_; }
    QWidget* widget() const { return widget_; }
    virtual void zuruecksetzen();  // back to the design, as the screen loads
    virtual void erzeugen(QWidget* parent);
    virtual QWidget* neuesWidget(QWidget* parent) = 0;
    virtual void zeigen(Aspekt);  // bring the widget up to date
    void geklickt();

private:
    friend class Screen;
    friend class PictureBox;
    friend struct detail::Zugang;

    virtual void malen(QPainter&) const {}
    void vergessen() { widget_ = nullptr; }
    void geaendert(Aspekt) override;
    void zugriffPruefen() const override;

    Screen& screen_;
    PictureBox* box_ = nullptr;
    const Design design_;
    QWidget* widget_ = nullptr;
};

class Label final : public Control {
public:
    Label(Screen* s, const Design& d) : Control(s, d), Caption(*this, Aspekt::Text, d.caption) {}
    Label(PictureBox* b, const Design& d) : Control(b, d), Caption(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Caption;

private:
    void zuruecksetzen() override;
    void malen(QPainter&) const override;
    QWidget* neuesWidget(QWidget* parent) override;
};

class Button final : public Control {
public:
    Button(Screen* s, const Design& d) : Control(s, d), Caption(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Caption;

private:
    void zuruecksetzen() override;
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
};

class TextBox final : public Control {
public:
    TextBox(Screen* s, const Design& d) : Control(s, d), Text(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Text;
    std::function<void()> onChange;  // also when code sets the text

private:
    friend struct detail::Zugang;
    void zuruecksetzen() override;
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
    void textVomWidget(const std::string& text);
};

class Image final : public Control {
public:
    Image(Screen* s, const Design& d);
    // A picture not stretched gives the control the picture's own size.
    Eigenschaft<Bild> Picture;

private:
    void zuruecksetzen() override;
    void malen(QPainter&) const override;
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
    void eigeneGroesse();
};

class Shape final : public Control {
public:
    Shape(Screen* s, const Design& d) : Control(s, d) {}
    Shape(PictureBox* b, const Design& d) : Control(b, d) {}

private:
    void malen(QPainter&) const override;
    QWidget* neuesWidget(QWidget* parent) override;
};

// A straight line from (x1, y1) to (x2, y2); Left, Top, Width, Height are its bounding box.
class Line final : public Control {
public:
    Line(Screen* s, const Design& d);
    Line(PictureBox* b, const Design& d);

private:
    void malen(QPainter&) const override;
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
};

// A container: its children's positions are relative to it and move with it.
class PictureBox final : public Control {
public:
    PictureBox(Screen* s, const Design& d) : Control(s, d) {}

private:
    friend class Control;
    void aufnehmen(Control* kind) { kinder_.push_back(kind); }
    void zuruecksetzen() override;
    void erzeugen(QWidget* parent) override;
    void malen(QPainter&) const override;
    QWidget* neuesWidget(QWidget* parent) override;

    std::vector<Control*> kinder_;
};

}  // namespace tk
