#include "game/gameover.h"

#include "program.h"

GameOver::GameOver(Program& program)
    : Screen({.caption = "Game Over!", .back = 0xFF0000, .width = 9060, .height = 6630, .maximized = true,
              .border = tk::Rand::FesterDialog, .controlBox = false, .minButton = false, .maxButton = false,
              .taskbar = false}),
      program(program) {
    Ende.onClick = [this] { unload(); };
}
