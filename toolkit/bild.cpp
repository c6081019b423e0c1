// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/bild.h"

#include <QPixmap>
#include <map>

namespace tk {

// Loads pictures from the resources by name, sharing one pixmap per name through a cache that
// lasts for the whole run.
Bild::Bild(const std::string& name) : name_(name) {
    if (name.empty()) return;
    // Each picture is decoded once and shared.
    static std::map<std::string, std::shared_ptr<const QPixmap>> cache;
    auto& slot = cache[name];
    if (!slot) {
        auto pix = std::make_shared<QPixmap>(QString::fromStdString(":/assets/" + name));
        if (pix->isNull()) {
            // Without a name the result equals a default Bild; the slot stays null, so a later
            // request tries again.
            name_.clear();
            return;
        }
        slot = pix;
    }
    pixmap_ = slot;
}

int Bild::pixelBreite() const { return pixmap_ ? pixmap_->width() : 0; }
int Bild::pixelHoehe() const { return pixmap_ ? pixmap_->height() : 0; }

}  // namespace tk
