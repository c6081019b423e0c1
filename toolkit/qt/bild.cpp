// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/bild.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "svg/svgbild.h"

namespace tk {

namespace {
QString pfad(const std::string& name) { return QString::fromStdString(":/assets/" + name); }
}  // namespace

Bild::Bild(const std::string& name) : name_(name) {
    if (!name.empty() && !QFile::exists(pfad(name)))
        throw std::invalid_argument("no picture " + name + " among the program's resources");
}

const detail::SvgBild& Bild::quelle() const {
    // Read once, when first wanted, and kept: a drawing is a few kilobytes of
    // paths. Its pixels live with the controls that show it.
    static std::map<std::string, std::unique_ptr<const detail::SvgBild>> gelesen;
    static std::set<std::string> gemeldet;
    auto& slot = gelesen[name_];
    if (!slot) try {
            slot = std::make_unique<const detail::SvgBild>(detail::SvgBild::laden(pfad(name_)));
        } catch (const detail::SvgFehler& e) {
            // A broken picture is said once per run, wherever it is wanted.
            if (gemeldet.insert(name_).second)
                std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), e.what());
            throw;
        }
    return *slot;
}

int Bild::pixelBreite() const { return leer() ? 0 : quelle().groesse().width(); }
int Bild::pixelHoehe() const { return leer() ? 0 : quelle().groesse().height(); }
std::string Bild::titel() const { return leer() ? std::string() : quelle().titel().toStdString(); }

}  // namespace tk
