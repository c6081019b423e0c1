// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The process's peak resident memory so far (VmHWM), in KiB; -1 where unknown.
#include <cstdlib>
#include <fstream>
#include <string>

inline long spitzeKb() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::atol(zeile.c_str() + 6);
    return -1;
}
