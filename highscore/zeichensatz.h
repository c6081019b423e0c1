// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two character sets of highscore files: UTF-8, which the game writes,
// and Windows-1252, in which a German Windows saves a table; and UTF-16, in
// which the Windows installer writes its mark.
#include <optional>
#include <string>
#include <string_view>

// Whether the bytes are valid UTF-8: no overlong forms, no surrogates, nothing
// beyond U+10FFFF, no character cut off.
bool IstUtf8(std::string_view bytes);

// The bytes as UTF-8, each byte that is not part of a valid character turned
// into U+FFFD.
std::string Utf8Repariert(std::string_view bytes);

// Windows-1252 bytes as UTF-8. Every byte is a character: the five bytes the
// code page leaves free stand for the control characters of the same number,
// so that nothing is lost on the way back.
std::string AusWindows1252(std::string_view bytes);

// UTF-16LE bytes (Windows' Unicode text, without its mark FF FE) as UTF-8; a
// surrogate without its partner and an odd last byte become U+FFFD.
std::string AusUtf16Le(std::string_view bytes);

// UTF-8 text in Windows-1252; nothing when a character has no place there.
std::optional<std::string> NachWindows1252(std::string_view utf8);

// A name as the list shows it: what is no text there (control characters, the
// line and paragraph separators, bytes that are no valid UTF-8) becomes U+FFFD,
// so that a damaged table shows marks instead of junk or broken lines.
std::string Anzeigetext(std::string_view utf8);
