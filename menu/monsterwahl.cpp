#include "menu/monsterwahl.h"

#include "program.h"

Monsterwahl::Monsterwahl(Program& program) : Screen({.caption = "Monsterauswahl"}), program(program) {}
