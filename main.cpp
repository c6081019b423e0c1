// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"
#include "tk/anwendung.h"
#include "tk/zahlen.h"

int main(int argc, char** argv) {
    tk::Anwendung anwendung(argc, argv, Program::kennung);
    tk::ZufallSaeenAusUhr();
    Program program;
    program.startseite.showModal();  // returns when the start page has been closed or left
    return 0;
}
