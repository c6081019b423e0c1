// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design tables: what a screen and each of its controls look like when
// the screen is loaded. Positions and sizes are twips (15 per pixel).
#include <cstdint>
#include <string>

namespace tk {

using Farbe = uint32_t;                  // 0xRRGGBB
constexpr Farbe Standardfarbe = 0xFFFFFFFFu;  // the platform's own colour

struct Schrift {
    std::string name{};  // empty: the screen's font
    float size = 9.75f;
    bool bold = false;
    bool underline = false;
};

enum class Ausrichtung { Links, Zentriert };
enum class Form { Rechteck, Kreis, AbgerundetesRechteck };
enum class Fuellung { Keine, Voll, Kreuzschraffur };
// A circle's second sign beside its colour, drawn over it in black: a plus or a
// cross through it, or its line edged on both sides. Other shapes show none.
enum class Kennzeichen { Keins, Plus, Kreuz, Umrandet };

// One row of a design table. Fields a control kind does not use stay at their defaults.
struct Design {
    float left = 0, top = 0, width = 0, height = 0;
    std::string caption{};  // caption of a label or button, text of a text box
    Farbe back = Standardfarbe;
    Farbe fore = Standardfarbe;
    Schrift font{};
    bool visible = true;
    std::string tag{};
    bool transparent = false;  // label without background
    Ausrichtung align = Ausrichtung::Links;
    int maxLength = 0;  // typed characters of a text box; 0 is unlimited
    bool multiLine = false;
    std::string picture{};  // resource name of an image, e.g. "monster0.svg"
    bool stretch = false;
    Form shape = Form::Rechteck;
    Farbe border = 0x000000;
    int borderWidth = 1;  // pixels
    Fuellung fill = Fuellung::Keine;
    Farbe fillColor = 0x000000;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends of a line
    bool focus = false;  // has the keyboard focus when the screen opens
    bool cancel = false;  // Escape clicks it, as it does a dialog's cancel button
    // One of a choice (an image that is clicked to choose it): to a screen
    // reader a radio button, checked while its Value is set.
    bool option = false;
    // What a screen reader calls it where its caption or picture does not say (a text box, the bar).
    std::string accessibleName{};
};

struct TimerDesign {
    int interval = 0;  // milliseconds; 0 never ticks
    bool enabled = false;
};

enum class Rand { Veraenderbar, Keiner, FesterDialog };
enum class Startposition { System, Bildschirmmitte };

struct FormDesign {
    std::string caption{};
    Farbe back = 0xC0C0C0;
    float width = 0, height = 0;  // design client area in twips
    bool maximized = false;
    Rand border = Rand::Veraenderbar;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool taskbar = true;
    Startposition start = Startposition::System;
    bool keyPreview = false;
    Schrift font{};
    std::string accessibleName{};  // for a screen without a caption
};

// Classic key codes.
namespace Taste {
constexpr int Enter = 13, Escape = 27, Leertaste = 32, Links = 37, Hoch = 38, Rechts = 39, Runter = 40;
constexpr int S = 'S';  // letters have their capital's code
}

}  // namespace tk
