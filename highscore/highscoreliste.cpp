// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/highscoreliste.h"

#include <utility>
#include <vector>

#include "highscore/zeichensatz.h"
#include "program.h"
#include "tk/screen.h"
#include "tk/sprache.h"
#include "tk/zahlen.h"

namespace {

// Row i of one column: its top at 240 + 720 i, white, centred.
tk::Design Zeile(int i, float left, float width, std::string caption) {
    return {.left = left, .top = 240.0f + 720.0f * static_cast<float>(i), .width = width, .height = 495,
            .caption = std::move(caption), .back = 0xFFFFFF, .font = {"Arial", 15.75f, true},
            .align = tk::Ausrichtung::Zentriert};
}

tk::Design PlatzZeile(int i) { return Zeile(i, 240, 615, std::to_string(i + 1) + "."); }
tk::Design NamensZeile(int i) { return Zeile(i, 1320, 5175, "Ulvarin"); }
tk::Design PunkteZeile(int i) {
    static const char* const beispiel[] = {"2700", "2456", "1607", "1393", "1107", "998", "879", "794", "499", "300"};
    return Zeile(i, 6840, 2415, beispiel[i]);
}

}  // namespace

Highscoreliste::Highscoreliste(Program& program)
    : Screen({.caption = TK_TEXT("Spiel", "Highscoreliste"), .back = 0x0000FF, .width = 11100, .height = 9210,
              .border = tk::Rand::Keiner, .taskbar = false, .keyPreview = true}),
      Platz{this, PlatzZeile},
      Spielername{this, NamensZeile},
      Punkte{this, PunkteZeile},
      program(program) {
    Weg_Damit.onClick = [this] { Weg_Damit_Click(); };
    // Read row by row, from the first place to the tenth.
    std::vector<tk::Control*> zeilen;
    for (int i = 0; i < 10; ++i) zeilen.insert(zeilen.end(), {&Platz[i], &Spielername[i], &Punkte[i]});
    zeilen.push_back(&Weg_Damit);
    lesefolge(std::move(zeilen));
}

void Highscoreliste::Load() {
    Module1& tabelle = program.module1;
    tabelle.HighscoreLesen();
    for (int i = 0; i < 10; ++i) {
        const auto platz = static_cast<size_t>(i);
        Spielername[i].Caption = Anzeigetext(tabelle.Namen[platz]);
        // "0" for an empty place; nothing where the table could not be read.
        Punkte[i].Caption = tabelle.TabelleLesbar ? tk::ZahlText(tabelle.Punktzahlen[platz]) : "";
    }
    if (!tabelle.TabelleLesbar)
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", "Die Highscoreliste kann gerade nicht gelesen werden. Sie bleibt, wie sie ist.")),
                    tk::Uebersetzt(TK_TEXT("Spiel", "Highscoreliste")));
}

// Without a title bar the list has no close box: Escape leaves it as its button does.
void Highscoreliste::KeyDown(int keyCode) {
    if (keyCode == tk::Taste::Escape) Weg_Damit_Click();
}

void Highscoreliste::Weg_Damit_Click() { unload(); }
