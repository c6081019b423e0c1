// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/zahlen.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>

#include "qt/pruefhaken.h"

namespace tk {

namespace {

// Where the first significant digit of a checked number stands: 0 for the
// units, 1 for the tens, -1 for the tenths. Only its sign is needed, for
// numbers beyond the range of a double.
long long Stellenwert(std::string_view zahl) {
    const size_t e = std::min(zahl.find_first_of("eE"), zahl.size());
    const std::string_view ziffern = zahl.substr(0, e);
    const size_t punkt = std::min(ziffern.find('.'), ziffern.size());
    const size_t erste = ziffern.find_first_of("123456789");
    long long stelle = erste < punkt ? static_cast<long long>(punkt - erste) - 1
                                     : -static_cast<long long>(erste - punkt);
    long long exponent = 0;
    for (char c : zahl.substr(e))
        if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    return stelle + (zahl.find('-') != std::string_view::npos ? -exponent : exponent);
}

}  // namespace

double Zahlwert(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);

    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    };
    const bool minus = !s.empty() && s[0] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t anfang = i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return 0;
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() > 0) end = i;
    }
    // from_chars, not strtod: strtod takes the decimal comma of a German
    // desktop once the application has set the C library's locale.
    const std::string_view zahl = std::string_view(s).substr(anfang, end - anfang);
    double betrag = 0;
    if (std::from_chars(zahl.data(), zahl.data() + zahl.size(), betrag).ec == std::errc::result_out_of_range)
        betrag = Stellenwert(zahl) >= 0 ? HUGE_VAL : 0.0;  // as strtod: too big is infinite, too small 0
    return minus ? -betrag : betrag;
}

std::optional<int> GanzeZahl(std::string_view text) {
    int wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

double RundeGanz(double x) { return std::nearbyint(x); }  // default mode: ties to even

double Abrunden(double x) { return std::floor(x); }

std::string ZahlText(double x) {
    if (x == 0) return "0";  // also for -0
    if (x == std::trunc(x) && std::fabs(x) < 1e15) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
        return std::string(buf, r.ptr);
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

int16_t Summe16Begrenzt(int a, int b) {
    long long s = static_cast<long long>(a) + b;
    return static_cast<int16_t>(std::clamp<long long>(s, INT16_MIN, INT16_MAX));
}

namespace {
std::mt19937& generator() {
    static std::mt19937 g{12345u};
    return g;
}
std::optional<uint32_t> saatStattUhr;
std::deque<float> vorgegeben;
}  // namespace

float Zufall() {
    if (!vorgegeben.empty()) {
        float wert = vorgegeben.front();
        vorgegeben.pop_front();
        return wert;
    }
    // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

void ZufallSaeen(uint32_t seed) { generator().seed(seed); }

void ZufallSaeenAusUhr() {
    if (saatStattUhr) return ZufallSaeen(*saatStattUhr);
    auto t = std::chrono::steady_clock::now().time_since_epoch().count() ^
             std::chrono::system_clock::now().time_since_epoch().count();
    ZufallSaeen(static_cast<uint32_t>(t ^ (t >> 32)));
}

void ZufallSaatStattUhr(std::optional<uint32_t> saat) { saatStattUhr = saat; }

void ZufallVorgeben(std::vector<float> werte) { vorgegeben.assign(werte.begin(), werte.end()); }

}  // namespace tk
