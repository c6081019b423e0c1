// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "tk/control.h"
#include "tk/controlarray.h"
#include "tk/screen.h"
#include "tk/sprache.h"
#include "tk/timer.h"

class Program;

// The playing field: one load is one game.
class Form1 : public tk::Screen {
public:
    explicit Form1(Program& program);

    // Timers due on the same beat tick in the order declared here, and the game depends on it:
    // the cannon throws before the kringlos fall, and the last second stops the fall at once.
    tk::Timer Kanone{this, {.interval = 0, .enabled = false}};  // wait before the next bomb
    tk::Timer ExE{this, {.interval = 400, .enabled = false}};   // explosion shown
    tk::Timer Bomber{this, {.interval = 1, .enabled = false}};  // bomb flight
    tk::Timer Uhr{this, {.interval = 1000, .enabled = true}};   // the clock
    tk::Timer Timer1{this, {.interval = 1, .enabled = true}};   // the fall tick

    tk::Image Explosion{this, {.left = 720, .top = 8040, .width = 1575, .height = 1455, .visible = false,
                               .picture = "explosion.svg", .stretch = true,
                               .accessibleName = TK_TEXT("Spiel", "Explosion")}};
    tk::Image Bombe{this, {.left = 1560, .top = 1800, .width = 1095, .height = 1095, .visible = false,
                           .picture = "bombe.svg", .stretch = true, .accessibleName = TK_TEXT("Spiel", "Bombe")}};
    tk::Label Pausenanzeige{this, {.left = 2160, .top = 3360, .width = 8415, .height = 3015,
                                   .caption = TK_TEXT("Spiel", "Geschafft! Für den Nächsten Level einfach die Leertaste drücken!"),
                                   .back = 0xC04000, .fore = 0xFFFF00, .font = {"Arial", 36, true, true},
                                   .visible = false}};
    tk::Label Levelanzeige{this, {.left = 0, .top = 720, .width = 1815, .height = 375,
                                  .caption = TK_TEXT("Spiel", "  Level: 1"),
                                  .back = 0x00C000, .fore = 0x0000FF, .font = {"Arial", 15.75f, true}}};
    tk::Label Zeitanzeige{this, {.left = 0, .top = 360, .width = 1815, .height = 375, .back = 0xFF0000,
                                 .fore = 0x00FFFF, .font = {"Arial", 14.25f, true}}};
    tk::Label Balken{this, {.left = 2520, .top = 8880, .width = 5175, .height = 135, .back = 0xC00000,
                            .accessibleName = TK_TEXT("Spiel", "Balken")}};
    tk::Label Punkteanzeige{this, {.left = 0, .top = 0, .width = 2775, .height = 375,
                                   .caption = TK_TEXT("Spiel", "Punkte: 0"),
                                   .back = 0x0000C0, .fore = 0xFFFF00, .font = {"Arial", 14.25f, true}}};
    tk::Image Monster{this, {.left = 4800, .top = 7440, .width = 1500, .height = 1500, .picture = "monster0.svg"}};
    // Tag "1": 1 point, "2": 10 points, anything else shortens the bar.
    tk::ControlArray<tk::Shape, 8> kringlo{
        this,
        {{.left = 5640, .top = 720, .width = 495, .height = 495, .tag = "0", .shape = tk::Form::Kreis,
          .border = 0xC04000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "brauner Kringlo")},
         {.left = 9480, .top = 2520, .width = 495, .height = 495, .tag = "0", .shape = tk::Form::Kreis,
          .border = 0xC04000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "brauner Kringlo")},
         {.left = 9120, .top = 1320, .width = 495, .height = 495, .tag = "0", .shape = tk::Form::Kreis,
          .border = 0xC04000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "brauner Kringlo")},
         {.left = 3360, .top = 840, .width = 495, .height = 495, .tag = "0", .shape = tk::Form::Kreis,
          .border = 0xC04000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "brauner Kringlo")},
         {.left = 9120, .top = 3720, .width = 495, .height = 495, .tag = "1", .shape = tk::Form::Kreis,
          .border = 0x008000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "grüner Kringlo")},
         {.left = 6360, .top = 2040, .width = 495, .height = 495, .tag = "1", .shape = tk::Form::Kreis,
          .border = 0x008000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "grüner Kringlo")},
         {.left = 8760, .top = 0, .width = 495, .height = 495, .tag = "1", .shape = tk::Form::Kreis,
          .border = 0x008000, .borderWidth = 13, .accessibleName = TK_TEXT("Spiel", "grüner Kringlo")},
         {.left = 4680, .top = 2160, .width = 615, .height = 615, .tag = "2", .shape = tk::Form::Kreis,
          .border = 0xC0C000, .borderWidth = 15, .accessibleName = TK_TEXT("Spiel", "gelber Kringlo")}}};

    int16_t Punkte = 0;
    int16_t Zeit = 0;   // seconds left in this level
    int16_t Level = 0;
    std::array<int16_t, 8> Tempo{};  // fall step of each kringlo, twips per tick
    int16_t BombeSchritt = 0;        // sideways step of the bomb, positive to the right
    int16_t BombeBremse = 0;         // taken off BombeSchritt after each step

    // Which of the five timers run: remembered while a modal screen is open over the field.
    struct Timerschalter {
        bool Bomber = false, Kanone = false, ExE = false, Uhr = false, Timer1 = false;
        bool operator==(const Timerschalter&) const = default;
    };
    Timerschalter LaufendeTimer() const;
    void TimerAnhalten();
    void TimerFortsetzen();

private:
    void Load() override;
    void Resize() override;
    void KeyDown(int keyCode) override;
    void Timer1_Tick();
    void Uhr_Tick();
    void Kanone_Tick();
    void Bomber_Tick();
    void ExE_Tick();

    static bool Kollision(const tk::Control& a, const tk::Control& b);
    void PunkteDazu(int n);
    void MonsterAufBalken();
    void KringloNeu(int i);
    bool BalkenKuerzen();
    long BalkenRest() const;
    std::string BalkenHaelt(bool alsEr) const;
    void StandAnsagen();
    void KanoneLaden();
    void Explodieren();

    Timerschalter TimerStand;
    Program& program;
};
