// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tk/control.h"
#include "tk/controlarray.h"
#include "tk/screen.h"
#include "tk/sprache.h"

// Shows the table as three parallel label columns, where one index across them is one row. The
// constructor builds the rows, and Load then fills in names and scores.
class Program;

// The ten best results, as the highscore file holds them.
class Highscoreliste : public tk::Screen {
public:
    explicit Highscoreliste(Program& program);

    tk::ControlArray<tk::Label, 10> Platz;
    // Names and scores hold sample captions until Load replaces them; the place numbers stay as
    // built.
    tk::ControlArray<tk::Label, 10> Spielername;
    tk::ControlArray<tk::Label, 10> Punkte;
    tk::Button Weg_Damit{this, {.left = 6960, .top = 8280, .width = 2535, .height = 495,
                                .caption = TK_TEXT("Spiel", "Zurück zur Startseite"),
                                .back = 0xFFFFFF, .font = {"Arial", 9.75f, true}}};

private:
    void Load() override;
    void KeyDown(int keyCode) override;
    void Weg_Damit_Click();

    Program& program;
};
