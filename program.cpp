#include "program.h"

Program::Program(std::string highscoreVerzeichnis)
    : module1(*this, std::move(highscoreVerzeichnis)),
      startseite(*this),
      monsterwahl(*this),
      anleitung(*this),
      form1(*this),
      gameOver(*this),
      kiosk(*this),
      gewonnen(*this),
      highscoreliste(*this) {}
