// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tk/control.h"
#include "tk/screen.h"
#include "tk/sprache.h"

// Lays out the screen for a lost game: a message, a picture and one button. The controls attach to
// the screen through `this` in their initializers, so they exist before the constructor body hooks
// up the click.
class Program;

// Shown when a game is lost; the field closes itself once this is gone.
class GameOver : public tk::Screen {
public:
    explicit GameOver(Program& program);

    // The text quotes the caption of the button below, so the two must change together.
    tk::Label Label1{this, {.left = 1440, .top = 600, .width = 6855, .height = 2775,
                            .caption = TK_TEXT("Spiel", "Game Over! Nochmal? Dann klick auf \"Ende\"."),
                            .fore = 0x00FF00,
                            .font = {"Arial", 36, true}, .transparent = true}};
    tk::Image Image1{this, {.left = 6240, .top = 3480, .width = 1890, .height = 1770, .picture = "gameover.svg",
                            .stretch = true, .accessibleName = TK_TEXT("Spiel", "Game Over")}};
    tk::Button Ende{this, {.left = 2520, .top = 4440, .width = 1335, .height = 495,
                           .caption = TK_TEXT("Spiel", "Ende"), .cancel = true}};
};
