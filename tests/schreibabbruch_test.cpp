// A crash in the middle of writing the highscore file: a child process writes
// big tables with the game's own writer, over and over, and is killed at a
// random moment. The file is then always the whole old or the whole new table.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "tests/testumgebung.h"

namespace {

std::string inhaltVon(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

// Kills the child when the test leaves early.
class Kind {
public:
    explicit Kind(pid_t pid) : pid_(pid) {}
    ~Kind() { toeten(); }
    Kind(const Kind&) = delete;
    // SIGKILL: no handler, no clean-up, as when the power goes.
    int toeten() {
        int status = 0;
        if (pid_ > 0 && kill(pid_, SIGKILL) == 0) waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_;
};

class Schreibabbruch : public SpielTest {
protected:
    // A won game's table: ten names of 50000 characters, so that a write takes a while.
    void tabelle(char zeichen, int16_t punkte) {
        Module1& m = program->module1;
        for (size_t i = 0; i < m.Namen.size(); ++i) {
            m.Namen[i] = std::string(50'000, zeichen) + std::to_string(i);
            m.Punktzahlen[i] = static_cast<int16_t>(1000 - 50 * i);
        }
        program->form1.Punkte = punkte;
        program->startseite.Spielername.Text = std::string(1, zeichen);
    }
    void schreiben(char zeichen, int16_t punkte) {
        tabelle(zeichen, punkte);
        program->module1.HighscoreSchreiben();
    }
};

}  // namespace

TEST_F(Schreibabbruch, NachEinemAbsturzBeimSchreibenIstDieDateiGanzAltOderGanzNeu) {
    const auto datei = verzeichnis.pfad() / "highscore.txt";
    int alteGefunden = 0, neueGefunden = 0;
    zeit().wenn(program->startseite, [&] {
        const auto anfang = std::chrono::steady_clock::now();
        schreiben('n', 500);
        const std::string neu = inhaltVon(datei);
        schreiben('a', 2000);
        const std::string alt = inhaltVon(datei);
        const auto dauer = (std::chrono::steady_clock::now() - anfang) / 2;
        ASSERT_GT(alt.size(), 500'000u);
        ASSERT_NE(alt, neu);

        std::mt19937 zufall(std::random_device{}());
        for (int runde = 0; runde < 30; ++runde) {
            int rohr[2];
            ASSERT_EQ(pipe(rohr), 0);
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(rohr[0]);
                char los = 1;
                if (write(rohr[1], &los, 1) != 1) _exit(1);
                for (;;) {
                    schreiben('n', 500);
                    schreiben('a', 2000);
                }
            }
            Kind kind(pid);
            close(rohr[1]);
            char los = 0;
            ASSERT_EQ(read(rohr[0], &los, 1), 1);
            close(rohr[0]);
            std::this_thread::sleep_for(dauer * std::uniform_real_distribution<double>(0, 3)(zufall));
            int status = kind.toeten();
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

            std::string jetzt = inhaltVon(datei);
            if (jetzt == alt) {
                ++alteGefunden;
            } else if (jetzt == neu) {
                ++neueGefunden;
            } else {
                FAIL() << "round " << runde << ": a torn file of " << jetzt.size() << " bytes";
            }
        }
        program->startseite.unload();
    });
    program->startseite.showModal();
    // Killed before and after a replacement: both tables must have been seen.
    std::cout << "killed while writing: " << alteGefunden << " times the old file, " << neueGefunden
              << " times the new one\n";
    EXPECT_GT(alteGefunden, 0);
    EXPECT_GT(neueGefunden, 0);
    EXPECT_TRUE(zeit().meldungen.empty());
}
