#pragma once
#include "toolkit/control.h"
#include "toolkit/screen.h"

class Program;

class Kiosk : public tk::Screen {
public:
    explicit Kiosk(Program& program);

private:
    Program& program;
};
