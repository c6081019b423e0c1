// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture compiled into the program, drawn from its SVG source at the size it
// is shown. The program's build puts its pictures among the resources under
// /assets/, where this looks them up by name. Cheap to copy; the file is read
// only when the picture's size or pixels are first wanted.
#include <string>

namespace tk {

namespace detail {
struct Zugang;
class SvgBild;
}  // namespace detail

class Bild {
public:
    Bild() = default;
    // "monster0.svg"; empty gives no picture. A name that is not among the
    // resources throws std::invalid_argument: such a build must not start.
    explicit Bild(const std::string& name);

    bool leer() const { return name_.empty(); }
    const std::string& name() const { return name_; }
    // Its own size, the width and height of its drawing: what the game counts with.
    int pixelBreite() const;
    int pixelHoehe() const;
    // What it shows, in words (its drawing's title); empty where it has none.
    std::string titel() const;

    bool operator==(const Bild& o) const { return name_ == o.name_; }

private:
    friend struct detail::Zugang;
    const detail::SvgBild& quelle() const;  // throws detail::SvgFehler for a broken file
    std::string name_;
};

}  // namespace tk
