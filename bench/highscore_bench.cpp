// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading hostile highscore files: for each kind of file at the table's path,
// the time HighscoreLesen takes (median of several reads) and how much the
// process's peak memory grows while it reads (each kind in a fresh child
// process, so that one peak does not hide the next).
//   build/highscore_bench [reads per kind]
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/spitze.h"
#include "program.h"
#include "tk/anwendung.h"

namespace {

namespace fs = std::filesystem;

// Writes whole 1 MiB blocks, so the size is rounded up to the next MiB: 64u << 20 gives exactly 64
// writes.
void schreibe(const fs::path& pfad, size_t groesse, char zeichen) {
    std::ofstream datei(pfad, std::ios::binary);
    const std::string block(1 << 20, zeichen);
    for (size_t n = 0; n < groesse; n += block.size()) datei.write(block.data(), static_cast<std::streamsize>(block.size()));
}

}  // namespace

int main(int argc, char** argv) {
    const int lesungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The final 0 keeps a platform already set in the environment; offscreen is only the fallback.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path verzeichnis = fs::temp_directory_path() / ("kringlo-highscore-bench-" + std::to_string(getpid()));
    const fs::path datei = verzeichnis / "highscore.txt";

    // Each entry pairs the printed label with the step that puts its file at the table's path.
    struct Art {
        const char* name;
        std::function<void()> anlegen;
    } arten[] = {
        {"a real table (10 entries)",
         [&] { std::ofstream(datei, std::ios::binary) << "Kira\r\n 2700\r\nOle\r\n 2456\r\nMia\r\n 1607\r\n"; }},
        {"1 GiB of zeros, no line end (sparse)",
         [&] {
             std::ofstream(datei).close();
             // Growing the empty file makes it read as zeros for 1 << 30 = 1073741824 bytes
             // without any of them being written.
             fs::resize_file(datei, 1ull << 30);
         }},
        {"64 MiB of 0xFF (no UTF-8: Windows-1252)", [&] { schreibe(datei, 64u << 20, '\xFF'); }},
        {"64 MiB of CR (empty lines)", [&] { schreibe(datei, 64u << 20, '\r'); }},
        {"64 MiB of blanks (one score line)", [&] { schreibe(datei, 64u << 20, ' '); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", datei); }},
        {"a FIFO without a writer", [&] { mkfifo(datei.c_str(), 0644); }},
    };

    std::printf("%-42s %12s %16s\n", "file at the table's path", "read (ms)", "peak growth (KiB)");
    for (const Art& art : arten) {
        // Making the link or the FIFO fails if the name already exists, so each kind starts in an
        // empty directory. Removing a link leaves its target alone.
        fs::remove_all(verzeichnis);
        fs::create_directories(verzeichnis);
        art.anlegen();
        // Text still buffered at the fork would be copied into the child and printed a second time
        // by its own flush.
        std::fflush(stdout);
        const pid_t kind = fork();
        if (kind == 0) {
            int qtArgc = 1;
            tk::Anwendung anwendung(qtArgc, argv, Program::kennung);
            Program program(verzeichnis.string());
            // Taken after the program is set up, so its start-up is not counted. The peak never
            // falls, so reads that stay below it show a growth of 0.
            const long vorher = spitzeKb();
            std::vector<double> zeiten;
            for (int i = 0; i < lesungen; ++i) {
                const auto anfang = std::chrono::steady_clock::now();
                program.module1.HighscoreLesen();
                zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
            }
            std::sort(zeiten.begin(), zeiten.end());
            // With 5 sorted times this is index 2, the middle one; with 4 it is the upper of the
            // two middle ones.
            std::printf("%-42s %12.3f %16ld\n", art.name, zeiten[zeiten.size() / 2], spitzeKb() - vorher);
            std::fflush(stdout);
            // Leaves without running destructors or flushing stdio, hence the flush just before,
            // and keeps the child out of the parent's loop.
            _exit(0);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("%-42s failed\n", art.name);
    }
    fs::remove_all(verzeichnis);
    return 0;
}
