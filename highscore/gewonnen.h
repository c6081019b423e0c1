#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

class Gewonnen : public tk::Screen {
public:
    explicit Gewonnen(Program& program);

private:
    Program& program;
};
