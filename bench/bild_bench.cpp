// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a picture costs, per picture compiled into the game: reading its SVG,
// drawing it at 1, 1.5 and 2 times its own size, and painting it once drawn;
// beside what the game did with bitmaps before: a PNG of its own size decoded
// from a file by name (trying the image formats as QPixmap(path) does; the
// pixmap cache, which would hide the decoding, left out), and stretched
// smoothly onto the screen at every paint. Milliseconds of CPU time, the
// median of many runs. No display needed:
//   QT_QPA_PLATFORM=offscreen build/bild_bench
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "svg/svgbild.h"

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The median CPU time of one call, over enough calls to fill about 0.2 s.
double messen(const std::function<void()>& f) {
    std::vector<double> zeiten;
    const double ende = cpuMs() + 200;
    while (zeiten.size() < 5 || (cpuMs() < ende && zeiten.size() < 2000)) {
        const double t0 = cpuMs();
        f();
        zeiten.push_back(cpuMs() - t0);
    }
    std::nth_element(zeiten.begin(), zeiten.begin() + static_cast<long>(zeiten.size() / 2), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

QSize mal(QSize s, double f) { return {qRound(s.width() * f), qRound(s.height() * f)}; }

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp;
    std::printf("%-14s %6s %20s   %12s   %9s %9s\n", "", "read", "draw 1x 1.5x 2x", "PNG before", "paint 2x", "before");
    for (const QString& name : QDir(":/assets").entryList({"*.svg"})) {
        QFile f(":/assets/" + name);
        f.open(QIODevice::ReadOnly);
        const QByteArray text = f.readAll();
        const auto bild = tk::detail::SvgBild::lesen(text, name);
        const QSize s = bild.groesse();

        const double lesen = messen([&] { tk::detail::SvgBild::lesen(text, name); });
        double zeichnen[3];
        for (int i = 0; i < 3; ++i) zeichnen[i] = messen([&] { bild.bild(mal(s, 1 + 0.5 * i)); });

        // The bitmap of before: its own size, loaded by its name.
        const QString png = tmp.filePath(QString(name).replace(".svg", ".png"));
        bild.bild(s).save(png);
        const double laden = messen([&] { QImage p(png); });

        // One paint at 2x onto a window's backing store: the drawing 1:1, or the bitmap stretched.
        QImage ziel(mal(s, 2), QImage::Format_ARGB32_Premultiplied);
        ziel.setDevicePixelRatio(2);
        QImage fertig = bild.bild(mal(s, 2));
        fertig.setDevicePixelRatio(2);
        const QPixmap alt(png);
        const QRectF rahmen(QPointF(0, 0), QSizeF(s));
        const double malenNeu = messen([&] {
            QPainter p(&ziel);
            p.drawImage(rahmen, fertig);
        });
        const double malenAlt = messen([&] {
            QPainter p(&ziel);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rahmen, alt, QRectF(alt.rect()));
        });
        std::printf("%-14s %6.3f %6.3f %6.3f %6.3f   %12.3f   %9.3f %9.3f\n", qPrintable(name), lesen, zeichnen[0],
                    zeichnen[1], zeichnen[2], laden, malenNeu, malenAlt);
    }
    std::printf("(ms of CPU; a picture is read once per run and drawn once per size and pixel ratio it is shown at)\n");
}
