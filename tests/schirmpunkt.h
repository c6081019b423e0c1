// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading single pixels of the X screen as fast as the server answers, for the
// helpers that watch what the screen shows (tests and benchmarks).
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// A connection to the display of $DISPLAY and its root window; ends the
// program with status 2 where there is none.
struct Schirm {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t wurzel = 0;
    Schirm() {
        if (xcb_connection_has_error(c)) {
            std::fputs("no display\n", stderr);
            std::exit(2);
        }
        wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~Schirm() { xcb_disconnect(c); }
    Schirm(const Schirm&) = delete;
    Schirm& operator=(const Schirm&) = delete;

    // The colour shown at (x, y), as 0xRRGGBB (24-bit TrueColor screens);
    // 0xFFFFFFFF where it cannot be read.
    uint32_t farbe(int x, int y) const {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> bild(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, wurzel, static_cast<int16_t>(x),
                                              static_cast<int16_t>(y), 1, 1, ~0u),
                                nullptr),
            &std::free);
        if (!bild || xcb_get_image_data_length(bild.get()) < 4) return 0xFFFFFFFFu;
        uint32_t p = 0;
        std::copy_n(xcb_get_image_data(bild.get()), 4, reinterpret_cast<uint8_t*>(&p));
        return p & 0xFFFFFFu;
    }
};
