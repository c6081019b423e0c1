// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>

#include "testtreiber/testtreiber.h"
#include "tk/zahlen.h"

using namespace tk;

namespace {

// Runs `pruefen` once in the C library's plain locale and once in that of a
// German desktop (which the application takes from LANG), where the C library
// reads and writes a decimal comma.
void inJedemGebietsschema(const std::function<void()>& pruefen) {
    // A null locale only asks for the current setting. The answer is copied into a string because
    // later setlocale calls may overwrite the C library's buffer, and the last line needs it to
    // restore the process-wide state.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    for (const char* gebiet : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(gebiet);
        // A missing locale fails the test but skips only its own round, so the loop goes on and
        // the old locale is still restored.
        if (!std::setlocale(LC_ALL, gebiet)) {
            ADD_FAILURE() << "locale missing; make it with: localedef -i de_DE -f UTF-8 de_DE.UTF-8";
            continue;
        }
        pruefen();
    }
    std::setlocale(LC_ALL, vorher.c_str());
}

}  // namespace

// Blanks are skipped even between digits: "  1 2.5e1x" reads as 12.5e1, which is 125, and the x
// ends it. An exponent without digits is dropped ("1e" is 1), and a comma ends the number in both
// locales, so "12,7" is 12.
TEST(Zahlwert, LiestDieFuehrendeZahl) {
    struct Fall {
        const char* text;
        double wert;
    } faelle[] = {
        {"  1 2.5e1x", 125}, {"7a", 7},     {"a7", 0},       {"", 0},          {"-3", -3},
        {"+4", 4},           {" \t\n12", 12}, {"1.5.3", 1.5}, {".5", 0.5},      {"-", 0},
        {".", 0},            {"1e", 1},     {"2e-1", 0.2},  {"1 0 0 0", 1000}, {"0x10", 0},
        {"3E2", 300},        {"--1", 0},    {"7x", 7},       {"x", 0},          {"1e9", 1e9},
        {" 12.7", 12.7},     {"12,7", 12},  {"1.000,5", 1},  {"+.5e+1", 5},     {"1e-999", 0},
        {"-2.5E-1", -0.25},  {"0.0", 0},
    };
    inJedemGebietsschema([&] {
        for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(Zahlwert(f.text), f.wert) << '"' << f.text << '"';
    });
}

// Only the finished value counts, not its parts: in "0.00001e310" the exponent alone is too large,
// yet the result is 1e305. Compared with EXPECT_EQ because EXPECT_DOUBLE_EQ would take the largest
// finite double for infinity.
TEST(Zahlwert, JenseitsDesBereichsEinesDoubleWieStrtod) {
    const std::string vierhundertStellen(400, '9');
    struct Fall {
        std::string text;
        double wert;
    } faelle[] = {{"1e999", HUGE_VAL},          {"-1e999", -HUGE_VAL}, {vierhundertStellen, HUGE_VAL},
                  {"0.00001e310", 1e305},       {"1e-400", 0},         {"-1e-400", 0},
                  {"1e99999999999999999999", HUGE_VAL}, {"0." + vierhundertStellen + "e-330", 0}};
    for (const Fall& f : faelle) EXPECT_EQ(Zahlwert(f.text), f.wert) << f.text.substr(0, 30);
    EXPECT_FALSE(RundeGanz16(Zahlwert("1e999")));
}

// Stricter than Zahlwert: a blank on either side, a fraction or a number too large for int gives
// no value at all, not a part of it.
TEST(GanzeZahl, NurWennDerGanzeTextDieZahlIst) {
    struct Fall {
        const char* text;
        std::optional<int> wert;
    } faelle[] = {{"50", 50}, {"0", 0}, {"-3", -3}, {"", std::nullopt}, {"5 ", std::nullopt},
                  {" 5", std::nullopt}, {"2x", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt}};
    for (const Fall& f : faelle) EXPECT_EQ(GanzeZahl(f.text), f.wert) << '"' << f.text << '"';
}

