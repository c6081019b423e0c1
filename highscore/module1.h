#pragma once
#include <cstdint>
#include <string>

class Program;

// The highscore table and its file.
class Module1 {
public:
    Module1(Program& program, std::string verzeichnis);

private:
    Program& program;
    std::string verzeichnis_;
};
