// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tk/control.h"
#include "tk/screen.h"
#include "tk/sprache.h"

// Shows the rules of the game in a multi-line text box with one button below it. The start page
// opens the screen with showModal, and a click on the button unloads it again. Nothing is read
// from or written to the rest of the program.
class Program;

// The rules of the game as a fixed text.
class Anleitung : public tk::Screen {
public:
    // Takes a Program like the other screens, but keeps no reference to it.
    explicit Anleitung(Program& program);

    // Regeln may be used here although it is declared further down, because member initializers
    // see the whole class. The text breaks its lines itself with \r\n, so changing width or font
    // can add further breaks.
    tk::TextBox Text1{this, {.left = 0, .top = 120, .width = 10935, .height = 7215, .caption = Regeln,
                             .back = 0xFF0000, .fore = 0x00FFFF, .font = {"Arial", 18, true}, .multiLine = true,
                             .focus = true, .accessibleName = TK_TEXT("Spiel", "Anleitung")}};
    tk::Button Command1{this, {.left = 4080, .top = 8280, .width = 3255, .height = 735,
                               .caption = TK_TEXT("Spiel", "Zur Startseite"),
                               .back = 0x00FFFF, .font = {"Arial", 18, true}, .cancel = true}};

private:
    // Bound to Command1 in the constructor.
    void Command1_Click();

    // Line by line as the player reads them, blanks at the line ends included.
    static constexpr const char* Regeln = TK_TEXT("Spiel",
        "Als erstes tippst du deinen Namen in das Feld ein.Such dir \r\n"
        "dann ein Monster aus \"Monsterauswahl\" aus. Wenn du \r\n"
        "das getan hast, klicke auf \"Spiel \r\n"
        "starten\". Dann beginnt das Spiel. Die grünen Kringlos und die \r\n"
        "gelben Kringlos musst \r\n"
        "du fangen, die braunen nicht. Wenn du einen gelben Kringlo \r\n"
        "fängst, dann bekommst du 10 Punkte.  Wenn du einen \r\n"
        "grünen Kringlo fängst, bekommst du 1 Punkt. Wenn du einen \r\n"
        "braunen Kringlo fängst, wird der Balken kleiner. \r\n"
        "Wenn der Balken kleiner als das Monster ist, hast du verloren. \r\n"
        "Wenn du die Eingabetaste drückst kommst du \r\n"
        "zum Kiosk.Dort kannst du Balken für Punkte kaufen. Wenn du \r\n"
        "genug Balken gekauft hast klick auf \"Kaufen\" \r\n"
        "und das Spiel geht weiter. Im 2. Level kommt eine \r\n"
        "Bombe,die dich,wenn du sie \r\n"
        "fängst, sofort tötet. Mit S hörst du den Stand.\r\n");
};
