// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A timer of a screen, ticking on the 64 Hz beat while enabled and its screen is loaded.
// Timers due on the same beat tick in the order they were constructed, which for
// the timers of one screen is the order of their declaration.
#include <cstdint>
#include <functional>
#include <vector>

#include "tk/design.h"
#include "tk/eigenschaft.h"

namespace tk {

class Screen;
class EventLoop;

class Timer : public Eigentuemer {
public:
    Timer(Screen* screen, TimerDesign design);
    Timer(const Timer&) = delete;
    ~Timer();

    Eigenschaft<bool> Enabled;
    Eigenschaft<int32_t> Interval;  // milliseconds
    std::function<void()> onTick;

private:
    friend class Screen;     // resets its timers as it loads
    friend class EventLoop;  // ticks them on the beat

    void zuruecksetzen();
    bool faelligUm(double zeit) const;
    void ticken(double zeit);
    void zugriffPruefen() const override;
    void geaendert(Aspekt) override;
    static const std::vector<Timer*>& alle();

    Screen& screen_;
    const TimerDesign design_;
    double faellig_ = 0;  // beat clock time of the next tick
    bool laeuft_ = false;
};

}  // namespace tk
