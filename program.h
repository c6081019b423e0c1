// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One instance of every screen, the highscore module, the player's settings
// and the shared flag. Screens reach each other through it.
#include "game/form1.h"
#include "game/gameover.h"
#include "highscore/gewonnen.h"
#include "highscore/highscoreliste.h"
#include "highscore/module1.h"
#include "menu/anleitung.h"
#include "menu/monsterwahl.h"
#include "menu/startseite.h"
#include "shop/kiosk.h"
#include "tk/einstellungen.h"

namespace tk {
struct Kennung;
}

class Program {
public:
    // Empty: the highscores next to the program, the settings in the player's configuration place.
    explicit Program(std::string highscoreVerzeichnis = {}, std::string einstellungsdatei = {});

    static const tk::Kennung kennung;  // the game's name, desktop entry and window icon

    Module1 module1;
    tk::Einstellungen einstellungen;  // what the player chose, kept for the next start
    Startseite startseite;
    Monsterwahl monsterwahl;
    Anleitung anleitung;
    Form1 form1;
    GameOver gameOver;
    Kiosk kiosk;
    Gewonnen gewonnen;
    Highscoreliste highscoreliste;

    bool MonsterGewaehlt = false;  // a monster has been taken on the choice screen
};
