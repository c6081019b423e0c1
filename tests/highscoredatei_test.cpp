// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The content of highscore.txt without the file: bytes to table, table and a
// won game to bytes, and the two character sets of the names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "highscore/highscoredatei.h"
#include "highscore/zeichensatz.h"
#include "tests/highscoreform.h"

using highscoreform::Beispielpunkte;
using highscoreform::Beispieltabelle;
using highscoreform::Kurzform;
using highscoreform::Zeilen;

namespace {

// The file after a game won with `punkte` by `name` against the file `datei`.
std::string nachDemSieg(const std::string& datei, const std::string& name, int16_t punkte) {
    // Reading and writing are chained, so a case sees what reading made of the file, such as ten
    // padded places, clamped scores and the chosen character set, and not only what the writer
    // does.
    return TabelleSchreiben(TabelleLesen(datei), name, punkte);
}

}  // namespace

// The replacement is counted per byte: each byte that belongs to no valid sequence gives its own
// U+FFFD. The two bytes E2 82 of a cut-off character therefore give two marks and the three of a
// surrogate give three.
TEST(Zeichensatz, Utf8WirdGeprueftUndNurWoEsKeinsIstErsetzt) {
    struct Fall {
        // Both are std::string because one case holds a NUL. It is built with an explicit length
        // of 3, since a plain literal would end at the NUL.
        std::string bytes, repariert;
    } faelle[] = {
        {"Jürgen Müller 😀", "Jürgen Müller 😀"},
        {"J\xFCrgen", "J\uFFFDrgen"},      // Latin-1
        {"ab\xE2\x82", "ab\uFFFD\uFFFD"},  // cut off in the middle of a character
        {"\xC0\xAF", "\uFFFD\uFFFD"},      // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\uFEFFa", "\uFEFFa"},  // kept at the start too
        {"", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Utf8Repariert(f.bytes), f.repariert) << f.bytes;
        // A text counts as UTF-8 exactly when the repair leaves it alone, so one table checks both
        // functions and they cannot drift apart.
        EXPECT_EQ(IstUtf8(f.bytes), f.bytes == f.repariert) << f.bytes;
    }
}

// Bytes 80 to 9F are where this code page differs from Latin-1: 80 is the euro sign, not U+0080.
// The five bytes without a character map to the control character of the same number, so that they
// survive the way back.
TEST(Zeichensatz, Windows1252HinUndZurueck) {
    struct Fall {
        std::string bytes, utf8;
    } faelle[] = {
        {"J\xF6rg M\xFCller", "Jörg Müller"}, {"\x80 \x8A\x9F", "€ ŠŸ"}, {"\xDF\xFF\xA0", "ß\u00FF\u00A0"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // free in the code page
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AusWindows1252(f.bytes), f.utf8) << f.bytes;
        EXPECT_EQ(NachWindows1252(f.utf8), f.bytes) << f.utf8;
    }
    std::string alle;
    // The counter is an int, because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_TRUE(IstUtf8(AusWindows1252(alle)));
    // All 256 bytes come back unchanged, which also proves that no two of them decode to the same
    // character.
    EXPECT_EQ(NachWindows1252(AusWindows1252(alle)), alle);
    // Each of these has no exact form in the code page, and the result is nullopt rather than a
    // substitute. U+0080 fails because byte 80 already means the euro sign, and the last text
    // fails because it is not valid UTF-8 to begin with.
    for (const char* passtNicht : {"Zoë 😀", "Ā", "\u0080", "J\xFCrgen"})
        EXPECT_EQ(NachWindows1252(passtNicht), std::nullopt) << passtNicht;
}

