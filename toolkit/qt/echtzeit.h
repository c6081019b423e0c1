// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real driver: beats against the monotonic clock; the player answers
// modal screens and boxes.
#include "../innen.h"

#include <QElapsedTimer>
#include <QObject>

#include "qt/eventloop.h"

namespace tk {

class EchteZeit : public QObject, public EventLoop {
    Q_OBJECT
public:
    EchteZeit();

    void fensterZeigen(QWidget& fenster, bool maximiert, bool zentriert) override;
    QRect arbeitsflaeche(const QWidget& fenster) const override;

    // For the beat benchmark: called after every beat with its lateness in ms.
    void setzeSchlagBeobachter(void (*beobachter)(double verspaetung)) { beobachter_ = beobachter; }

protected:
    double uhr() const override;

private:
    void planen();
    void schlagen();

    QElapsedTimer uhr_;
    long long naechster_ = 1;  // number of the next beat
    void (*beobachter_)(double) = nullptr;
};

}  // namespace tk
