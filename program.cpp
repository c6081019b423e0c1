// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "tk/anwendung.h"

// KRINGLO_ID is set by the build, which names the desktop entry by it too.
const tk::Kennung Program::kennung{.name = "kringlospiel", .desktopEintrag = KRINGLO_ID, .icon = "icon.svg"};

Program::Program(std::string highscoreVerzeichnis, std::string einstellungsdatei)
    : module1(*this, std::move(highscoreVerzeichnis)),
      einstellungen(std::move(einstellungsdatei)),
      startseite(*this),
      monsterwahl(*this),
      anleitung(*this),
      form1(*this),
      gameOver(*this),
      kiosk(*this),
      gewonnen(*this),
      highscoreliste(*this) {}
