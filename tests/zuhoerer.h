// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader is told while one listens: each time the game says
// something, what the window it was said in then holds as a screen reader
// reads it (a notification shown, said by Orca with its text alone when it
// lies in a status bar, else with its role first), and the window's name.
// It reads a notification's text as a reader that lags behind does: once the
// game has said the next thing, where the notification is still there.
#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "testtreiber/testtreiber.h"

class Zuhoerer {
public:
    Zuhoerer() {
        tk::setzeAnsagebeobachter([this](QWidget& fenster) { hoeren(fenster); });
    }
    ~Zuhoerer() { tk::setzeAnsagebeobachter(nullptr); }
    Zuhoerer(const Zuhoerer&) = delete;
    Zuhoerer& operator=(const Zuhoerer&) = delete;

    // What was said since the last call, in order, and where.
    struct Gehoert {
        std::vector<std::string> texte, fenster;
    };
    Gehoert gehoert() {
        vorige_ = nullptr;
        return std::exchange(gehoert_, {});
    }

private:
    void hoeren(QWidget& fenster) {
        if (vorige_) gehoert_.texte.back() = lesen(*vorige_);
        vorige_ = nullptr;
        QAccessibleInterface* f = QAccessible::queryAccessibleInterface(&fenster);
        gehoert_.fenster.push_back(f->text(QAccessible::Name).toStdString());
        gehoert_.texte.push_back("(nothing shown to a screen reader)");
        for (QAccessibleInterface* i : nachfahren(f)) {
            if (i->role() != QAccessible::Notification || i->state().invisible) continue;
            vorige_ = i->object();
            gehoert_.texte.back() = lesen(*i);
        }
    }
    static std::string lesen(QObject& objekt) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&objekt);
        return i ? lesen(*i) : "(gone)";
    }
    static std::string lesen(QAccessibleInterface& i) {
        const std::string name = i.text(QAccessible::Name).toStdString();
        const bool inLeiste = i.parent() && i.parent()->role() == QAccessible::StatusBar;
        return inLeiste ? name : "notification " + name;
    }
    static std::vector<QAccessibleInterface*> nachfahren(QAccessibleInterface* i) {
        std::vector<QAccessibleInterface*> alle;
        for (int k = 0; k < i->childCount(); ++k) {
            alle.push_back(i->child(k));
            for (QAccessibleInterface* n : nachfahren(i->child(k))) alle.push_back(n);
        }
        return alle;
    }

    Gehoert gehoert_;
    QPointer<QObject> vorige_;  // the last notification shown, read again at the next
};
