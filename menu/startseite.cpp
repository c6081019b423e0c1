// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/startseite.h"

#include "program.h"
#include "tk/sprache.h"

Startseite::Startseite(Program& program)
    : Screen({.caption = TK_TEXT("Spiel", "Das leckerste Kringlospiel"),
              .back = 0xFF00FF, .width = 10875, .height = 9225,
              .maximized = true}),
      program(program) {
    Start.onClick = [this] { Start_Click(); };
    monsterauswahl.onClick = [this] { monsterauswahl_Click(); };
    A.onClick = [this] { A_Click(); };
    Highscore.onClick = [this] { Highscore_Click(); };
    Ende.onClick = [this] { Ende_Click(); };
    Zeichen.onClick = [this] { Zeichen_Click(); };
}

void Startseite::Load() {
    program.MonsterGewaehlt = false;
    Zeichen.Value = program.einstellungen.lesen("Zeichen") == "an";
}

void Startseite::Start_Click() {
    // The name is checked first; a name of blanks is a name.
    if (Spielername.Text().empty()) {
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", "Bitte geben Sie IHREN Namen in das Textfeld ein!")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "KEIN NAME")));
    } else if (program.MonsterGewaehlt) {
        program.form1.showModal();  // one game; back here when the field has unloaded itself
    } else {
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", "Bitte suchen Sie sich ein Monster in 'Monsterauswahl' aus!")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "KEIN MONSTER!")));
    }
}

void Startseite::monsterauswahl_Click() { program.monsterwahl.showModal(); }

void Startseite::A_Click() { program.anleitung.showModal(); }

void Startseite::Highscore_Click() { program.highscoreliste.showModal(); }

void Startseite::Ende_Click() { tk::Beenden(); }

// Where it cannot be stored, the choice holds for this run.
void Startseite::Zeichen_Click() { program.einstellungen.schreiben("Zeichen", Zeichen.Value ? "an" : "aus"); }
