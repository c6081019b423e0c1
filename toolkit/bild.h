// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture compiled into the program, cheap to copy. The program's build puts
// its pictures among the resources under /assets/, where this looks them up by name.
#include <memory>
#include <string>

class QPixmap;

namespace tk {

namespace detail {
struct Zugang;
}

class Bild {
public:
    Bild() = default;
    explicit Bild(const std::string& name);  // "monster0.png"; empty gives no picture

    bool leer() const { return !pixmap_; }
    const std::string& name() const { return name_; }
    int pixelBreite() const;
    int pixelHoehe() const;

    bool operator==(const Bild& o) const { return name_ == o.name_; }

private:
    friend struct detail::Zugang;
    std::string name_;
    std::shared_ptr<const QPixmap> pixmap_;
};

}  // namespace tk
