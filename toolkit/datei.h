#pragma once
// Files of the game: read whole, written whole and atomically, and where they live.
// Paths and texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The whole content of a file; nothing when it is missing or cannot be read.
std::optional<std::string> DateiLesen(const std::string& pfad);

// Replaces the file's content in one step, creating its directory when needed.
// A failure or a crash on the way leaves the old file as it was; false when
// the new content could not be stored.
bool DateiSchreiben(const std::string& pfad, const std::string& inhalt);

// Whether a new file can be created in the directory (tried, not guessed from
// permission bits, which say nothing for root or read-only mounts).
bool VerzeichnisBeschreibbar(const std::string& verzeichnis);

// The directory that holds the program's executable.
std::string Programmverzeichnis();

// The directory for the program's data of the current user; it may not exist
// yet. Empty when the system has none.
std::string Benutzerdatenverzeichnis();

// The text as valid UTF-8: each byte that is not part of a valid character
// becomes U+FFFD.
std::string GueltigesUtf8(std::string_view text);

}  // namespace tk
