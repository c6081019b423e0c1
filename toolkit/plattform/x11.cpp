// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window manager's part on X11, through xcb. A Linux session without X11
// (Wayland) has no xcb connection: the desktop then maximizes by itself.
#include <xcb/xcb.h>
// The header names a member `explicit`.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "plattform/fensterverwaltung.h"

namespace tk::detail {

namespace {

xcb_connection_t* verbindung() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Antwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr),
        &std::free);
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Antwort<xcb_get_property_reply_t> eigenschaft(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                              xcb_atom_t typ) {
    return {xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, typ, 0, 4096), nullptr), &std::free};
}

// The window that a window property names, or none.
xcb_window_t fensterIn(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
    auto e = eigenschaft(c, w, name, XCB_ATOM_WINDOW);
    if (!e || e->format != 32 || xcb_get_property_value_length(e.get()) < 4) return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(e.get()));
}

}  // namespace

bool desktopMaximiert(QWidget& fenster) {
    xcb_connection_t* c = verbindung();
    if (!c) return true;
    Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(c, xcb_query_tree(c, fenster.winId()), nullptr),
                                         &std::free);
    if (!baum) return false;
    // A running manager names a window of its own that names itself (EWMH).
    xcb_atom_t pruefung = atom(c, "_NET_SUPPORTING_WM_CHECK");
    xcb_window_t verwalter = fensterIn(c, baum->root, pruefung);
    if (verwalter == XCB_WINDOW_NONE || fensterIn(c, verwalter, pruefung) != verwalter) return false;
    auto unterstuetzt = eigenschaft(c, baum->root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!unterstuetzt || unterstuetzt->format != 32) return false;
    xcb_atom_t maximiert = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    auto* atome = static_cast<xcb_atom_t*>(xcb_get_property_value(unterstuetzt.get()));
    int anzahl = xcb_get_property_value_length(unterstuetzt.get()) / 4;
    return std::find(atome, atome + anzahl, maximiert) != atome + anzahl;
}

// Qt names no owner that would keep a window out of the task bar here.
void inDerTaskleiste(QWidget&) {}

void ausDerTaskleiste(QWidget& fenster) {
    xcb_connection_t* c = verbindung();
    if (!c) return;
    // Qt keeps the states it finds on a window that is not mapped yet and adds its own.
    xcb_atom_t ohne = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(c, XCB_PROP_MODE_APPEND, fenster.winId(), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                        &ohne);
    xcb_flush(c);
}

void ohneKnoepfe(QWidget& fenster) {
    xcb_connection_t* c = verbindung();
    if (!c) return;
    // Motif hints: functions and decorations given; move and resize (a maximized
    // window needs it), a border and nothing else.
    const uint32_t hinweise[5] = {1 | 2, 2 | 4, 2, 0, 0};
    xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster.winId(), motif, motif, 32, 5, hinweise);
    xcb_flush(c);
}

void besitzerNennen(QWidget& fenster) {
    xcb_connection_t* c = verbindung();
    const QWindow* besitzer = fenster.windowHandle() ? fenster.windowHandle()->transientParent() : nullptr;
    if (!c || !besitzer || !fenster.isVisible()) return;
    const xcb_window_t id = static_cast<xcb_window_t>(besitzer->winId());
    if (fensterIn(c, static_cast<xcb_window_t>(fenster.winId()), XCB_ATOM_WM_TRANSIENT_FOR) == id) return;
    // Managers follow a change of the property after the window is mapped.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fenster.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    xcb_flush(c);
}

std::optional<Serverlage> lageBeimServer(const QWindow& fenster) {
    xcb_connection_t* c = verbindung();
    if (!c || !fenster.handle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(fenster.winId());
    const auto merkmale = xcb_get_window_attributes(c, id);
    Antwort<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    Antwort<xcb_get_window_attributes_reply_t> m(xcb_get_window_attributes_reply(c, merkmale, nullptr), &std::free);
    if (!g || !m) return std::nullopt;
    Antwort<xcb_translate_coordinates_reply_t> ort(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr), &std::free);
    if (!ort) return std::nullopt;
    return Serverlage{m->map_state == XCB_MAP_STATE_VIEWABLE, QRect(ort->dst_x, ort->dst_y, g->width, g->height)};
}

void tastenWiederholenOhneLoslassen() {
    xcb_connection_t* c = verbindung();
    if (!c) return;
    // Otherwise the server sends a release and a press for every repeat, and
    // Qt marks them as repeats only when the press has already arrived.
    const uint32_t erkennbar = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    free(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, erkennbar, erkennbar, 0, 0, 0), nullptr));
}

void maximiertZeigen(QWidget&) {}
void zeigerNichtFesthalten() {}

}  // namespace tk::detail
