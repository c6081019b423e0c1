// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's first window: a plain Qt Widgets program that
// shows one maximized window in the start page's magenta. On a bare X server
// nobody maximizes it, so it takes the available area itself, as the game does.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    QPalette pal = fenster.palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0x00, 0xFF));
    fenster.setPalette(pal);
    fenster.setAutoFillBackground(true);
    fenster.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    fenster.showMaximized();
    return QApplication::exec();
}
