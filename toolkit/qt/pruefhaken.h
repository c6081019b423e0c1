// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The toolkit's seams for tests: what the test driver hooks into so that a game
// repeats and a moment inside a save can be caught. The game's own code never
// includes this; tests reach it through testtreiber/testtreiber.h.
#include "../innen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tk {

// Told when code touches a control or timer of an unloaded screen, instead of
// the debug build's abort.
using Verletzungsmelder = void (*)(const std::string&);
void setzeVerletzungsmelder(Verletzungsmelder);

// So that games repeat: while a seed is set, seeding from the clock takes it
// instead; and the next draws of Zufall() give `werte` in order (each in
// [0, 1)) before the generator goes on. Both replace what was set before.
void ZufallSaatStattUhr(std::optional<uint32_t> saat);
void ZufallVorgeben(std::vector<float> werte);

// Moments of saving at which a test can stop or kill the writer, taken from the
// writer's own progress rather than from the clock.
enum class Schreibmoment {
    SperreBesetzt,    // MitSperre finds the lock held by another game and is about to wait for it
    HalbGeschrieben,  // half of the new content is written to the temporary file
    Geschrieben,      // all of it is written and flushed; the old file is still in place
    Ersetzt,          // the new file has taken the old one's place
};
void setzeSchreibbeobachter(std::function<void(Schreibmoment)> beobachter);

// Told each time a window has been given something to say (tk::Ansage): the
// window, whose accessible tree then holds it as a screen reader reads it. The
// platform's own events go out only while a screen reader listens, which tests
// on the offscreen platform cannot have.
void setzeAnsagebeobachter(std::function<void(QWidget& fenster)> beobachter);

}  // namespace tk
