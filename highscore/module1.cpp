#include "highscore/module1.h"

#include "program.h"

Module1::Module1(Program& program, std::string verzeichnis) : program(program), verzeichnis_(std::move(verzeichnis)) {}
