/*
 * Converts between text and numbers, rounds, adds with 16-bit limits and supplies random floats.
 * The number functions keep no state. The random functions share one generator, an optional fixed
 * seed and a queue of preset values, all without locking. Drawing takes queued values first and
 * touches the generator only once the queue is empty.
 */
#include "toolkit/zahlen.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>

namespace tk {

// Reads the longest numeric prefix after dropping blanks anywhere, so "1 2.5x" gives 12.5; without
// mantissa digits the result is 0.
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
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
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
        // The exponent counts only if it has digits: "3e+" ends after the 3.
        if (digits() > 0) end = i;
    }
    // strtod on the checked prefix; an overflowing exponent gives +-inf.
    std::string number = s.substr(0, end);
    return std::strtod(number.c_str(), nullptr);
}

std::optional<int> GanzeZahl(std::string_view text) {
    int wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The whole text must be consumed, so "12a", blanks, a leading plus, empty text and values
    // outside int all give nullopt.
    if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

double RundeGanz(double x) { return std::nearbyint(x); }  // default mode: ties to even

double Abrunden(double x) { return std::floor(x); }

std::string ZahlText(double x) {
    if (x == 0) return "0";  // also for -0
    // Whole numbers go through an integer because the shortest double form may use an exponent,
    // 1e+05 for 100000.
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
    // Widened first, so the int sum cannot overflow; 30000 + 10000 ends as 32767.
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
    // Folds the upper half into the 32 bits the cast keeps.
    ZufallSaeen(static_cast<uint32_t>(t ^ (t >> 32)));
}

void ZufallSaatStattUhr(std::optional<uint32_t> saat) { saatStattUhr = saat; }

// Replaces values still queued; an empty vector returns to the generator.
void ZufallVorgeben(std::vector<float> werte) { vorgegeben.assign(werte.begin(), werte.end()); }

}  // namespace tk
