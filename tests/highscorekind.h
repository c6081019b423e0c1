// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A child process that saves with the game's own writer and stops at a moment
// of its own progress, so that a test can kill it there or let a second game
// meet it there: the moment is the writer's, not a guess from the clock.
// POSIX only.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "tk/datei.h"
#include "qt/pruefhaken.h"

class Schreibkind {
public:
    // Runs `arbeit` in a child process, which ends with status 0 when it gives
    // true and no check in it failed. At the moment `halt` the child tells the
    // parent and waits for weiter().
    Schreibkind(tk::Schreibmoment halt, const std::function<bool()>& arbeit) {
        int zumKind[2], vomKind[2];
        if (pipe(zumKind) != 0 || pipe(vomKind) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(zumKind[1]);
            close(vomKind[0]);
            tk::setzeSchreibbeobachter([=](tk::Schreibmoment m) {
                char zeichen = 1;
                if (m == halt && (write(vomKind[1], &zeichen, 1) != 1 || read(zumKind[0], &zeichen, 1) != 1))
                    _exit(3);  // the parent has gone
            });
            // A check that failed in here fails the child, and its words reach the log before _exit.
            bool gelungen = arbeit() && !::testing::Test::HasFailure();
            std::fflush(stdout);
            std::fflush(stderr);
            _exit(gelungen ? 0 : 1);
        }
        close(zumKind[0]);
        close(vomKind[1]);
        weiter_ = zumKind[1];
        gemeldet_ = vomKind[0];
        if (pid_ < 0) ADD_FAILURE() << "no fork";
    }
    ~Schreibkind() {
        toeten();
        close(weiter_);
        close(gemeldet_);
    }
    Schreibkind(const Schreibkind&) = delete;

    // Waits until the child stands at its moment (true) or has ended without
    // reaching it (false).
    bool angehalten() {
        char zeichen = 0;
        angehalten_ = read(gemeldet_, &zeichen, 1) == 1;
        return angehalten_;
    }

    void weiter() {
        char zeichen = 1;
        if (angehalten_ && write(weiter_, &zeichen, 1) != 1) ADD_FAILURE() << "the child cannot go on";
        angehalten_ = false;
    }

    // Waits for the child's end: whether it ended by itself with success.
    bool ende() {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return false;
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // SIGKILL: no handler, no clean-up, as when the power goes.
    void toeten() {
        if (pid_ > 0 && kill(pid_, SIGKILL) == 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int weiter_ = -1, gemeldet_ = -1;
    bool angehalten_ = false;
};
