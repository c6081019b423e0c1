// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A crash while a win is saved: a child process saves it with the game's own
// writer and is killed at a moment of the writer's own progress. The file is
// then the whole old or the whole new table, and the next win takes over the
// lock that the dead writer left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "highscore/highscoredatei.h"
#include "tests/highscoreform.h"
#include "tests/highscorekind.h"
#include "tests/testumgebung.h"

namespace {

namespace fs = std::filesystem;

class Schreibabbruch : public SpielTest {
protected:
    fs::path datei() const { return verzeichnis.pfad() / "highscore.txt"; }

    // A won game saved, with the start page loaded.
    bool sieg(const std::string& name, int16_t punkte) {
        program->startseite.Spielername.Text = name;
        program->form1.Punkte = punkte;
        program->module1.HighscoreSchreiben();
        return zeit().meldungen().empty();
    }
};

}  // namespace

TEST_F(Schreibabbruch, NachEinemAbsturzBeimSchreibenIstDieDateiGanzAltOderGanzNeu) {
    // A name longer than Qt's write buffer, so that half of the file is on the disk.
    const std::string alt = highscoreform::Beispieltabelle() + highscoreform::Zeilen({std::string(100'000, 'x'), " 1"});
    const std::string neu = TabelleSchreiben(TabelleLesen(alt), "Anna", 1000);
    struct Fall {
        tk::Schreibmoment moment;
        const std::string& erwartet;
    } faelle[] = {
        {tk::Schreibmoment::HalbGeschrieben, alt},
        {tk::Schreibmoment::Geschrieben, alt},
        {tk::Schreibmoment::Ersetzt, neu},
    };
    zeit().wenn(program->startseite, [&] {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(static_cast<int>(f.moment));
            std::ofstream(datei(), std::ios::binary) << alt;
            Schreibkind kind(f.moment, [&] { return sieg("Anna", 1000); });
            ASSERT_TRUE(kind.angehalten()) << "the writer ended before the moment";
            kind.toeten();
            const std::string jetzt = inhaltVon(datei());
            EXPECT_TRUE(jetzt == f.erwartet) << "a torn or wrong file of " << jetzt.size() << " bytes";
            EXPECT_TRUE(fs::exists(datei().string() + ".lock")) << "the dead writer left no lock";

            EXPECT_TRUE(sieg("Bert", 2000));
            EXPECT_EQ(TabelleLesen(inhaltVon(datei())).Namen[2], "Bert");
            EXPECT_FALSE(fs::exists(datei().string() + ".lock"));
        }
        program->startseite.unload();
    });
    program->startseite.showModal();
}
