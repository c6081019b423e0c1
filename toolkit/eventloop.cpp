#include "toolkit/eventloop.h"

#include <cassert>
#include <vector>

#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace tk {

namespace {
EventLoop* installiert = nullptr;
}

EventLoop& EventLoop::aktuell() {
    assert(installiert && "no event loop installed");
    return *installiert;
}

void EventLoop::installieren(EventLoop* loop) { installiert = loop; }

void EventLoop::schlag(double zeit) {
    double aussen = imSchlag_;
    imSchlag_ = zeit;
    // A handler may open a modal screen whose nested loop runs later beats;
    // the snapshot and each timer's own guard keep this pass sound.
    std::vector<Timer*> timers = Timer::alle();
    for (Timer* t : timers)
        if (t->faelligUm(zeit)) t->ticken(zeit);
    imSchlag_ = aussen;
}

namespace {
// While a modal screen or box is open inside a beat, time runs on again.
class AusserhalbDesSchlags {
public:
    explicit AusserhalbDesSchlags(double& imSchlag) : imSchlag_(imSchlag), alt_(imSchlag) { imSchlag_ = -1; }
    ~AusserhalbDesSchlags() { imSchlag_ = alt_; }

private:
    double& imSchlag_;
    double alt_;
};
}  // namespace

void EventLoop::modal(Screen& screen) {
    AusserhalbDesSchlags frei(imSchlag_);
    modalLaufen(screen);
}

void EventLoop::meldung(const std::string& prompt, const std::string& titel) {
    AusserhalbDesSchlags frei(imSchlag_);
    meldungZeigen(prompt, titel);
}

void Beenden() {
    EventLoop::aktuell().beenden();
}

void Meldung(const std::string& prompt, const std::string& titel) {
    EventLoop::aktuell().meldung(prompt, titel);
}

}  // namespace tk
