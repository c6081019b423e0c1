// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader learns of the screens. Qt tells of its own widgets
// (buttons, text boxes, message boxes); the windows and the painted controls
// are told here by their role, their name (the widget's accessible name, which
// the views keep up to date) and, where they can be clicked, the press action.
// A window and a picture box give their controls in the order the screen is
// read in (Qt would give them back to front, the order they are stacked in),
// and a window says what `tk::Ansage` tells as a notification.
#include "../innen.h"

#include <QAccessibleWidget>
#include <functional>
#include <vector>

#include "tk/control.h"

namespace tk::detail {

void bedienhilfenEinrichten();

// A widget whose children a screen reader reads in the order of the controls
// `folge` gives, those of its children that show no control last.
class GeordnetZugaenglich : public QAccessibleWidget {
public:
    GeordnetZugaenglich(QWidget* w, QAccessible::Role rolle, std::function<std::vector<const Control*>()> folge);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;

private:
    QWidgetList kinder() const;
    std::function<std::vector<const Control*>()> folge_;
};

}  // namespace tk::detail
