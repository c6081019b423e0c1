// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files of the game: read whole, written whole and atomically, and where they live.
// Paths and texts are UTF-8.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tk {

// The content of a regular file (or of a link to one), at most its first
// `hoechstens` bytes; nothing when it is missing or cannot be read. Anything
// else at the path (a FIFO, a device, a directory, a dangling or looping link)
// counts as missing and is never waited for.
std::optional<std::string> DateiLesen(const std::string& pfad, size_t hoechstens);

// Whether anything is at the path: a file, a directory or anything else. A link
// counts as what it points to; one that points to nothing is nothing. So a file
// that DateiLesen could not read is told from one that is not there.
bool DateiDa(const std::string& pfad);

// Replaces the file's content in one step, creating its directory when needed.
// A failure or a crash on the way leaves the old file as it was; false when
// the new content could not be stored. Only a regular file is replaced (a link
// to one is followed); anything else at the path is left as it is, and false.
bool DateiSchreiben(const std::string& pfad, const std::string& inhalt);

// Runs `tun` while this process holds the lock file `pfad`.lock, creating its
// directory when needed, so that processes that read, change and write the
// same file take turns. The lock of a process that has ended is taken over.
// False, without running `tun`, at once when the lock can never be had (no
// lock file at its place, or one that cannot be created or taken over), and
// when another process holds it for longer than a save takes; the windows
// are painted while it waits. Otherwise what `tun` gives.
bool MitSperre(const std::string& pfad, const std::function<bool()>& tun);

// Whether a new file can be created in the directory (tried, not guessed from
// permission bits, which say nothing for root or read-only mounts).
bool VerzeichnisBeschreibbar(const std::string& verzeichnis);

// The directory that holds the program's executable.
std::string Programmverzeichnis();

// The directory for the program's data of the current user; it may not exist
// yet. Empty when the system has none.
std::string Benutzerdatenverzeichnis();

}  // namespace tk
