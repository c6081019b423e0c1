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

    // As a player does: a mouse click on the control. False when the player
    // could not click it (screen not in front, control hidden or covered).
    bool klick();
    bool hatFokus() const;

    Screen& screen() const { return screen_; }
    const Design& design() const { return design_; }
    QWidget* widget() const { return widget_; }  // toolkit use only
    PictureBox* box() const { return box_; }

    // Toolkit internals.
    virtual void erzeugen(QWidget* parent);
    virtual void malen(QPainter&) const {}
    void vergessen() { widget_ = nullptr; }
    virtual void zuruecksetzen();
    void geaendert(Aspekt) override;
    void zugriffPruefen() const override;
    void geklickt();

protected:
    virtual QWidget* neuesWidget(QWidget* parent) = 0;
    virtual void zeigen(Aspekt);  // bring the widget up to date
    void neuZeichnen();

private:
    Screen& screen_;
    PictureBox* box_ = nullptr;
    const Design design_;
    QWidget* widget_ = nullptr;
};

class Label : public Control {
public:
    Label(Screen* s, const Design& d) : Control(s, d), Caption(*this, Aspekt::Text, d.caption) {}
    Label(PictureBox* b, const Design& d) : Control(b, d), Caption(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Caption;
    void zuruecksetzen() override;
    void malen(QPainter&) const override;

protected:
    QWidget* neuesWidget(QWidget* parent) override;
};

class Button : public Control {
public:
    Button(Screen* s, const Design& d) : Control(s, d), Caption(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Caption;
    void zuruecksetzen() override;

protected:
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
};

class TextBox : public Control {
public:
    TextBox(Screen* s, const Design& d) : Control(s, d), Text(*this, Aspekt::Text, d.caption) {}
    Eigenschaft<std::string> Text;
    std::function<void()> onChange;  // also when code sets the text

    // As a player does: types the characters into the box (it takes the focus first).
    void tippen(const std::string& zeichen);
    void zuruecksetzen() override;
    void textVomWidget(const std::string& text);

protected:
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
};

class Image : public Control {
public:
    Image(Screen* s, const Design& d);
    // A picture not stretched gives the control the picture's own size.
    Eigenschaft<Bild> Picture;
    void zuruecksetzen() override;
    void malen(QPainter&) const override;

protected:
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;

private:
    void eigeneGroesse();  // a picture not stretched gives its own size
};

class Shape : public Control {
public:
    Shape(Screen* s, const Design& d) : Control(s, d) {}
    Shape(PictureBox* b, const Design& d) : Control(b, d) {}
    void malen(QPainter&) const override;

protected:
    QWidget* neuesWidget(QWidget* parent) override;
};

// A straight line from (x1, y1) to (x2, y2); Left, Top, Width, Height are its bounding box.
class Line : public Control {
public:
    Line(Screen* s, const Design& d);
    Line(PictureBox* b, const Design& d);
    void malen(QPainter&) const override;

protected:
    QWidget* neuesWidget(QWidget* parent) override;
    void zeigen(Aspekt) override;
};

// A container: its children's positions are relative to it and move with it.
class PictureBox : public Control {
public:
    PictureBox(Screen* s, const Design& d) : Control(s, d) {}
    void aufnehmen(Control* kind) { kinder_.push_back(kind); }
    void zuruecksetzen() override;
    void erzeugen(QWidget* parent) override;
    void malen(QPainter&) const override;

protected:
    QWidget* neuesWidget(QWidget* parent) override;

private:
    std::vector<Control*> kinder_;
};

}  // namespace tk
