#include "highscore/gewonnen.h"

#include "program.h"

Gewonnen::Gewonnen(Program& program) : Screen({.caption = "Endlich geschafft"}), program(program) {}
