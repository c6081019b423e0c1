// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/timer.h"

#include <algorithm>

#include "qt/eventloop.h"
#include "tk/screen.h"
#include "qt/zugang.h"

namespace tk {

namespace {
// Keeps one process-wide list of living timers: constructors join it, the destructor leaves it.
// faelligUm tells whether a timer is due, ticken runs its handler and sets the next due time, and
// geaendert restarts the wait.
std::vector<Timer*>& verzeichnis() {
    static std::vector<Timer*> timers;
    return timers;
}
}  // namespace

Timer::Timer(Screen* screen, TimerDesign design)
    : Enabled(*this, Aspekt::Zeit, design.enabled),
      Interval(*this, Aspekt::Zeit, design.interval),
      screen_(*screen),
      design_(design) {
    screen->registriere(this);
    verzeichnis().push_back(this);
}

Timer::~Timer() { std::erase(verzeichnis(), this); }

const std::vector<Timer*>& Timer::alle() { return verzeichnis(); }

void Timer::zuruecksetzen() {
    setze(Enabled, design_.enabled);
    setze(Interval, design_.interval);
    laeuft_ = false;
    // Comes last because the new wait is computed from the interval just restored.
    geaendert(Aspekt::Zeit);
}

void Timer::zugriffPruefen() const {
    if (!screen_.geladen()) meldeVerletzung("timer of an unloaded screen touched");
}

void Timer::geaendert(Aspekt) {
    // Switching on or changing the interval starts a fresh wait.
    faellig_ = EventLoop::aktuell().jetzt() + wert(Interval);
}

bool Timer::faelligUm(double zeit) const {
    // laeuft_ keeps a tick from nesting when its handler lets the event loop run.
    return wert(Enabled) && wert(Interval) > 0 && !laeuft_ && screen_.geladen() &&
           zeit >= faellig_;
}

void Timer::ticken(double zeit) {
    // Set before the handler, so an interval changed there wins. Late ticks are not made up: run
    // at 130 with interval 50, next at 180.
    faellig_ = zeit + wert(Interval);
    laeuft_ = true;
    if (onTick) onTick();
    laeuft_ = false;
}

}  // namespace tk
