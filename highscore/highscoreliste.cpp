#include "highscore/highscoreliste.h"

#include "program.h"

Highscoreliste::Highscoreliste(Program& program) : Screen({.caption = "Highscoreliste"}), program(program) {}
