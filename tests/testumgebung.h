// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every test shares: the virtual clock, and a whole program on it with a
// highscore file in a fresh temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "program.h"
#include "testtreiber/testtreiber.h"
#include "testtreiber/virtuellezeit.h"

tk::VirtuelleZeit& zeit();

// A fresh temporary directory, removed again at the end of the test.
class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// The bytes of a file; one that cannot be read fails the test and reads as empty.
std::string inhaltVon(const std::filesystem::path& pfad);

// While it lives, the process acts as an unprivileged user where it runs as
// root, so that directory permissions bind as they do for a player. POSIX only.
class OhneVorrechte {
public:
    OhneVorrechte();
    ~OhneVorrechte();
    OhneVorrechte(const OhneVorrechte&) = delete;

private:
    bool warRoot_ = false;
};

// While it lives, no file of the process can grow beyond a few bytes, as on a
// full disk; writes fail instead. POSIX only.
class VolleFestplatte {
public:
    VolleFestplatte();
    ~VolleFestplatte();
    VolleFestplatte(const VolleFestplatte&) = delete;
};

// Sets an environment variable while it lives.
class Umgebungsvariable {
public:
    Umgebungsvariable(std::string name, const std::string& wert);
    ~Umgebungsvariable();
    Umgebungsvariable(const Umgebungsvariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> vorher_;
};

class SpielTest : public ::testing::Test {
protected:
    SpielTest();
    ~SpielTest() override;

    // A game as the player starts it: `name` and `monster` left on the start
    // page, then "Spiel Beginnen!". `imSpiel` plays on the field; a game still
    // running after it is left with Escape, and then the start page goes.
    void spielStarten(std::function<void()> imSpiel, const std::string& name = "Anna",
                      const std::string& monster = "monster0.svg");
    Startseite& start() { return program->startseite; }
    // Runs `spielzug` on the shown start page, then leaves the program.
    void aufDerStartseite(std::function<void()> spielzug);

    // A program on the test's own highscore directory and settings file.
    std::unique_ptr<Program> neuesProgramm() const;

    TempVerzeichnis verzeichnis;
    TempVerzeichnis einstellungsort;  // the player's configuration place
    std::unique_ptr<Program> program;
};
