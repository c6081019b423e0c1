#include "game/form1.h"

#include "program.h"

Form1::Form1(Program& program)
    : Screen({.back = 0x00FF00, .width = 11235, .height = 9705, .maximized = true, .border = tk::Rand::Keiner,
              .controlBox = false, .keyPreview = true, .font = {"System", 9.75f, true}}),
      program(program) {}
