// A digit string read back with the current code, word by word. Each step names the symbol
// read and the digits of its word, which are also its path from the root of the code tree.
// Blanks, TABs and line ends between digits are skipped. Reading stops at a character that
// is no digit of the code, at digits that no word begins with, and at the end of the
// string inside a word; the digits from the start of that word on are the rest. A word
// list that is no prefix code is read with the longest word that fits, and every step where
// another word fitted as well is marked with those other readings.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nachricht/wortliste.h"

namespace el::nachricht {

struct Schritt {
  int position = 0;               // list position of the symbol read
  std::size_t anfang = 0;         // first digit of its word in the string (byte index)
  std::size_t ende = 0;           // one past its last digit (byte index)
  std::string wort;               // its word: the path from the root of the code tree
  std::vector<int> alternativen;  // other positions whose words fit here as well
};

struct Decodiert {
  std::vector<Schritt> schritte;
  std::string text;                   // the symbol texts read, joined
  std::string klartext;               // the same with stand-ins as the characters ("␣": blank)
  std::string rest;                   // the digits not read into a word
  std::optional<std::string> fehler;  // what went wrong, for the user; empty when nothing
  bool praefixfrei = true;            // no word of the list is a prefix of another
};

// Cost: time linear in the digits (times the longest word); memory the text read plus,
// with mitSchritten, about 80 bytes per word. mitSchritten false leaves schritte empty.
Decodiert decodieren(const Wortliste& w, std::string_view ziffern, bool mitSchritten = true);

// The same reading, each step handed to `jeder` (without its word; valid during the call
// only) instead of kept; schritte stays empty.
Decodiert decodieren(const Wortliste& w, std::string_view ziffern,
                     const std::function<void(const Schritt&)>& jeder);

}  // namespace el::nachricht
