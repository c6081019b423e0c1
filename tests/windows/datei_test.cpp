// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's files on Windows, where other programs can hold a file open so
// that nobody else may read, replace or delete it, and where a file can be
// marked read-only. Built for Windows and run under Wine.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tk/datei.h"

namespace fs = std::filesystem;

namespace {

// Paths as the toolkit takes them: UTF-8 in a std::string.
fs::path pfadAus(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
std::string utf8Aus(const fs::path& pfad) {
    const std::u8string u = pfad.u8string();
    return {u.begin(), u.end()};
}

struct Verzeichnis {
    fs::path pfad = fs::temp_directory_path() / ("kringlotest-" + std::to_string(std::random_device()()));
    Verzeichnis() { fs::create_directories(pfad); }
    ~Verzeichnis() {
        std::error_code egal;
        for (auto& e : fs::recursive_directory_iterator(pfad, egal)) fs::permissions(e, fs::perms::all, egal);
        fs::remove_all(pfad, egal);
    }
    std::string operator/(const std::string& name) const { return utf8Aus(pfad / pfadAus(name)); }
};

std::string inhalt(const std::string& pfad) {
    std::ifstream datei(pfadAus(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

void schreiben(const std::string& pfad, const std::string& text) {
    std::ofstream(pfadAus(pfad), std::ios::binary) << text;
}

// Another program that has the file open and shares it with nobody, as an
// editor or a virus scanner may.
struct Gesperrt {
    HANDLE h;
    explicit Gesperrt(const std::string& pfad)
        : h(CreateFileW(pfadAus(pfad).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Gesperrt() { CloseHandle(h); }
};

const std::string Tabelle = "J\xfcrgen\r\n900\r\nAnna\r\n800\r\n";  // Windows-1252, CR LF

size_t dateienIn(const fs::path& verzeichnis) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(verzeichnis), fs::directory_iterator()));
}

}  // namespace

// Bytes go through as they are: no text mode turns CR LF into LF or back,
// and a name with an umlaut in the path reaches the right file.
TEST(WindowsDatei, SchreibtUndLiestDieBytesUnterEinemPfadMitUmlaut) {
    Verzeichnis tmp;
    const std::string pfad = tmp / "M\xc3\xbcller/highscore.txt";
    ASSERT_TRUE(tk::DateiSchreiben(pfad, Tabelle));
    EXPECT_EQ(inhalt(pfad), Tabelle);
    EXPECT_EQ(tk::DateiLesen(pfad, 1 << 20), Tabelle);
    ASSERT_TRUE(tk::DateiSchreiben(pfad, "Anna\r\n1\r\n"));
    EXPECT_EQ(inhalt(pfad), "Anna\r\n1\r\n");
    EXPECT_EQ(dateienIn(pfadAus(tmp / "M\xc3\xbcller")), 1u) << "a temporary file was left behind";
}

// A table that another program holds open reads as not there, at once, and
// a save over it fails and leaves it as it was.
TEST(WindowsDatei, EineVonAnderenGehalteneDateiIstNichtZuHabenUndBleibtGanz) {
    Verzeichnis tmp;
    const std::string pfad = tmp / "highscore.txt";
    schreiben(pfad, Tabelle);
    {
        Gesperrt anderer(pfad);
        ASSERT_NE(anderer.h, INVALID_HANDLE_VALUE);
        const auto vorher = std::chrono::steady_clock::now();
        EXPECT_FALSE(tk::DateiLesen(pfad, 1 << 20).has_value());
        EXPECT_FALSE(tk::DateiSchreiben(pfad, "Anna\r\n1\r\n"));
        EXPECT_LT(std::chrono::steady_clock::now() - vorher, std::chrono::seconds(2)) << "it waited for the file";
    }
    EXPECT_EQ(inhalt(pfad), Tabelle);
    EXPECT_EQ(dateienIn(tmp.pfad), 1u) << "a temporary file was left behind";
}

// A read-only table is read; replacing it fails and keeps it.
TEST(WindowsDatei, EineSchreibgeschuetzteDateiWirdGelesenAberNichtErsetzt) {
    Verzeichnis tmp;
    const std::string pfad = tmp / "highscore.txt";
    schreiben(pfad, Tabelle);
    ASSERT_TRUE(SetFileAttributesW(pfadAus(pfad).wstring().c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(tk::DateiLesen(pfad, 1 << 20), Tabelle);
    EXPECT_FALSE(tk::DateiSchreiben(pfad, "Anna\r\n1\r\n"));
    EXPECT_EQ(inhalt(pfad), Tabelle);
    SetFileAttributesW(pfadAus(pfad).wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A directory where the table should be is neither read nor written through.
TEST(WindowsDatei, EinVerzeichnisAnStelleDerTabelle) {
    Verzeichnis tmp;
    const std::string pfad = tmp / "highscore.txt";
    fs::create_directory(pfadAus(pfad));
    EXPECT_FALSE(tk::DateiLesen(pfad, 1 << 20).has_value());
    EXPECT_FALSE(tk::DateiSchreiben(pfad, Tabelle));
    EXPECT_TRUE(fs::is_directory(pfadAus(pfad)));
}

// Saving runs under the lock file beside the table, which goes when it is done.
TEST(WindowsDatei, SpeichernUnterDerSperre) {
    Verzeichnis tmp;
    const std::string pfad = tmp / "highscore.txt";
    bool gesperrt = false;
    EXPECT_TRUE(tk::MitSperre(pfad, [&] {
        gesperrt = fs::exists(pfadAus(pfad + ".lock"));
        return tk::DateiSchreiben(pfad, Tabelle);
    }));
    EXPECT_TRUE(gesperrt) << "no lock file while saving";
    EXPECT_EQ(inhalt(pfad), Tabelle);
}

// A lock file that another program holds open cannot be had: the save does
// not run and the table stays as it was.
TEST(WindowsDatei, EineGehalteneSperreLaesstNichtSpeichern) {
    Verzeichnis tmp;
    const std::string pfad = tmp / "highscore.txt";
    schreiben(pfad, Tabelle);
    schreiben(pfad + ".lock", "");
    Gesperrt anderer(pfad + ".lock");
    ASSERT_NE(anderer.h, INVALID_HANDLE_VALUE);
    bool gelaufen = false;
    EXPECT_FALSE(tk::MitSperre(pfad, [&] { return gelaufen = true; }));
    EXPECT_FALSE(gelaufen);
    EXPECT_EQ(inhalt(pfad), Tabelle);
}

// Each player's own table lives in the roaming application data.
TEST(WindowsDatei, DasEigeneVerzeichnisLiegtInAppData) {
    wchar_t appdata[MAX_PATH];
    ASSERT_GT(GetEnvironmentVariableW(L"APPDATA", appdata, MAX_PATH), 0u);
    const fs::path erwartet = fs::path(appdata) / "kringlospiel" / "kringlospiel";
    EXPECT_EQ(pfadAus(tk::Benutzerdatenverzeichnis()).lexically_normal(), erwartet.lexically_normal());
}

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("kringlospiel");
    QCoreApplication::setOrganizationName("kringlospiel");
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