// A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
TEST(RundeGanz, HalbeGehenZurGeradenNachbarzahl) {
    struct Fall {
        double x, erwartet;
    } faelle[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(RundeGanz(f.x), f.erwartet) << f.x;
}

// The negative cases tell this from cutting off the fraction, which would make -2.5 into -2
// instead of -3.
TEST(Abrunden, GibtDieGroessteGanzeZahlNichtUeberX) {
    struct Fall {
        double x, erwartet;
    } faelle[] = {{2.7, 2}, {-2.5, -3}, {3, 3}, {-0.1, -1}, {0, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(Abrunden(f.x), f.erwartet) << f.x;
}

// Negative zero loses its sign, the decimal point stays a point under the German locale, and
// 1234567 is written out without an exponent.
TEST(ZahlText, ZiffernMitMinusOhneNachkomma) {
    struct Fall {
        double x;
        const char* text;
    } faelle[] = {{0, "0"},          {-0.0, "0"},          {60, "60"},           {-65, "-65"},
                  {1.5, "1.5"},      {32767, "32767"},     {-0.25, "-0.25"},     {1234567, "1234567"}};
    inJedemGebietsschema([&] {
        for (const Fall& f : faelle) EXPECT_EQ(ZahlText(f.x), f.text) << f.x;
    });
}

// Rounding comes before the range check: 32767.5 ties to the even 32768 and is refused, while
// -32768.5 ties to -32768 and still fits. Where passt is false, wert is not looked at.
TEST(Bereich16, MeldetUeberlaufStattUmzubrechen) {
    struct Fall {
        double x;
        bool passt;
        int16_t wert;
    } faelle[] = {{32767, true, 32767},  {32767.4, true, 32767}, {32767.5, false, 0}, {32768, false, 0},
                  {-32768, true, -32768}, {-32768.5, true, -32768}, {-32769, false, 0}, {NAN, false, 0}};
    for (const Fall& f : faelle) {
        auto r = RundeGanz16(f.x);
        EXPECT_EQ(r.has_value(), f.passt) << f.x;
        if (r) {
            EXPECT_EQ(*r, f.wert) << f.x;
        }
    }
    // Sums stop at the limit: 32760 + 10 would be 32770 and gives 32767.
    EXPECT_EQ(Summe16Begrenzt(32760, 10), 32767);
    EXPECT_EQ(Summe16Begrenzt(-32760, -10), -32768);
    EXPECT_EQ(Summe16Begrenzt(100, -30), 70);
}

TEST(Zufall, LiegtInNullBisEinsUndIstSaebar) {
    ZufallSaeen(99);
    float erste[5];
    for (float& z : erste) {
        z = Zufall();
        EXPECT_GE(z, 0.0f);
        EXPECT_LT(z, 1.0f);
    }
    ZufallSaeen(99);
    // Exact comparison is right here, since the same seed must repeat the same floats.
    for (float z : erste) EXPECT_EQ(Zufall(), z);
    double summe = 0;
    for (int i = 0; i < 10000; ++i) summe += Zufall();
    // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(summe / 10000, 0.5, 0.02);
}

TEST(Zufall, VorgegebeneWerteKommenZuerstUndDieFesteSaatErsetztDieUhr) {
    ZufallSaatStattUhr(7);
    ZufallSaeenAusUhr();
    float ausSaat = Zufall();
    ZufallSaeen(7);
    EXPECT_EQ(Zufall(), ausSaat);  // seeding "from the clock" gave seed 7

    ZufallSaeen(7);
    ZufallVorgeben({0.25f, 0.0f});
    EXPECT_EQ(Zufall(), 0.25f);
    EXPECT_EQ(Zufall(), 0.0f);
    // Equal to the first draw after seed 7, so the two given values used up none of the
    // generator's own.
    EXPECT_EQ(Zufall(), ausSaat);  // then the generator goes on where it stood

    ZufallVorgeben({0.5f});
    ZufallVorgeben({});  // replaces, so nothing is left
    ZufallSaeen(7);
    EXPECT_EQ(Zufall(), ausSaat);
    // The fixed seed is shared by the whole process and would otherwise outlast this test.
    ZufallSaatStattUhr(std::nullopt);
}
