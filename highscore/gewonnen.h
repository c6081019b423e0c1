// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tk/control.h"
#include "tk/screen.h"
#include "tk/sprache.h"

// Shows the win and offers two ways on: to the highscore list, or simply closing. The save is
// attempted on load, before either button can be pressed, so neither choice affects it.
class Program;

// The won screen: loading it takes the game's result into the highscore file.
class Gewonnen : public tk::Screen {
public:
    explicit Gewonnen(Program& program);

    tk::Label Label1{this, {.left = 2280, .top = 2520, .width = 6255, .height = 1335,
                            .caption = TK_TEXT("Spiel", "Glückwunsch! Du hast gewonnen!"),
                            .back = 0x0000FF, .fore = 0x00FF00,
                            .font = {"Arial", 27.75f, true}}};
    tk::Button Command1{this, {.left = 2280, .top = 3840, .width = 3135, .height = 855,
                               .caption = TK_TEXT("Spiel", "Highscoreliste"),
                               .back = 0xFF0000, .font = {"Arial", 18, true}}};
    tk::Button zurück{this, {.left = 5400, .top = 3840, .width = 3135, .height = 855,
                             .caption = TK_TEXT("Spiel", "Zur Startseite"),
                             .back = 0xFF0000, .font = {"Arial", 18, true}, .cancel = true}};

private:
    // Writes each time it runs: loading the screen twice for one game would enter the result twice
    // while lower scores remain in the table.
    void Load() override;
    void Command1_Click();
    void zurück_Click();

    // Held by reference for its table and the list screen, so it must outlive this screen.
    Program& program;
};
