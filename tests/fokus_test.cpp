// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard focus on screens whose design gives it to no control: the first
// control that can take it has it, so Enter and Space press its button.
#include <gtest/gtest.h>

#include <functional>

#include "tests/testumgebung.h"

namespace {

class FokusTest : public SpielTest {};

}  // namespace

TEST_F(FokusTest, EnterUndLeertasteDrueckenDenEinzigenKnopf) {
    struct Fall {
        const char* name;
        tk::Screen& screen;
        tk::Button& knopf;
    } faelle[] = {
        {"Game Over!", program->gameOver, program->gameOver.Ende},
        {"Highscoreliste", program->highscoreliste, program->highscoreliste.Weg_Damit},
    };
    for (const Fall& f : faelle) {
        for (int taste : {tk::Taste::Enter, tk::Taste::Leertaste}) {
            SCOPED_TRACE(std::string(f.name) + ", key " + std::to_string(taste));
            bool offen = false;
            zeit().wenn(f.screen, [&] {
                EXPECT_EQ(fokus(f.screen), &f.knopf);
                tk::taste(f.screen, taste);
                offen = f.screen.geladen();
                if (offen) schliessen(f.screen);
            });
            f.screen.showModal();
            EXPECT_FALSE(offen) << "the key did not press the button";
        }
    }
}
