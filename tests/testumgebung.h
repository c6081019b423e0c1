#pragma once
// What every test shares: the virtual clock, and a whole program on it with a
// highscore file in a fresh temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "program.h"
#include "toolkit/virtuellezeit.h"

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

class SpielTest : public ::testing::Test {
protected:
    SpielTest();
    ~SpielTest() override;

    TempVerzeichnis verzeichnis;
    std::unique_ptr<Program> program;
};
