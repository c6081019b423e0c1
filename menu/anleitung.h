#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

class Anleitung : public tk::Screen {
public:
    explicit Anleitung(Program& program);

private:
    Program& program;
};
