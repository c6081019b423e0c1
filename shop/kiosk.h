// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

#include "tk/control.h"
#include "tk/controlarray.h"
#include "tk/screen.h"
#include "tk/sprache.h"
#include "tk/timer.h"

// Sells bar length for points, between the count boxes and the playing field. Each offer has a
// button and a count box with the same index; a changed count leads to Nachzaehlen, which
// recomputes Summe and the points left. Kaufen_Click settles the basket against the points and the
// bar in program.form1. After a purchase or a goodbye, Losfahren starts the timer that moves the
// cart, and its last tick unloads the screen.
class Program;

// The Kringlo-Kiosk: points buy bar length for the playing field.
class Kiosk : public tk::Screen {
public:
    explicit Kiosk(Program& program);

    // Off until Losfahren enables it, so the cart stands still while the player shops.
    tk::Timer Timer1{this, {.interval = 1, .enabled = false}};

    // Parent of the shape and the lines below, so it must be declared before them. The drive-off
    // changes only its Left: 49 ticks of 300 take it from 2880 to 17580.
    tk::PictureBox Wagen{this, {.left = 2880, .top = 5520, .width = 4095, .height = 2415, .back = 0x0000FF,
                                .accessibleName = TK_TEXT("Spiel", "Einkaufswagen")}};
    tk::Shape Shape1{&Wagen, {.left = 720, .top = 480, .width = 2535, .height = 975,
                              .shape = tk::Form::AbgerundetesRechteck, .border = 0xFF0000,
                              .fill = tk::Fuellung::Kreuzschraffur, .fillColor = 0xFF0000}};
    tk::Line Line1{&Wagen, {.x1 = 840, .y1 = 1440, .x2 = 480, .y2 = 1920}};
    tk::Line Line2{&Wagen, {.x1 = 3120, .y1 = 1440, .x2 = 3480, .y2 = 1800}};
    tk::Line Line3{&Wagen, {.x1 = 960, .y1 = 480, .x2 = 120, .y2 = 240}};
    tk::Line Line4{&Wagen, {.x1 = 720, .y1 = 600, .x2 = 120, .y2 = 240}};

    tk::Label Punktekonto{this, {.left = 0, .top = 0, .width = 2775, .height = 375,
                                 .caption = TK_TEXT("Spiel", "Punkte: 0"),
                                 .back = 0x0000C0, .fore = 0xFFFF00, .font = {"Arial", 14.25f, true}}};
    // The points minus Summe; it turns negative when the basket costs more than the player has.
    tk::Label Übrig{this, {.left = 5040, .top = 0, .width = 2775, .height = 375,
                           .caption = TK_TEXT("Spiel", "Übrig: 0"),
                           .back = 0x0000C0, .fore = 0xFFFF00, .font = {"Arial", 14.25f, true}}};
    tk::Button Tschüss{this, {.left = 240, .top = 840, .width = 1815, .height = 495,
                              .caption = TK_TEXT("Spiel", "Tschüss!"),
                              .back = 0xC000C0, .font = {"Arial", 12, true}}};
    tk::Label Label6{this, {.left = 2640, .top = 840, .width = 2535, .height = 495,
                            .caption = TK_TEXT("Spiel", "Kringlo-Kiosk"),
                            .back = 0xFF8000, .font = {"Arial", 18, true}}};
    tk::Button Kaufen{this, {.left = 5760, .top = 720, .width = 2535, .height = 735,
                             .caption = TK_TEXT("Spiel", "Kaufen!"),
                             .back = 0xFF00FF, .font = {"Arial", 15.75f, true}}};
    tk::Label Anzahl{this, {.left = 8520, .top = 1200, .width = 1095, .height = 375,
                            .caption = TK_TEXT("Spiel", "  Anzahl"),
                            .back = 0x00FF00, .fore = 0x000000, .font = {"Arial", 12, true}}};
    // The tops of these five labels match the rows of the offers and count boxes.
    tk::Label Label1{this, kostet(1920)};
    tk::Label Label2{this, kostet(2640)};
    tk::Label Label3{this, kostet(3360)};
    tk::Label Label4{this, kostet(4080)};
    tk::Label Label5{this, kostet(4800)};

