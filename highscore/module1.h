// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <cstdint>
#include <optional>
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
    // False when the last HighscoreLesen found a table it could not read (a
    // directory in its place, no permission, held by another program): the
    // places are then empty, and nothing is written over that table.
    bool TabelleLesbar = true;

    void HighscoreLesen();
    void HighscoreSchreiben();

private:
    std::string Programmordner() const;
    std::string Programmdatei() const;
    std::string Ablage() const;  // where the table is kept
    std::optional<std::string> Inhalt(const std::string& ablage) const;

    Program& program;
    std::string verzeichnis_;
};
