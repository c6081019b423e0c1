// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sets up the toolkit for a run of the program: the application object, the
// look, the program's name and icon, key preview and the event loop.
#include <memory>
#include <string>

namespace tk {

class EventLoop;

// How the desktop knows the program.
struct Kennung {
    std::string name{};            // also names its per-user data directory
    std::string desktopEintrag{};  // reverse-DNS name of its desktop entry, its app id on Wayland
    std::string icon{};            // picture of its windows (see Bild); empty for none
};

class Anwendung {
public:
    // Without a loop, the real driver is used.
    Anwendung(int& argc, char** argv, const Kennung& kennung, EventLoop* loop = nullptr);
    ~Anwendung();

    EventLoop& loop() const;

private:
    struct Teile;  // the Qt application and, without a loop given, the real driver
    std::unique_ptr<Teile> teile_;
    EventLoop* loop_ = nullptr;
};

}  // namespace tk
