// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/verdeckung.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "qt/fenster.h"

namespace tk::detail {

namespace {

std::vector<QPointer<Fenster>>& stapel() {
    static std::vector<QPointer<Fenster>> fenster;
    return fenster;
}

// The frame of `vorn` hides all of the client area of `hinten`.
bool deckt(const Fenster& vorn, const Fenster& hinten) {
    return vorn.isVisible() && !vorn.isMinimized() && vorn.frameGeometry().contains(hinten.geometry());
}

void pruefen() {
    auto& s = stapel();
    std::erase_if(s, [](const QPointer<Fenster>& f) { return !f || !f->isVisible(); });
    for (auto hinten = s.rbegin(); hinten != s.rend(); ++hinten) {
        bool verdeckt = std::any_of(s.rbegin(), hinten, [&](const QPointer<Fenster>& vorn) { return deckt(*vorn, **hinten); });
        (*hinten)->verdecken(verdeckt);
    }
}

}  // namespace

void vorneGezeigt(Fenster& fenster) {
    std::erase(stapel(), &fenster);
    stapel().push_back(&fenster);
    if (QWindow* nativ = fenster.windowHandle()) nativ->installEventFilter(&fenster);
    pruefen();
}

void ausblenden(Fenster& fenster) {
    auto& s = stapel();
    // The keyboard is with the screens (or on its way from one that has just
    // gone, or nowhere in this program), not on a message box over them.
    QWidget* aktiv = QApplication::activeWindow();
    const bool tastatur = !s.empty() && s.back() == &fenster && (!aktiv || qobject_cast<Fenster*>(aktiv));
    std::erase(s, &fenster);
    fenster.verdecken(true);  // its own picture goes first: never two at once
    pruefen();
    fenster.hide();
    if (tastatur && !s.empty()) s.back()->activateWindow();
}

void lageGeaendert() {
    if (!stapel().empty()) pruefen();
}

}  // namespace tk::detail