TEST(Zeichensatz, Utf16LeWirdUtf8) {
    struct Fall {
        std::string bytes, utf8;
    } faelle[] = {
        {std::string("C\0:\0\\\0", 6), "C:\\"},
        {std::string("f\0\xFC\0r\0", 6), "für"},
        {"\xAC\x20", "€"},
        {std::string("\x3D\xD8\x00\xDE", 4), "😀"},  // a pair of surrogates
        {std::string("\x3D\xD8" "a\0", 4), "\uFFFDa"},  // a high one alone
        {std::string("\x00\xDE" "a\0", 4), "\uFFFDa"},  // a low one alone
        {"\x3D\xD8", "\uFFFD"},                   // cut off before its partner
        {std::string("a\0b", 3), "a\uFFFD"},        // an odd byte at the end
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(AusUtf16Le(f.bytes), f.utf8) << f.utf8;
}

// Lines are taken strictly in pairs, so an empty line counts as a name or a score: in the mixed
// case the blank line after 2700 is the name of the entry with 7 points. Scores round halves to
// the even number (12.5 to 12, 13.5 to 14) and are clamped to 16 bits, so -40000 gives -32768. In
// "only names count" the broken name is the twelfth, beyond the table, and a stray byte in a score
// line does not matter, so UTF-8 stays.
TEST(Highscoredatei, EineLeseTabelle) {
    struct Fall {
        const char* was;
        std::string datei;
        std::vector<std::pair<std::string, int16_t>> erwartet;  // the rest are empty places
        bool windows1252 = false;
    } faelle[] = {
        {"three entries", Zeilen({"Kira", " 2700", "Ole", " 2456", "Mia", " 1607"}),
         {{"Kira", 2700}, {"Ole", 2456}, {"Mia", 1607}}},
        {"a name without its score line and no final line end", "Kira\r\n 2700\r\nOle", {{"Kira", 2700}, {"Ole", 0}}},
        {"LF line ends", "Kira\n 2700\nOle\n2456\n", {{"Kira", 2700}, {"Ole", 2456}}},
        {"CR line ends", "Kira\r 2700\rOle\r2456", {{"Kira", 2700}, {"Ole", 2456}}},
        {"mixed line ends and empty lines", "Kira\r\n 2700\n\n 7\r\nOle\r\n1\r\n", {{"Kira", 2700}, {"", 7}, {"Ole", 1}}},
        {"a byte order mark", "\xEF\xBB\xBFKira\r\n 2700\r\n", {{"Kira", 2700}}},
        {"UTF-8 names", Zeilen({"Jürgen", " 12", "Zoë 😀", " 11"}), {{"Jürgen", 12}, {"Zoë 😀", 11}}},
        {"a name that is no UTF-8: the table is Windows-1252", Zeilen({"Ole", " 12", "J\xF6rg M\xFCller", " 11"}),
         {{"Ole", 12}, {"Jörg Müller", 11}}, true},
        {"one code page for all names", Zeilen({"J\xC3\xBCrgen", " 12", "M\xFC", " 11"}),
         {{"JÃ¼rgen", 12}, {"Mü", 11}}, true},
        {"a byte order mark says UTF-8", "\xEF\xBB\xBFJ\xFCrgen\r\n 12\r\n", {{"J\uFFFDrgen", 12}}},
        {"only names count", Zeilen({"Jürgen", " 1\xA0"}) + Zeilen(std::vector<std::string>(20, "")) + "M\xFC\r\n",
         {{"Jürgen", 1}}},
        {"scores: signs, decimals, exponents, garbage",
         Zeilen({"a", "+12", "b", "-3", "c", "12.5", "d", "13.5", "e", "1.5e2", "f", "12abc", "g", "", "h", "-40000",
                 "i", "1e999", "j", "- 4 2"}),
         {{"a", 12}, {"b", -3}, {"c", 12}, {"d", 14}, {"e", 150}, {"f", 12}, {"g", 0}, {"h", -32768}, {"i", 32767},
          {"j", -42}}},
        {"an empty file", "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Highscoretabelle t = TabelleLesen(f.datei);
        for (size_t i = 0; i < 10; ++i) {
            // Places beyond the listed ones must be an empty name with 0 points, so a case also
            // fails when reading leaves something extra behind.
            auto [name, punkte] = i < f.erwartet.size() ? f.erwartet[i] : std::pair<std::string, int16_t>{"", 0};
            EXPECT_EQ(t.Namen[i], name) << i;
            EXPECT_EQ(t.Punktzahlen[i], punkte) << i;
        }
        EXPECT_EQ(t.windows1252, f.windows1252);
    }
}

// The new entry goes in front of the first score that is strictly smaller, and not at all if none
// of the ten is. A won place pushes the former tenth down, so the expected text has eleven entries
// after an insertion and ten otherwise. In the short file, 5 points rank third, ahead of the eight
// empty places, which count as 0.
TEST(Highscoredatei, EinSiegWirdVorDerErstenEchtKleinerenPunktzahlEingereiht) {
    struct Fall {
        const char* was;
        std::vector<std::string> punktzeilen;
        int16_t punkte;
        std::string erwartet;
    } faelle[] = {
        {"1000 between 1107 and 998; 300 falls off and stays as the eleventh", Beispielpunkte, 1000,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Anna:1000|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"300 is not more than the last 300", Beispielpunkte, 300,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"301 becomes tenth", Beispielpunkte, 301,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Lina:499|Anna:301|Tom:300"},
        {"0 points never enter", Beispielpunkte, 0,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"a tie ranks below", Beispielpunkte, 1107,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Anna:1107|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"a new best", Beispielpunkte, 2701,
         "Anna:2701|Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"blanks around 1107 read as 1107",
         {" 2700", " 2456", " 1607", " 1393", "   1107  ", " 998", " 879", " 794", " 499", " 300"}, 1107,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Anna:1107|Ben:998|Emma:879|Paul:794|Lina:499|Tom:300"},
        {"letters read as 0", {" 2700", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", "viel", "abc"}, 1,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Anna:1|Lina:0|Tom:0"},
        {"stored negative scores: the new entry goes in once",
         {" 2700", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", "-5", "-7"}, 1000,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Anna:1000|Ben:998|Emma:879|Paul:794|Lina:-5|Tom:-7"},
        {"0 points go in once above stored negative scores",
         {" 2700", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", "-5", "-7"}, 0,
         "Kira:2700|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Anna:0|Lina:-5|Tom:-7"},
        {"scores beyond 16 bits read as the nearest end",
         {"99999", " 2456", " 1607", " 1393", " 1107", " 998", " 879", " 794", " 499", "-1e9"}, 32767,
         "Kira:32767|Anna:32767|Ole:2456|Mia:1607|Jonas:1393|Lea:1107|Ben:998|Emma:879|Paul:794|Lina:499|"
         "Tom:-32768"},
        {"a short file: the rest are empty places", {" 2700", " 2456"}, 5,
         "Kira:2700|Ole:2456|Anna:5|:0|:0|:0|:0|:0|:0|:0|:0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Kurzform returns an error text instead of entries when a line breaks the written form,
        // so this one comparison checks the format as well as the ranking.
        EXPECT_EQ(Kurzform(nachDemSieg(Beispieltabelle(f.punktzeilen), "Anna", f.punkte)), f.erwartet);
    }
    // Exactly the written form: a blank before a score that has no minus.
    EXPECT_EQ(nachDemSieg("", "Anna", 500), Zeilen({"Anna", " 500", "", " 0", "", " 0", "", " 0", "", " 0", "", " 0",
                                                     "", " 0", "", " 0", "", " 0", "", " 0", "", " 0"}));
    // A negative score has its minus where others have the blank. Only the start is compared, as
    // empty places follow.
    const std::string negativ = Zeilen({"Anna", " 3", "Lina", "-5", "Tom", "-32768"});
    EXPECT_EQ(nachDemSieg(Zeilen({"Lina", "-5", "Tom", "-32768"}), "Anna", 3).substr(0, negativ.size()), negativ);
}

TEST(Highscoredatei, ZeilenumbruecheImNamenWerdenZuLeerzeichen) {
    // A line break inside a name would shift the pairing of all following lines. CR LF becomes a
    // single blank, not two. The 25 characters are the length of the expected text.
    EXPECT_EQ(Kurzform(nachDemSieg("", "Anna\nBerta\r\nCarl\rDora", 5)).substr(0, 25), "Anna Berta Carl Dora:5|:0");
}

// U+FEFF at the start of the file is read as a byte order mark, so a first
// name that begins with it gets a mark of its own in front.
TEST(Highscoredatei, EinErsterNameMitFuehrendemFEFFBleibtErhalten) {
    const std::string feff = "\xEF\xBB\xBF";
    auto anfang = [](const std::string& datei, const std::string& erwartet) { return datei.substr(0, erwartet.size()); };
    // Reading takes off only one mark, so the second one stays as part of the name.
    const std::string datei = nachDemSieg(feff + feff + "Cleo\r\n 3000\r\n", "Anna", 10);  // an editor's mark, then the name
    const std::string markiert = feff + feff + "Cleo\r\n 3000\r\nAnna\r\n";
    EXPECT_EQ(anfang(datei, markiert), markiert);
    EXPECT_EQ(TabelleLesen(datei).Namen[0], feff + "Cleo");
    // With 3001 points Ben moves to the front. The mark belongs to the first place and not to
    // Cleo, whose name keeps only its own U+FEFF.
    const std::string zweiter = "Ben\r\n 3001\r\n" + feff + "Cleo\r\n";  // now second: nothing in front
    EXPECT_EQ(anfang(nachDemSieg(datei, "Ben", 3001), zweiter), zweiter);
}

// A table saved on a German Windows keeps its code page, and with it the
// names, as long as every name fits it and the file still reads as such.
TEST(Highscoredatei, EineWindowsTabelleBleibtWindows1252WoEsGeht) {
    // The bytes F6, FC and E9 are not valid UTF-8 here, and that alone makes the reader treat the
    // table as Windows-1252.
    const std::string windows = Zeilen({"J\xF6rg M\xFCller", " 500", "Ren\xE9", " 20"});
    // The case written as UTF-8 depends on the tenth place. Its file holds C3 BC, eight entries
    // named " 1" and FF as the tenth name. Anna pushes FF to eleventh, so the first ten names
    // would all pass as UTF-8 and C3 BC would be read back as "ü".
    struct Fall {
        const char* was;
        std::string datei, name;
        int16_t punkte;
        std::string erwartet;
    } faelle[] = {
        {"an ASCII name", windows, "Anna", 100, Zeilen({"J\xF6rg M\xFCller", " 500", "Anna", " 100", "Ren\xE9", " 20"})},
        {"a name that fits", windows, "Åsa €", 600, Zeilen({"\xC5sa \x80", " 600", "J\xF6rg M\xFCller", " 500"})},
        {"a name that does not fit: all UTF-8", windows, "Zoë 😀", 600,
         Zeilen({"Zoë 😀", " 600", "Jörg Müller", " 500", "René", " 20"})},
        {"what would read as UTF-8 is written as UTF-8",  // "Ã¼" is C3 BC in the code page, "ü" in UTF-8
         Zeilen({"\xC3\xBC", " 500"}) + Zeilen(std::vector<std::string>(16, " 1")) + Zeilen({"\xFF", " 1"}), "Anna",
         600, Zeilen({"Anna", " 600", "Ã¼", " 500"})},
        {"a UTF-8 table stays UTF-8", Zeilen({"Jörg", " 500"}), "Ren\xC3\xA9", 1, Zeilen({"Jörg", " 500", "René", " 1"})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string datei = nachDemSieg(f.datei, f.name, f.punkte);
        EXPECT_EQ(datei.substr(0, f.erwartet.size()), f.erwartet);
        // And it reads back with the names as written.
        const highscoreform::Datei d = highscoreform::Lesen(datei);
        // An empty error also means that a Windows-1252 result still has a name among its first
        // ten that is no valid UTF-8.
        EXPECT_EQ(d.fehler, "");
        const Highscoretabelle zurueck = TabelleLesen(datei);
        // The file may hold an eleventh entry, but the table has ten places, hence the limit.
        for (size_t i = 0; i < 10 && i < d.eintraege.size(); ++i) EXPECT_EQ(zurueck.Namen[i], d.eintraege[i].name);
    }
    // "ï»¿" in front is EF BB BF in the code page: a byte order mark to a reader.
    Highscoretabelle t;
    // The table is filled by hand, because reading a file that starts with these bytes would take
    // them for a mark.
    t.Namen[0] = "ï»¿ü";
    t.Punktzahlen[0] = 500;
    t.windows1252 = true;
    const std::string utf8 = Zeilen({"ï»¿ü", " 500", "Anna"});
    // In the code page the name would be EF BB BF FC. A reader would drop the first three bytes
    // and turn FC into U+FFFD, so the writer has to change to UTF-8 even though every character
    // fits.
    EXPECT_EQ(TabelleSchreiben(t, "Anna", 1).substr(0, utf8.size()), utf8);
}
