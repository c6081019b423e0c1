#include "menu/startseite.h"

#include "program.h"

Startseite::Startseite(Program& program)
    : Screen({.caption = "Das leckerste Kringlospiel", .back = 0xFF00FF, .width = 10875, .height = 9225,
              .maximized = true}),
      program(program) {}
