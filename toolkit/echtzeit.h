#pragma once
// The real driver: beats against the monotonic clock, Qt's nested event loops,
// real message boxes.
#include <QElapsedTimer>
#include <QObject>
#include <map>

#include "toolkit/eventloop.h"

class QEventLoop;

namespace tk {

class EchteZeit : public QObject, public EventLoop {
    Q_OBJECT
public:
    EchteZeit();

    void modalBeendet(Screen& screen) override;
    void beenden() override;
    void fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) override;

    // For the beat benchmark: called after every beat with its lateness in ms.
    void setzeSchlagBeobachter(void (*beobachter)(double verspaetung)) { beobachter_ = beobachter; }

protected:
    double uhr() const override;
    void modalLaufen(Screen& screen) override;
    void meldungZeigen(const std::string& prompt, const std::string& titel) override;

private:
    void planen();
    void schlagen();

    QElapsedTimer uhr_;
    long long naechster_ = 1;  // number of the next beat
    std::map<Screen*, QEventLoop*> schleifen_;
    void (*beobachter_)(double) = nullptr;
};

}  // namespace tk
