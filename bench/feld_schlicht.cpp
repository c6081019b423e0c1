// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's memory: a plain Qt program that draws the same
// field by hand in one maximized window (green ground, the bar, the monster's
// picture, eight falling kringlos, the three labels) at 64 frames a second for
// as long as asked, then prints its peak memory.
//   feld_schlicht SECONDS PICTURE
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/spitze.h"

namespace {

class Feld : public QWidget {
public:
    explicit Feld(const QString& bild) : monster_(bild) {
        for (int i = 0; i < 8; ++i) hoehe_[i] = -40.0 * i;
    }
    void schritt() {
        for (int i = 0; i < 8; ++i)
            if ((hoehe_[i] += 3 + i % 3) > height()) hoehe_[i] = -33;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x00, 0xFF, 0x00));
        p.fillRect(20, height() - 9, width() - 40, 9, QColor(0xC0, 0x00, 0x00));
        p.drawImage(QPoint(320, height() - 9 - monster_.height()), monster_);
        const QColor rand[] = {QColor(0xC0, 0x40, 0x00), QColor(0x00, 0x80, 0x00), QColor(0xC0, 0xC0, 0x00)};
        for (int i = 0; i < 8; ++i) {
            p.setPen(QPen(rand[i % 3], 13));
            p.drawEllipse(QRectF(100 + 200 * i, hoehe_[i], 33, 33));
        }
        QFont f("Arial");
        f.setPointSizeF(14.25);
        f.setBold(true);
        p.setFont(f);
        auto schild = [&p](QRect r, QColor grund, QColor schrift, const char* text) {
            p.fillRect(r, grund);
            p.setPen(schrift);
            p.drawText(r, Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf8(text));
        };
        schild({0, 0, 185, 25}, QColor(0x00, 0x00, 0xC0), QColor(0xFF, 0xFF, 0x00), "Punkte: 0");
        schild({0, 24, 121, 25}, QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xFF, 0xFF), "60");
        schild({0, 48, 121, 25}, QColor(0x00, 0xC0, 0x00), QColor(0x00, 0x00, 0xFF), "  Level: 1");
    }

private:
    QImage monster_;
    double hoehe_[8];
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double sekunden = argc > 1 ? std::atof(argv[1]) : 10.0;
    Feld feld(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    feld.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    feld.showMaximized();
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&takt, &QTimer::timeout, &feld, &Feld::schritt);
    takt.start(15);
    QTimer::singleShot(static_cast<int>(sekunden * 1000), &app, [] {
        std::printf("peak memory: VmHWM %ld kB\n", spitzeKb());
        QApplication::quit();
    });
    return QApplication::exec();
}
