// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file through the game's file layer, which never blocks (Qt's
// QSettings waits for ever on a FIFO at its place and on a lock it cannot
// take) and replaces a file in one step.
#include "tk/einstellungen.h"

#include <QStandardPaths>
#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "tk/datei.h"

namespace tk {

namespace {

constexpr size_t Hoechstens = 64 * 1024;  // a settings file is a few lines; a longer one is none

std::string ohneRand(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t\r");
    if (anfang == std::string::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t\r") - anfang + 1);
}

// The file's lines: none where there is no file or one too long, nothing at
// all where something is there that cannot be read (and must not be replaced).
std::optional<std::vector<std::string>> zeilen(const std::string& datei) {
    std::optional<std::string> inhalt = DateiLesen(datei, Hoechstens + 1);
    if (!inhalt) {
        if (DateiDa(datei)) return std::nullopt;
        inhalt.emplace();
    }
    std::vector<std::string> z;
    if (inhalt->size() > Hoechstens) return z;
    if (inhalt->starts_with("\xEF\xBB\xBF")) inhalt->erase(0, 3);  // a mark an editor put there
    std::istringstream text(*inhalt);
    for (std::string zeile; std::getline(text, zeile);) z.push_back(zeile);
    return z;
}

// The name a line sets, if it sets one (not a "[section]", a comment or anything else).
std::optional<std::pair<std::string, std::string>> eintrag(const std::string& zeile) {
    const auto gleich = zeile.find('=');
    const std::string name = ohneRand(zeile.substr(0, gleich));
    if (gleich == std::string::npos || name.empty() || name[0] == '[' || name[0] == ';' || name[0] == '#')
        return std::nullopt;
    return std::pair{name, ohneRand(zeile.substr(gleich + 1))};
}

}  // namespace

Einstellungen::Einstellungen(std::string datei) : datei_(datei.empty() ? Einstellungsdatei() : std::move(datei)) {}

std::optional<std::string> Einstellungen::lesen(const std::string& name) const {
    const auto z = datei_.empty() ? std::nullopt : zeilen(datei_);
    if (!z) return std::nullopt;
    for (const std::string& zeile : *z)
        if (auto e = eintrag(zeile); e && e->first == name) return e->second;
    return std::nullopt;
}

bool Einstellungen::schreiben(const std::string& name, const std::string& wert) const {
    auto zeilenumbruch = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (datei_.empty() || name.empty() || name != ohneRand(name) || name.find('=') != std::string::npos ||
        zeilenumbruch(name) || zeilenumbruch(wert) || !eintrag(name + "="))
        return false;
    const auto z = zeilen(datei_);
    if (!z) return false;
    std::string inhalt;
    bool gesetzt = false;
    for (const std::string& zeile : *z) {
        const auto e = eintrag(zeile);
        if (!e || e->first != name)
            inhalt += zeile + "\n";
        else if (!std::exchange(gesetzt, true))
            inhalt += name + "=" + wert + "\n";
    }
    if (!gesetzt) inhalt += name + "=" + wert + "\n";
    return DateiSchreiben(datei_, inhalt);
}

std::string Einstellungsdatei() {
#ifdef Q_OS_WIN
    // Roaming, as Windows keeps a user's settings; its AppConfigLocation is the local one.
    const auto ort = QStandardPaths::AppDataLocation;
#else
    const auto ort = QStandardPaths::AppConfigLocation;
#endif
    const QString ordner = QStandardPaths::writableLocation(ort);
    return ordner.isEmpty() ? std::string{} : (ordner + "/einstellungen.ini").toStdString();
}

}  // namespace tk
