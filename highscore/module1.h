// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <cstdint>
#include <string>

class Program;

// The highscore table and its file highscore.txt, as the screens use them;
// the file's content itself is highscoredatei.h's.
class Module1 {
public:
    // An empty directory means the one that holds the program.
    Module1(Program& program, std::string verzeichnis);

    std::array<std::string, 10> Namen;
    std::array<int16_t, 10> Punktzahlen{};

    void HighscoreLesen();
    void HighscoreSchreiben();

private:
    std::string Programmdatei() const;
    std::string Ablage() const;  // where the table is kept
    std::string Inhalt(const std::string& ablage) const;

    Program& program;
    std::string verzeichnis_;
};
