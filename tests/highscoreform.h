#pragma once
// The highscore file in the form the game writes it, checked without the
// game's own code: whole CR LF lines, entries of a name line (valid UTF-8)
// and a score line (a blank and digits, or a minus and digits); a byte order
// mark in front exactly when the first name begins with U+FEFF.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace highscoreform {

struct Eintrag {
    std::string name;
    int punkte = 0;
    bool operator==(const Eintrag&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Eintrag& e) { return o << '"' << e.name << "\":" << e.punkte; }

// No overlong forms, no surrogates, nothing beyond U+10FFFF.
inline bool GueltigesUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        size_t laenge = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (laenge == 0 || i + laenge > text.size()) return false;
        uint32_t zeichen = laenge == 1 ? b : b & (0x7F >> laenge);
        for (size_t k = 1; k < laenge; ++k) {
            auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            zeichen = zeichen << 6 | (f & 0x3F);
        }
        static const uint32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
        if (zeichen < kleinstes[laenge] || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF))
            return false;
        i += laenge;
    }
    return true;
}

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
    std::vector<Eintrag> eintraege;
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
    for (size_t i = 0; d.fehler.empty() && i + 1 < zeilen.size(); i += 2) {
        Eintrag e{std::string(zeilen[i]), 0};
        if (!GueltigesUtf8(e.name))
            d.fehler = "line " + std::to_string(i + 1) + " is not valid UTF-8";
        else if (!Punktzeile(zeilen[i + 1], e.punkte))
            d.fehler = "line " + std::to_string(i + 2) + " is no score line: \"" + std::string(zeilen[i + 1]) + "\"";
        else
            d.eintraege.push_back(std::move(e));
    }
    const bool feff = !d.eintraege.empty() && d.eintraege[0].name.starts_with(marke);
    if (d.fehler.empty() && markiert != feff)
        d.fehler = markiert ? "a byte order mark in front of a name that needs none"
                            : "the first name begins with U+FEFF, which reads as a byte order mark";
    return d;
}

}  // namespace highscoreform
