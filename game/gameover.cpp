#include "game/gameover.h"

#include "program.h"

GameOver::GameOver(Program& program) : Screen({.caption = "Game Over!"}), program(program) {}
