// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gameover.h"
#include "tk/sprache.h"

// Sets up a maximized dialog without a control box and ties its single button to unload(), the one
// way out that this code provides.
GameOver::GameOver(Program&)
    : Screen({.caption = TK_TEXT("Spiel", "Game Over!"),
              .back = 0xFF0000, .width = 9060, .height = 6630, .maximized = true,
              .border = tk::Rand::FesterDialog, .controlBox = false, .minButton = false, .maxButton = false,
              .taskbar = false}) {
    Ende.onClick = [this] { unload(); };
}
