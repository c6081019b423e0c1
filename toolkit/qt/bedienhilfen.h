// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader learns of the screens. Qt tells of its own widgets
// (buttons, text boxes, message boxes); the windows and the painted controls
// are told here by their role, their name (the widget's accessible name, which
// the views keep up to date) and, where they can be clicked, the press action.
#include "../innen.h"

namespace tk::detail {

void bedienhilfenEinrichten();

}  // namespace tk::detail
