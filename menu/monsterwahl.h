#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

class Monsterwahl : public tk::Screen {
public:
    explicit Monsterwahl(Program& program);

private:
    Program& program;
};
