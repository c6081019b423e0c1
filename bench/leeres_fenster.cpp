// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks for the game's first window: a plain Qt Widgets program that
// shows one maximized window in the start page's magenta, empty, or with
// --texte the start page's texts in their fonts, as plain Qt widgets. On a
// bare X server nobody maximizes it, so it takes the available area itself,
// as the game does.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cstring>

namespace {

// Placed where the start page has it (pixels at 96 DPI).
template <typename W>
W* setzen(QWidget* fenster, const char* text, int x, int y, int w, int h, double punkt) {
    auto* widget = new W(QString::fromUtf8(text), fenster);
    widget->setGeometry(x, y, w, h);
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkt);
    f.setBold(true);
    widget->setFont(f);
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    QPalette pal = fenster.palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0x00, 0xFF));
    fenster.setPalette(pal);
    fenster.setAutoFillBackground(true);
    if (argc > 1 && std::strcmp(argv[1], "--texte") == 0) {
        setzen<QLabel>(&fenster, "Name", 16, 32, 81, 33, 18);
        setzen<QLineEdit>(&fenster, "", 104, 32, 529, 33, 14.25);
        setzen<QLabel>(&fenster, "Spiel Beginnen!", 392, 400, 313, 169, 48)->setWordWrap(true);
        setzen<QPushButton>(&fenster, "Monsterauswahl", 88, 440, 169, 33, 9.75);
        setzen<QPushButton>(&fenster, "Anleitung", 0, 480, 169, 33, 9.75);
        setzen<QPushButton>(&fenster, "Highscoreliste", 176, 480, 169, 33, 9.75);
        setzen<QLabel>(&fenster, "     Spiel verlassen", 88, 520, 169, 25, 9.75);
    }
    fenster.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    fenster.showMaximized();
    return QApplication::exec();
}
