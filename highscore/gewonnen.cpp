// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/gewonnen.h"

#include "program.h"
#include "tk/sprache.h"

// Records a won game while the screen loads, then lets the player go on to the highscore list or
// just leave.
Gewonnen::Gewonnen(Program& program)
    : Screen({.caption = TK_TEXT("Spiel", "Endlich geschafft"),
              .back = 0x00FFFF, .width = 10530, .height = 8535}), program(program) {
    Command1.onClick = [this] { Command1_Click(); };
    zurück.onClick = [this] { zurück_Click(); };
}

// The file holds the result before the screen appears.
void Gewonnen::Load() {
    program.module1.HighscoreLesen();
    program.module1.HighscoreSchreiben();
}

void Gewonnen::Command1_Click() {
    unload();
    // The list reads the table afresh when it loads, so a result saved in Load above can appear
    // there.
    program.highscoreliste.showModal();
}

void Gewonnen::zurück_Click() { unload(); }
