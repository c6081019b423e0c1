#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

class GameOver : public tk::Screen {
public:
    explicit GameOver(Program& program);

private:
    Program& program;
};
