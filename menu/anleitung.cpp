#include "menu/anleitung.h"

#include "program.h"

Anleitung::Anleitung(Program& program) : Screen({.caption = "Anleitung"}), program(program) {}
