#include "shop/kiosk.h"

#include "program.h"

Kiosk::Kiosk(Program& program) : Screen({.caption = "Supermarkt für Balken"}), program(program) {}
