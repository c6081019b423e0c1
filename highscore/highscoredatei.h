// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The content of highscore.txt, without the file: bytes to table and back.
// Ten entries of two lines each, name and score, best first; lines end with
// CR LF. Both functions are pure.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Highscoretabelle {
    std::array<std::string, 10> Namen;  // UTF-8
    std::array<int16_t, 10> Punktzahlen{};
    bool windows1252 = false;  // read from a table saved on Windows
};

// The first ten entries; missing ones are empty with 0 points. Lines may end
// with CR LF, LF or CR, the last one with nothing. A byte order mark in front
// says UTF-8; without one, the names are UTF-8 where they all are and
// Windows-1252 otherwise. A score out of the 16-bit range is taken as the
// nearest end of it.
Highscoretabelle TabelleLesen(std::string_view datei);

// The file after a won game: the table with name and points before its first
// strictly lower score, and only once, so eleven entries when they went in.
// A table from Windows stays in its code page where every name fits it;
// otherwise the file is UTF-8.
std::string TabelleSchreiben(const Highscoretabelle& tabelle, std::string_view name, int16_t punkte);
