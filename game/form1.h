#pragma once
#include <cstdint>

#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

// The playing field.
class Form1 : public tk::Screen {
public:
    explicit Form1(Program& program);

    tk::Label Balken{this, {.left = 2520, .top = 8880, .width = 5175, .height = 135, .back = 0xC00000}};

    int16_t Punkte = 0;

private:
    Program& program;
};
