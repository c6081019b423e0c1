// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "tk/control.h"
#include "tk/controlarray.h"
#include "tk/screen.h"
#include "tk/sprache.h"

// Declares the screen on which a monster is chosen, with its five pictures, their frames and two
// buttons. Pictures, frames and names are three parallel arrays joined by one index, which a click
// passes to monster_Click. The choice stays in Auswahl until the player accepts it, and only then
// reaches the start page through program.
class Program;

// The monster choice: click a monster to frame it, "Den nehm ich!" takes it
// over to the start page.
class Monsterwahl : public tk::Screen {
public:
    explicit Monsterwahl(Program& program);

    // Has no caption at first; monster_Click fills it with the name of the monster clicked.
    tk::Label Monstername{this, {.left = 0, .top = 0, .width = 10815, .height = 1935, .back = 0xFF0000,
                                 .fore = 0x00FFFF, .font = {"Arial", 36, true}, .align = tk::Ausrichtung::Zentriert}};
    tk::Line Line5{this, {.x1 = 0, .y1 = 0, .x2 = 2520, .y2 = 0}};
    tk::ControlArray<tk::Image, 5> monster{
        this,
        {{.left = 360, .top = 3000, .width = 1860, .height = 1740, .picture = "monster0.svg", .stretch = true,
          .option = true},
         {.left = 8880, .top = 2880, .width = 1620, .height = 1725, .picture = "monster1.svg", .stretch = true,
          .option = true},
         {.left = 3480, .top = 3000, .width = 1740, .height = 1740, .picture = "monster2.svg", .stretch = true,
          .option = true},
         {.left = 6240, .top = 3000, .width = 1740, .height = 1620, .picture = "monster3.svg", .stretch = true,
          .option = true},
         {.left = 5280, .top = 5640, .width = 4800, .height = 1785, .picture = "monster4.svg", .stretch = true,
          .option = true}}};
    // In the same order as monster, each frame somewhat larger than its picture: the first spans
    // 120 to 2655 across, around a picture from 360 to 2220. Load hides them all through
    // MarkerAus, whatever their visible setting here.
    tk::ControlArray<tk::Shape, 5> Marker{
        this,
        {{.left = 120, .top = 2760, .width = 2535, .height = 2175, .border = 0xFFFF00, .borderWidth = 5},
         {.left = 8760, .top = 2760, .width = 1935, .height = 2175, .border = 0xFFFF00, .borderWidth = 5},
         {.left = 3120, .top = 2760, .width = 2535, .height = 2175, .border = 0xFFFF00, .borderWidth = 5},
         {.left = 5880, .top = 2760, .width = 2535, .height = 2175, .border = 0xFFFF00, .borderWidth = 5},
         {.left = 5040, .top = 5400, .width = 5415, .height = 2175, .visible = false, .border = 0xFFFF00,
          .borderWidth = 5}}};
    // Invisible until a monster is clicked, so that nothing can be accepted before a choice.
    tk::Button Auswählen{this, {.left = 0, .top = 5040, .width = 3495, .height = 855,
                                .caption = TK_TEXT("Spiel", "Den nehm ich!"),
                                .back = 0xFF0000, .font = {"Arial", 18, true}, .visible = false}};
    tk::Button Abbruch{this, {.left = 0, .top = 5880, .width = 2535, .height = 735,
                              .caption = TK_TEXT("Spiel", "Doch nicht..."),
                              .back = 0xFFFF00, .font = {"Arial", 12, true}, .focus = true, .cancel = true}};

private:
    void Load() override;
    void MarkerAus();
    void monster_Click(int index);
    void Auswählen_Click();
    void Abbruch_Click();

    // Filled in Load with the translated names, in the order of monster; a new monster needs an
    // entry in all three arrays.
    std::array<std::string, 5> Monsternamen;
    int16_t Auswahl = 0;  // the monster clicked last
    Program& program;
};
