// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/monsterwahl.h"

#include "program.h"
#include "tk/sprache.h"

// Lets the player pick one of five monsters and hands the choice to the start page. A click on a
// picture moves the frame, shows the name and remembers the index; only the accept button then
// writes the picture and the flag MonsterGewaehlt into the program. Cancelling unloads the screen
// and leaves both as they were.
Monsterwahl::Monsterwahl(Program& program)
    : Screen({.caption = TK_TEXT("Spiel", "Monsterauswahl"),
              .back = 0x8080FF, .width = 11265, .height = 7875}), program(program) {
    // The frames lie over the images.
    zeichenfolge({&Monstername, &Line5, &Marker[0], &Marker[1], &Marker[2], &Marker[3], &Marker[4], &monster[0],
                  &monster[1], &monster[2], &monster[3], &monster[4], &Auswählen, &Abbruch});
    monster.onClick([this](int i) { monster_Click(i); });
    Auswählen.onClick = [this] { Auswählen_Click(); };
    Abbruch.onClick = [this] { Abbruch_Click(); };
}

void Monsterwahl::Load() {
    MarkerAus();
    // Also the titles of the monsters' pictures, which screen readers say.
    Monsternamen = {tk::Uebersetzt(TK_TEXT("Spiel", "Redieon, der Königs-Raptor")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "Gravkav, der Keulen-Totenschädel")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "Grimp, der mit dem Karies")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "Hollidir, das Großmaul")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "Darkbat, der Unheimliche"))};
}

void Monsterwahl::MarkerAus() {
    for (int i = 0; i < Marker.size(); ++i) Marker[i].Visible = false;
}

// index must be 0 to 4, as it selects the frame, the name and the picture alike. All frames are
// hidden first, so that just one remains visible.
void Monsterwahl::monster_Click(int index) {
    MarkerAus();
    Marker[index].Visible = true;
    Monstername.Caption = Monsternamen[static_cast<size_t>(index)];
    Auswahl = static_cast<int16_t>(index);
    Auswählen.Visible = true;
    // The one framed is the one chosen, also to a screen reader.
    for (int i = 0; i < monster.size(); ++i) monster[i].Value = i == index;
}

// Start_Click on the start page refuses a game until this flag is set.
void Monsterwahl::Auswählen_Click() {
    program.startseite.Monster.Picture = monster[Auswahl].Picture;
    program.MonsterGewaehlt = true;
    unload();
}

void Monsterwahl::Abbruch_Click() { unload(); }
