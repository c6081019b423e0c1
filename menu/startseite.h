// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tk/control.h"
#include "tk/screen.h"
#include "tk/sprache.h"

// Lays out the start page and binds its controls to the other screens, which are opened modally
// through program. A game needs two things first: a name in Spielername and a monster taken over
// from the choice screen. The choice screen writes the picture here directly, which is why the
// controls are public.
class Program;

// The start page: the hub every other screen returns to. It holds the
// player's name, the chosen monster's picture and whether the kringlos show
// their signs, for the other screens.
class Startseite : public tk::Screen {
public:
    // Only binds the handlers and stores the reference. Program builds this screen before the
    // others, so they must not be used yet at this point.
    explicit Startseite(Program& program);

    tk::Label Label1{this, {.left = 240, .top = 480, .width = 1215, .height = 495, .caption = TK_TEXT("Spiel", "Name"),
                            .back = 0xFF0000, .fore = 0x00FFFF, .font = {"Arial", 18, true}}};
    tk::TextBox Spielername{this, {.left = 1560, .top = 480, .width = 7935, .height = 495, .back = 0xFF8000,
                                   .font = {"Arial", 14.25f, true}, .accessibleName = TK_TEXT("Spiel", "Name")}};
    // Has no picture until Auswählen_Click of the monster choice copies one in.
    tk::Image Monster{this, {.left = 2040, .top = 1440, .width = 4455, .height = 4455, .stretch = true}};
    // Signs on the kringlos beside their colours, remembered for the player.
    tk::CheckBox Zeichen{this, {.left = 6720, .top = 5280, .width = 3855, .height = 600,
                                .caption = TK_TEXT("Spiel", "Farben schwer zu unterscheiden? Kringlos mit Zeichen"),
                                .back = 0xFFFF80, .fore = 0x000000, .font = {"Arial", 9.75f, true}}};
    // A label that serves as a button: its onClick runs Start_Click. Ende works the same way.
    tk::Label Start{this, {.left = 5880, .top = 6000, .width = 4695, .height = 2535,
                           .caption = TK_TEXT("Spiel", "Spiel Beginnen!"),
                           .back = 0x8080FF, .font = {"Arial", 48, true}}};
    tk::Button monsterauswahl{this, {.left = 1320, .top = 6600, .width = 2535, .height = 495,
                                     .caption = TK_TEXT("Spiel", "Monsterauswahl"),
                                     .back = 0xFFFF80, .font = {"Arial", 9.75f, true}}};
    tk::Button A{this, {.left = 0, .top = 7200, .width = 2535, .height = 495, .caption = TK_TEXT("Spiel", "Anleitung"),
                        .back = 0x80FF80, .font = {"Arial", 9.75f, true}}};
    tk::Button Highscore{this, {.left = 2640, .top = 7200, .width = 2535, .height = 495,
                                .caption = TK_TEXT("Spiel", "Highscoreliste"),
                                .back = 0x00C000, .font = {"Arial", 9.75f, true},
                                .focus = true}};
    tk::Label Ende{this, {.left = 1320, .top = 7800, .width = 2535, .height = 375,
                          .caption = TK_TEXT("Spiel", "     Spiel verlassen"), .back = 0x80FFFF, .fore = 0x000000,
                          .font = {"Arial", 9.75f, true}}};

private:
    // Clears MonsterGewaehlt, so a monster must be chosen after loading. Zeichen is ticked only if
    // the stored setting is exactly "an"; with another value it is unticked.
    void Load() override;
    // Checks the name before the monster, so if both are lacking only the message about the name
    // appears.
    void Start_Click();
    void monsterauswahl_Click();
    void A_Click();
    void Highscore_Click();
    void Ende_Click();
    // Stores "an" or "aus", the words that Load compares with.
    void Zeichen_Click();

    Program& program;
};
