// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop/kiosk.h"

#include <optional>
#include <string>

#include "program.h"
#include "tk/sprache.h"
#include "tk/zahlen.h"

namespace {
const char* const Sorry = TK_TEXT("Spiel", "Sorry!");
}  // namespace

Kiosk::Kiosk(Program& program)
    : Screen({.caption = TK_TEXT("Spiel", "Supermarkt für Balken"), .back = 0x0000FF, .width = 10140, .height = 8490,
              .maximized = true, .start = tk::Startposition::Bildschirmmitte}),
      program(program) {
    Timer1.onTick = [this] { Timer1_Tick(); };
    Balken.onClick([this](int i) { Balken_Click(i); });
    Einkaufszettel.onChange([this](int) { Nachzaehlen(); });
    Einkaufszettel.onClick([this](int) { Einkaufszettel_Click(); });
    Zurücksetzen.onClick = [this] { Zurücksetzen_Click(); };
    Kaufen.onClick = [this] { Kaufen_Click(); };
    Tschüss.onClick = [this] { Losfahren(); };
}

// Escape leaves as the close box does: at once, without the drive-off.
void Kiosk::KeyDown(int keyCode) {
    if (keyCode == tk::Taste::Escape) unload();
}

void Kiosk::Load() {
    Punktekonto.Caption = tk::Uebersetzt(TK_TEXT("Spiel", "Punkte: ")) + tk::ZahlText(program.form1.Punkte);
    Nachzaehlen();
    tk::Ansage(Punktekonto.Caption);  // what there is to spend
}

// A row whose total leaves the 16-bit range is skipped; the sum keeps its value.
void Kiosk::Nachzaehlen() {
    Summe = 0;
    for (int i = 0; i < Balken.size(); ++i) {
        std::optional<int> preis = tk::GanzeZahl(Balken[i].Tag());  // the price
        if (!preis) continue;
        double zeile = Summe + tk::Zahlwert(Einkaufszettel[i].Text()) * *preis;
        if (auto neu = tk::RundeGanz16(zeile)) Summe = *neu;
    }
    // Worked out wide: the points minus a negative basket may pass 32767.
    Übrig.Caption =
        tk::Uebersetzt(TK_TEXT("Spiel", "Übrig: ")) + tk::ZahlText(static_cast<double>(program.form1.Punkte) - Summe);
}

void Kiosk::Balken_Click(int index) {
    tk::TextBox& zettel = Einkaufszettel[index];
    zettel.Text = tk::ZahlText(tk::Zahlwert(zettel.Text()) + 1);
}

// Clicking into a count box clears the sum; the rest shown stays until the next recount.
void Kiosk::Einkaufszettel_Click() { Summe = 0; }

void Kiosk::Zurücksetzen_Click() {
    for (int i = 0; i < Einkaufszettel.size(); ++i) Einkaufszettel[i].Text = "0";
}

void Kiosk::Kaufen_Click() {
    Form1& feld = program.form1;
    if (feld.Punkte < Summe) {
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", " Sie haben nicht genügend Punkte um soviel Holz zu Kaufen! Tut mir leid!")),
                    tk::Uebersetzt(Sorry));
        return;
    }
    // Worked out wide, so that any basket is paid exactly; what the bar or the
    // points cannot take is refused before anything changes.
    double breite = static_cast<double>(feld.Balken.Width) + Summe * 200.0;
    double links = static_cast<double>(feld.Balken.Left) - Summe * 100.0;
    std::optional<int16_t> punkte = tk::Passend<int16_t>(static_cast<double>(feld.Punkte) - Summe);
    if (breite < 0) {
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", " Soviel Balken haben Sie gar nicht, um ihn zu verkaufen! Tut mir leid!")),
                    tk::Uebersetzt(Sorry));
        return;
    }
    if (!punkte) {
        tk::Meldung(tk::Uebersetzt(TK_TEXT("Spiel", " Soviele Punkte passen nicht auf Ihr Punktekonto! Tut mir leid!")),
                    tk::Uebersetzt(Sorry));
        return;
    }
    feld.Balken.Width = static_cast<float>(breite);
    feld.Balken.Left = static_cast<float>(links);
    feld.Punkte = *punkte;
    Losfahren();
}

// The cart drives off; each new start counts its 49 ticks again.
void Kiosk::Losfahren() {
    Timer1.Enabled = true;
    Takt = 1;
}

void Kiosk::Timer1_Tick() {
    Wagen.Left = Wagen.Left + 300;
    Takt = static_cast<int16_t>(Takt + 1);
    if (Takt == 50) unload();
}
