#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

class Highscoreliste : public tk::Screen {
public:
    explicit Highscoreliste(Program& program);

private:
    Program& program;
};
