// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The highscore file in the form the game writes it, checked without the
// game's reader: whole CR LF lines, entries of a name line and a score line
// (a blank and digits, or a minus and digits). The names are UTF-8, with a
// byte order mark in front exactly when the first name begins with U+FEFF;
// or, in a table kept from Windows, Windows-1252 with no mark, where one of
// the first ten names is no valid UTF-8 (else it would be read as UTF-8).
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "highscore/zeichensatz.h"

namespace highscoreform {

struct Eintrag {
    std::string name;
    int punkte = 0;
    bool operator==(const Eintrag&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Eintrag& e) { return o << '"' << e.name << "\":" << e.punkte; }

// " 123", " 0" or "-45": no other blanks, no leading zeros, inside 16 bits.
// Gives false when the line is not of this form.
inline bool Punktzeile(std::string_view zeile, int& wert) {
    if (zeile.size() < 2 || (zeile[0] != ' ' && zeile[0] != '-')) return false;
    std::string_view ziffern = zeile.substr(1);
    if (ziffern.size() > 5 || (ziffern[0] == '0' && (ziffern.size() > 1 || zeile[0] == '-'))) return false;
    long betrag = 0;
    for (char c : ziffern) {
        if (c < '0' || c > '9') return false;
        betrag = betrag * 10 + (c - '0');
    }
    wert = static_cast<int>(zeile[0] == '-' ? -betrag : betrag);
    return wert >= INT16_MIN && wert <= INT16_MAX;
}

struct Datei {
    std::vector<Eintrag> eintraege;  // names in UTF-8
    bool windows1252 = false;
    std::string fehler;  // empty when the file has the written form
};

inline Datei Lesen(std::string_view text) {
    Datei d;
    const std::string_view marke = "\xEF\xBB\xBF";
    const bool markiert = text.starts_with(marke);
    if (markiert) text.remove_prefix(marke.size());
    std::vector<std::string_view> zeilen;
    size_t anfang = 0;
    for (size_t ende; (ende = text.find("\r\n", anfang)) != std::string_view::npos; anfang = ende + 2)
        zeilen.push_back(text.substr(anfang, ende - anfang));
    if (anfang != text.size()) d.fehler = "the last line is not ended by CR LF";
    for (size_t i = 0; d.fehler.empty() && i < zeilen.size(); ++i)
        if (zeilen[i].find_first_of("\r\n") != std::string_view::npos)
            d.fehler = "line " + std::to_string(i + 1) + " holds a lone CR or LF";
    if (d.fehler.empty() && zeilen.size() % 2 != 0) d.fehler = "a name without its score line";
    std::vector<std::string_view> namen;
    for (size_t i = 0; i < zeilen.size(); i += 2) namen.push_back(zeilen[i]);
    const auto zehnte = namen.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(namen.size(), 10));
    d.windows1252 = !std::all_of(namen.begin(), namen.end(), IstUtf8);
    if (d.fehler.empty() && d.windows1252 && markiert) d.fehler = "a byte order mark in front of Windows-1252";
    if (d.fehler.empty() && d.windows1252 && std::all_of(namen.begin(), zehnte, IstUtf8))
        d.fehler = "Windows-1252 whose first ten names read as UTF-8";
    for (size_t i = 0; d.fehler.empty() && i + 1 < zeilen.size(); i += 2) {
        Eintrag e{d.windows1252 ? AusWindows1252(zeilen[i]) : std::string(zeilen[i]), 0};
        if (!Punktzeile(zeilen[i + 1], e.punkte))
            d.fehler = "line " + std::to_string(i + 2) + " is no score line: \"" + std::string(zeilen[i + 1]) + "\"";
        else
            d.eintraege.push_back(std::move(e));
    }
    const bool feff = !d.windows1252 && !d.eintraege.empty() && d.eintraege[0].name.starts_with(marke);
    if (d.fehler.empty() && !d.windows1252 && markiert != feff)
        d.fehler = markiert ? "a byte order mark in front of a name that needs none"
                            : "the first name begins with U+FEFF, which reads as a byte order mark";
    return d;
}

// The entries as "name:points|name:points|...", or what is wrong with the form.
inline std::string Kurzform(std::string_view text) {
    Datei d = Lesen(text);
    if (!d.fehler.empty()) return "not in the written form: " + d.fehler;
    std::string kurz;
    for (const Eintrag& e : d.eintraege) kurz += (kurz.empty() ? "" : "|") + e.name + ":" + std::to_string(e.punkte);
    return kurz;
}

// --- Files to test with ---

// Lines, each ended by CR LF.
inline std::string Zeilen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile + "\r\n";
    return text;
}

inline const std::vector<std::string> Beispielnamen = {"Kira", "Ole", "Mia", "Jonas", "Lea",
                                                       "Ben",  "Emma", "Paul", "Lina", "Tom"};
inline const std::vector<std::string> Beispielpunkte = {" 2700", " 2456", " 1607", " 1393", " 1107",
                                                        " 998",  " 879",  " 794",  " 499",  " 300"};

// The sample names with the given score lines.
inline std::string Beispieltabelle(const std::vector<std::string>& punktzeilen = Beispielpunkte) {
    std::vector<std::string> zeilen;
    for (size_t i = 0; i < punktzeilen.size(); ++i) {
        zeilen.push_back(Beispielnamen.at(i));
        zeilen.push_back(punktzeilen[i]);
    }
    return Zeilen(zeilen);
}

}  // namespace highscoreform
