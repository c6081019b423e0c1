#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

// The start page.
class Startseite : public tk::Screen {
public:
    explicit Startseite(Program& program);

    tk::TextBox Spielername{this, {.left = 1560, .top = 480, .width = 7935, .height = 495, .back = 0xFF8000,
                                   .font = {"Arial", 14.25f, true}}};
    tk::Image Monster{this, {.left = 2040, .top = 1440, .width = 4455, .height = 4455, .stretch = true}};

private:
    Program& program;
};
