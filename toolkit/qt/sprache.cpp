// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/sprache.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "tk/sprache.h"

namespace tk::detail {

// Picks one language from the desktop's wishes, installs a QTranslator for it and looks texts up
// through that. The wishes, best first, are cut down to the first language whose .qm resource
// exists. The pointer below is the state all lookups share: while it is null, texts come back
// unchanged, which is also the result when no wish matches or loading fails. Qt does not own an
// installed translator, so it has to stay alive here.
std::unique_ptr<QTranslator> uebersetzer;  // only while a language other than the design's is chosen

namespace {
QString datei(const std::string& sprache) { return ":/sprachen/" + QString::fromStdString(sprache) + ".qm"; }
}  // namespace

std::vector<std::string> gettextSprachen(const char* language, const char* lcAll, const char* lcMessages,
                                         const char* lang) {
    std::string ort;
    for (const char* wert : {lcAll, lcMessages, lang})
        if (wert && *wert) {
            ort = wert;
            break;
        }
    if (ort.empty() || ort == "C" || ort == "POSIX") return {};
    if (!language || !*language) return {ort};
    std::vector<std::string> liste;
    const std::string_view alle = language;
    // For "fr::en" the empty entry is skipped, giving fr and en. Without a further colon, ende is
    // clamped to the size, so anfang passes it and the loop ends.
    for (size_t anfang = 0; anfang <= alle.size();) {
        const size_t ende = std::min(alle.find(':', anfang), alle.size());
        if (ende > anfang) liste.emplace_back(alle.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return liste;
}

std::string spracheWaehlen(const std::vector<std::string>& wuensche,
                           const std::function<bool(const std::string&)>& vorhanden) {
    for (const std::string& wunsch : wuensche) {
        const std::string sprache = wunsch.substr(0, wunsch.find_first_of("_-.@"));
        // A wish for German ends the search: "de:en" gives the design's texts even where English
        // exists.
        if (sprache == "de") return {};
        if (!sprache.empty() && vorhanden(sprache)) return sprache;
    }
    return {};
}

bool spracheSetzen(const std::string& sprache) {
    if (uebersetzer) QCoreApplication::removeTranslator(uebersetzer.get());
    uebersetzer.reset();
    if (sprache.empty()) return true;
    auto neu = std::make_unique<QTranslator>();
    // The previous translator is already gone here, so a failed load leaves the design's German.
    if (!neu->load(datei(sprache))) return false;
    QCoreApplication::installTranslator(neu.get());
    uebersetzer = std::move(neu);
    return true;
}

void spracheDesDesktops() {
    std::vector<std::string> wuensche;
#ifdef Q_OS_WIN
    for (const QString& s : QLocale::system().uiLanguages()) wuensche.push_back(s.toStdString());
#else
    wuensche = gettextSprachen(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
#endif
    const std::string sprache =
        spracheWaehlen(wuensche, [](const std::string& s) { return QFile::exists(datei(s)); });
    if (!sprache.empty()) spracheSetzen(sprache);
}

QString uebersetzt(const std::string& text) {
    if (!uebersetzer) return QString::fromStdString(text);  // the design's German: nothing to look up
    // "Spiel" must be the context the texts have in the .qm file; a text not found there comes
    // back as it is.
    return QCoreApplication::translate("Spiel", text.c_str());
}

}  // namespace tk::detail

namespace tk {
std::string Uebersetzt(const std::string& text) {
    return detail::uebersetzer ? detail::uebersetzt(text).toStdString() : text;
}

std::string Uebersetzt(const std::string& text, std::initializer_list<std::string> werte) {
    QString t = QString::fromStdString(Uebersetzt(text));
    // Each arg() fills the lowest-numbered marker left, so "%2: %1" with "a", "b" gives "b: a",
    // and a translation may reorder them.
    for (const std::string& wert : werte) t = t.arg(QString::fromStdString(wert));
    return t.toStdString();
}
}  // namespace tk
