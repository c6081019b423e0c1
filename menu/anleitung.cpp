// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/anleitung.h"
#include "tk/sprache.h"

// Sets up the rules page, whose one button unloads it; the Program passed in is not used.
Anleitung::Anleitung(Program&) : Screen({.caption = TK_TEXT("Spiel", "Anleitung"),
                                         .back = 0xFF0000, .width = 11070, .height = 9255}) {
    Command1.onClick = [this] { Command1_Click(); };
}

void Anleitung::Command1_Click() { unload(); }
