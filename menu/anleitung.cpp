#include "menu/anleitung.h"

#include "program.h"

Anleitung::Anleitung(Program& program)
    : Screen({.caption = "Anleitung", .back = 0xFF0000, .width = 11070, .height = 9255}), program(program) {
    Command1.onClick = [this] { Command1_Click(); };
}

void Anleitung::Command1_Click() { unload(); }
