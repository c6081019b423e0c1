// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Number helpers shared by all screens: the game's own rules for reading,
// rounding and showing numbers, and the 16-bit range checks.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

// Numeric value of a text: blanks, tabs and line feeds are dropped wherever
// they stand, then sign, digits, decimal point and exponent are read up to the
// first character that cannot continue the number. No leading number gives 0.
// The decimal point is '.' whatever the desktop's locale; too big a number is
// infinite.
double Zahlwert(std::string_view text);

// Nearest integer, an exact half going to the even neighbour.
double RundeGanz(double x);

// Largest integer not above x.
double Abrunden(double x);

// The whole text as a whole number (a tag such as "50"); nothing when any
// character of it is not part of the number.
std::optional<int> GanzeZahl(std::string_view text);

// Digits with a leading minus when negative, no blanks, no decimal part for a
// whole number; a '.' for the decimal point.
std::string ZahlText(double x);

// x, when it is a whole number inside the range of I; otherwise nothing.
template <class I>
std::optional<I> Passend(double x) {
    if (!(x >= static_cast<double>(std::numeric_limits<I>::min()) &&
          x <= static_cast<double>(std::numeric_limits<I>::max())))
        return std::nullopt;  // also catches NaN
    if (x != static_cast<double>(static_cast<I>(x))) return std::nullopt;
    return static_cast<I>(x);
}

// RundeGanz into a 16-bit variable; nothing when the result would leave the range.
inline std::optional<int16_t> RundeGanz16(double x) { return Passend<int16_t>(RundeGanz(x)); }

// a + b in 16 bits, clamped to the range instead of wrapping.
int16_t Summe16Begrenzt(int a, int b);

// A pseudo-random number in [0, 1), from one seedable source.
float Zufall();
void ZufallSaeen(uint32_t seed);
void ZufallSaeenAusUhr();

}  // namespace tk
