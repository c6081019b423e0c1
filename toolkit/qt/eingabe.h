// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's mouse and keyboard as the window system delivers them, before
// any control sees them: clicks that were meant for a window that has gone,
// and keys that are held, are told from deliberate ones.
#include "../innen.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWindow;

namespace tk::detail {

class Eingabe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    bool maus(QWindow& fenster, const QMouseEvent& e);
    bool taste(QWindow& fenster, const QKeyEvent& e);

    // The last press that could start a double click.
    struct Druck {
        QPointer<QWindow> fenster;
        qulonglong zeit = 0;
        QPointF ort;
        Qt::MouseButton knopf = Qt::NoButton;
    };
    std::optional<Druck> erster_;
    QPointer<QWindow> gedruecktIn_;  // the window that took the press of the click under way
    bool verschluckt_ = false;       // the click under way goes nowhere
    QHash<int, qulonglong> gehalten_;  // keys down, with the time of their last press
};

}  // namespace tk::detail
