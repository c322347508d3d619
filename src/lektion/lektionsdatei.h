// A lesson file on disk: read whole and checked before anything of it runs, and written
// so that a failed save never leaves half a file in place of the old one. The messages
// are the window's (German) and name no path; the caller names the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace el::lektion {

// The largest lesson read: far above any lesson a person records (a long one is a few
// hundred KB), low enough to hold in memory at once.
inline constexpr std::size_t kGroessteLektion = std::size_t{64} << 20;

struct Gelesen {
  std::vector<std::string> zeilen;  // every line, header and comments included, no LF
  std::string fehler;               // empty when the file is a lesson
};

// Refuses what is not a lesson: a file that cannot be read, is empty, larger than
// `grenze`, holds a NUL byte or bytes that are no UTF-8, or lacks the header line.
Gelesen lektionLesen(const std::string& pfad, std::size_t grenze = kGroessteLektion);
// The same checks on a text already in memory.
Gelesen lektionPruefen(std::string_view text, std::size_t grenze = kGroessteLektion);

// Writes `text` to a new file beside `pfad` and renames it over `pfad`. Returns the
// reason when it failed (the old file then stays as it was).
std::string lektionSchreiben(const std::string& pfad, std::string_view text);

}  // namespace el::lektion
