// The SHA-256 of a file, as a lesson records a file read in "Aus Text": replaying the
// lesson checks that the file is still the one the teacher counted.
#pragma once

#include <optional>
#include <string>

namespace el::lektion {

// 64 lower-case hex digits, or nothing when `pfad` is no regular file or cannot be read.
std::optional<std::string> sha256Datei(const std::string& pfad);

}  // namespace el::lektion
