// A text as the dictionary coders read it: its characters (grapheme clusters of the NFC
// text, as the page "Nachricht" cuts a message), each replaced by its number in the
// alphabet of the text's distinct characters ordered by code point.
//
// Cost: time linear in the text (plus K log K for the alphabet), memory 4 bytes per
// character plus the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace el::kompression {

struct Zeichenfolge {
  std::vector<std::string> alphabet;  // the distinct characters, by code point
  std::vector<std::uint32_t> folge;   // the text as numbers into alphabet
};

Zeichenfolge zeichenfolge(std::string_view text);

// The characters of `folge` joined.
std::string text(const Zeichenfolge& z, const std::vector<std::uint32_t>& folge);

// ceil(ld n) for n >= 1: the binary digits that tell one of n things apart.
int stellen(std::uint64_t n);

}  // namespace el::kompression
