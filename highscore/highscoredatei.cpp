// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/highscoredatei.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "highscore/zeichensatz.h"
#include "tk/zahlen.h"

namespace {

const std::string_view Bytefolgemarke = "\xEF\xBB\xBF";  // what some editors put in front

// Lines end with CR LF, LF or CR; a last line without an end counts too.
std::vector<std::string_view> Zeilen(std::string_view text, size_t hoechstens) {
    std::vector<std::string_view> zeilen;
    size_t anfang = 0;
    while (anfang < text.size() && zeilen.size() < hoechstens) {
        size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende;
        if (anfang < text.size() && text[anfang] == '\r') ++anfang;
        if (anfang < text.size() && text[anfang] == '\n') ++anfang;
    }
    return zeilen;
}

int16_t Punktzahl(std::string_view zeile) {
    double wert = tk::RundeGanz(tk::Zahlwert(zeile));
    return static_cast<int16_t>(std::clamp(wert, double{std::numeric_limits<int16_t>::min()},
                                           double{std::numeric_limits<int16_t>::max()}));
}

// A name is one line of the file, whatever was typed.
std::string Namenszeile(std::string_view name) {
    std::string zeile;
    zeile.reserve(name.size() + 2);
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '\r' && name[i] != '\n') {
            zeile += name[i];
            continue;
        }
        zeile += ' ';  // CR LF is one line end, so one blank
        if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n') ++i;
    }
    return zeile + "\r\n";
}

// The blank stands where a minus would. Built up in place: MinGW's GCC 12 warns
// falsely (-Wrestrict) on a literal added to a temporary string.
std::string Punktzeile(int wert) {
    std::string zeile = wert < 0 ? "" : " ";
    zeile += tk::ZahlText(wert);
    return zeile + "\r\n";
}

}  // namespace

Highscoretabelle TabelleLesen(std::string_view datei) {
    const bool utf8 = datei.starts_with(Bytefolgemarke);
    if (utf8) datei.remove_prefix(Bytefolgemarke.size());
    Highscoretabelle t;
    const std::vector<std::string_view> zeilen = Zeilen(datei, 2 * t.Namen.size());
    for (size_t i = 0; i < zeilen.size() && !utf8; i += 2)
        if (!IstUtf8(zeilen[i])) t.windows1252 = true;
    for (size_t i = 0; i < t.Namen.size(); ++i) {
        if (2 * i < zeilen.size())
            t.Namen[i] = t.windows1252 ? AusWindows1252(zeilen[2 * i]) : Utf8Repariert(zeilen[2 * i]);
        if (2 * i + 1 < zeilen.size()) t.Punktzahlen[i] = Punktzahl(zeilen[2 * i + 1]);
    }
    return t;
}

std::string TabelleSchreiben(const Highscoretabelle& tabelle, std::string_view name, int16_t punkte) {
    std::string text;
    bool eingetragen = false;
    for (size_t i = 0; i < tabelle.Namen.size(); ++i) {
        if (!eingetragen && tabelle.Punktzahlen[i] < punkte) {
            text += Namenszeile(Utf8Repariert(name)) + Punktzeile(punkte);
            eingetragen = true;
        }
        text += Namenszeile(tabelle.Namen[i]) + Punktzeile(tabelle.Punktzahlen[i]);
    }
    // Windows-1252 only where it reads back as such: a text of names that
    // happen to be valid UTF-8 in that code page would not.
    if (tabelle.windows1252)
        if (std::optional<std::string> bytes = NachWindows1252(text); bytes && TabelleLesen(*bytes).windows1252)
            return *bytes;
    // A first name that begins with U+FEFF would be read as a byte order mark
    // and lost; a real mark in front keeps it.
    if (text.starts_with(Bytefolgemarke)) text.insert(0, Bytefolgemarke);
    return text;
}
