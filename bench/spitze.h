// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The process's resident memory from /proc/self/status, in KiB; -1 where unknown.
#include <cstdlib>
#include <fstream>
#include <string>

inline long statusKb(const char* feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile, name = std::string(feld) + ":";
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0) return std::atol(zeile.c_str() + name.size());
    return -1;
}

// Peak so far (VmHWM).
inline long spitzeKb() { return statusKb("VmHWM"); }
// Starts the peak afresh from what is resident now (Linux 4.0 and later);
// false where the kernel does not allow it.
inline bool spitzeNeu() {
    std::ofstream zuruecksetzen("/proc/self/clear_refs");
    zuruecksetzen << "5";
    zuruecksetzen.close();
    return static_cast<bool>(zuruecksetzen);
}
// Now (VmRSS).
inline long rssKb() { return statusKb("VmRSS"); }
