// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's part on Windows: Qt's own flags do the rest.
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include "plattform/fensterverwaltung.h"

namespace tk::detail {

namespace {

bool unterWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Wine lets go of its grab for a window that fills the screen when a clip of the
// pointer ends while a smaller window is in front; ending no clip leaves the grab
// as it is. The clip leaves out a column the pointer is not on, so it does not move.
void griffLoesen() {
    RECT r{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
    r.right = r.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    r.bottom = r.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    POINT zeiger{};
    if (!GetCursorPos(&zeiger)) return;
    if (zeiger.x < r.right - 1) --r.right;
    else ++r.left;
    ClipCursor(&r);
    ClipCursor(nullptr);
}

class Aktivierung final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray&, void* nachricht, qintptr*) override {
        const auto* m = static_cast<const MSG*>(nachricht);
        if (m->message == WM_ACTIVATE && LOWORD(m->wParam) != WA_INACTIVE) griffLoesen();
        return false;
    }
};

}  // namespace

void maximiertZeigen(QWidget& fenster) {
    if ((fenster.windowFlags() & Qt::WindowType_Mask) != Qt::Tool) return;
    ShowWindow(reinterpret_cast<HWND>(fenster.winId()), SW_SHOWMAXIMIZED);
}

bool desktopMaximiert(QWidget&) { return true; }
void ausDerTaskleiste(QWidget&) {}

void inDerTaskleiste(QWidget& fenster) {
    const HWND hwnd = reinterpret_cast<HWND>(fenster.winId());
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_APPWINDOW);
}
void ohneKnoepfe(QWidget&) {}
void besitzerNennen(QWidget&) {}
std::optional<Serverlage> lageBeimServer(const QWindow&) { return std::nullopt; }
void tastenWiederholenOhneLoslassen() {}

// Windows itself never grabs the pointer for a window.
void zeigerNichtFesthalten() {
    static Aktivierung aktivierung;
    if (unterWine()) QCoreApplication::instance()->installNativeEventFilter(&aktivierung);
}

}  // namespace tk::detail