    // The offers; Tag is the price of one unit in points.
    tk::ControlArray<tk::Button, 5> Balken{
        this,
        {angebot(1920, 5655, 495, TK_TEXT("Spiel", "Balken: 50 Punkte"), "50", true),
         angebot(2640, 4695, 495, TK_TEXT("Spiel", "Balken: 25 Punkte"), "25"),
         angebot(3360, 3735, 495, TK_TEXT("Spiel", "Balken: 10 Punkte"), "10"),
         angebot(4080, 2655, 555, TK_TEXT("Spiel", "Balken: 5 Punkte"), "5"),
         angebot(4800, 1695, 555, TK_TEXT("Spiel", "Balken: 2 Punkte"), "2")}};

    // Each named for a screen reader by its column and its offer's row.
    tk::ControlArray<tk::TextBox, 5> Einkaufszettel{
        this, {zettel(1920, TK_TEXT("Spiel", "Anzahl, Balken: 50 Punkte")),
               zettel(2640, TK_TEXT("Spiel", "Anzahl, Balken: 25 Punkte")),
               zettel(3360, TK_TEXT("Spiel", "Anzahl, Balken: 10 Punkte")),
               zettel(4080, TK_TEXT("Spiel", "Anzahl, Balken: 5 Punkte")),
               zettel(4800, TK_TEXT("Spiel", "Anzahl, Balken: 2 Punkte"))}};

    tk::Button Zurücksetzen{this, {.left = 4560, .top = 4920, .width = 3135, .height = 495,
                                   .caption = TK_TEXT("Spiel", "Korb ganz ausleeren"), .back = 0xFF0000,
                                   .font = {"Arial", 9.75f, true}}};

private:
    // These three helpers are static because they run while the members are still being
    // initialized; they build a Design from their arguments alone.
    static tk::Design kostet(float top) {
        return {.left = 120, .top = top, .width = 1575, .height = 495,
                .caption = TK_TEXT("Spiel", "    kostet"), .back = 0xFF0000,
                .font = {"Arial", 14.25f, true}};
    }
    // preis goes into the tag as text, and Nachzaehlen reads it back as a whole number, skipping
    // the row if that fails. The caption names the price separately, so a price change must be
    // made in both.
    static tk::Design angebot(float top, float width, float height, const char* caption, const char* preis,
                              bool focus = false) {
        return {.left = 1920, .top = top, .width = width, .height = height, .caption = caption, .back = 0xC00000,
                .font = {"Arial", 9.75f, true}, .tag = preis, .focus = focus};
    }
    static tk::Design zettel(float top, const char* name) {
        return {.left = 8520, .top = top, .width = 1095, .height = 495, .caption = "0", .back = 0x00FFFF,
                .font = {"Arial", 14.25f, true}, .maxLength = 2, .accessibleName = name};
    }

    // Shows the current points and recounts, so that the points left fit the account from the
    // start.
    void Load() override;
    void KeyDown(int keyCode) override;
    // Adds count times price row by row: 2 of the first offer and 3 of the third make 2 * 50 + 3 *
    // 10 = 130, which leaves 70 of 200 points.
    void Nachzaehlen();
    // Raises the count by one in the box's text; the recount hangs on the box's onChange.
    void Balken_Click(int index);
    void Einkaufszettel_Click();
    // Makes all its checks before the first write, so a refusal leaves points and bar unchanged.
    // Each point adds 200 to the width and moves the left edge by 100, which keeps the bar's
    // centre in place: a basket of 50 widens it by 10000 and shifts it 5000 left. A negative sum
    // sells bar length back.
    void Kaufen_Click();
    void Zurücksetzen_Click();
    // Used after a purchase and by Tschüss, which buys nothing.
    void Losfahren();
    void Timer1_Tick();

    int16_t Summe = 0;  // the basket's total in points
    // Set to 1 by Losfahren; the screen unloads on reaching 50.
    int16_t Takt = 0;   // ticks of the cart's drive-off
    Program& program;
};
