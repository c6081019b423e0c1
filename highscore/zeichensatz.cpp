// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/zeichensatz.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Converts text between UTF-8, Windows-1252 and UTF-16LE, one code point at a time and without
// state between calls. UTF-8 is read through Naechstes, which checks a character and moves the
// index on, and written through Anhaengen. The callers differ in how they treat an invalid
// position: the check stops, the way back to Windows-1252 gives nothing, and the repairing
// functions put U+FFFD there. Ungueltig lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t Ungueltig = 0xFFFFFFFF;

// The characters of the bytes 0x80 to 0x9F; the others stand for themselves.
constexpr std::array<char32_t, 32> Windows1252Mitte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character that begins at bytes[i], with i moved past it; Ungueltig,
// with i moved on by one byte, where no valid character begins.
char32_t Naechstes(std::string_view bytes, size_t& i) {
    // i must be below bytes.size(). The cast matters where char is signed: bytes from 0x80 on
    // would otherwise compare as negative.
    const auto b = static_cast<unsigned char>(bytes[i]);
    const size_t laenge = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (laenge == 0 || laenge > bytes.size() - i) return ++i, Ungueltig;
    // The mask keeps the lead byte's payload bits: for length 3 it is 0x0F, so E2 82 AC gives 2,
    // then 0x82, then 0x20AC.
    char32_t zeichen = laenge == 1 ? b : b & (0x7F >> laenge);
    for (size_t k = 1; k < laenge; ++k) {
        const auto folge = static_cast<unsigned char>(bytes[i + k]);
        // Moving on by one byte only lets a good character after a broken one survive: E2 82 41
        // yields two invalid bytes and then "A".
        if ((folge & 0xC0) != 0x80) return ++i, Ungueltig;
        zeichen = zeichen << 6 | (folge & 0x3F);
    }
    // The smallest value each length may hold, indexed by length. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    constexpr char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    if (zeichen < kleinstes[laenge] || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF))
        return ++i, Ungueltig;
    i += laenge;
    return zeichen;
}

// Does no range check, so callers must replace Ungueltig first. U+00FC becomes C3 BC.
void Anhaengen(std::string& text, char32_t z) {
    auto byte = [&](uint32_t b) { text.push_back(static_cast<char>(b)); };
    if (z < 0x80) {
        byte(z);
    } else if (z < 0x800) {
        byte(0xC0 | z >> 6), byte(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        byte(0xE0 | z >> 12), byte(0x80 | (z >> 6 & 0x3F)), byte(0x80 | (z & 0x3F));
    } else {
        byte(0xF0 | z >> 18), byte(0x80 | (z >> 12 & 0x3F)), byte(0x80 | (z >> 6 & 0x3F)), byte(0x80 | (z & 0x3F));
    }
}

}  // namespace

bool IstUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();)
        if (Naechstes(bytes, i) == Ungueltig) return false;
    return true;
}

std::string Utf8Repariert(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const char32_t z = Naechstes(bytes, i);
        Anhaengen(text, z == Ungueltig ? U'\uFFFD' : z);
    }
    return text;
}

std::string Anzeigetext(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t z = Naechstes(utf8, i);
        // Tab and line breaks count as control characters here too. Ungueltig falls in none of
        // these ranges and is tested separately below.
        const bool steuerzeichen = z < 0x20 || (z >= 0x7F && z < 0xA0) || z == 0x2028 || z == 0x2029;
        Anhaengen(text, z == Ungueltig || steuerzeichen ? U'\uFFFD' : z);
    }
    return text;
}

std::string AusWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        Anhaengen(text, b >= 0x80 && b < 0xA0 ? Windows1252Mitte[b - 0x80] : b);
    }
    return text;
}

std::string AusUtf16Le(std::string_view bytes) {
    auto einheit = [&](size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    };
    auto ist = [](char32_t e, char32_t von) { return e >= von && e < von + 0x400; };
    std::string text;
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t e = einheit(i);
        // A pair is joined only if all four bytes are there: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = U+1F600. The second unit is then skipped by the extra step of 2.
        if (ist(e, 0xD800) && i + 3 < bytes.size() && ist(einheit(i + 2), 0xDC00)) {
            Anhaengen(text, 0x10000 + ((e - 0xD800) << 10) + (einheit(i + 2) - 0xDC00));
            i += 2;
        } else {
            Anhaengen(text, ist(e, 0xD800) || ist(e, 0xDC00) ? 0xFFFD : e);
        }
    }
    if (i < bytes.size()) Anhaengen(text, 0xFFFD);
    return text;
}

std::optional<std::string> NachWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t z = Naechstes(utf8, i);
        if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) {
            bytes.push_back(static_cast<char>(z));
            continue;
        }
        auto stelle = std::find(Windows1252Mitte.begin(), Windows1252Mitte.end(), z);
        if (stelle == Windows1252Mitte.end()) return std::nullopt;  // also for Ungueltig
        // The position in the table gives the byte: U+20AC stands at 0 and becomes 0x80.
        bytes.push_back(static_cast<char>(0x80 + (stelle - Windows1252Mitte.begin())));
    }
    return bytes;
}
