// How the driver reads the words of a command line: words are separated by blanks and
// TABs; a text is one JSON string literal; whole numbers are ASCII digits. Every command
// parses its line with these, so all of them accept the same forms and refuse the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace el {

// Blank or TAB: what separates the words of a command.
bool istTrenner(char c);

// A word of a line and the rest of the line after it (the separators that follow it
// skipped).
struct Wort {
  std::string_view text;
  std::string_view rest;
};

// The first `hoechstens` words of `z`; leading separators are skipped. A command that
// takes n words asks for n + 1: a further word only tells that there are too many.
std::vector<Wort> woerter(std::string_view z, std::size_t hoechstens);

// The next word of `rest`, which then holds what follows it, separators skipped. The
// word is empty when `rest` starts with a separator or is empty.
std::string_view naechstesWort(std::string_view& rest);

// Exactly one JSON string literal, with nothing but white space after it; nothing when
// `rest` is anything else.
std::optional<std::string> jsonText(std::string_view rest);

// The JSON string literal at the start of `z` (up to its closing quote, escapes
// skipped) and what follows it after the separators; `z` whole when it does not start
// with a quote or the literal is not closed.
std::pair<std::string_view, std::string_view> literalUndRest(std::string_view z);

// ASCII digits only, at least one, no sign. A value beyond 2^64 - 1 is read as
// 2^64 - 1, so that every range check refuses it.
std::optional<std::uint64_t> ziffernZahl(std::string_view w);

// ziffernZahl at most `hoechstens`; nothing when it is none or larger.
std::optional<std::uint64_t> ziffernZahl(std::string_view w, std::uint64_t hoechstens);

// An optional + or - and ASCII digits. Magnitudes from kGanzGrenze up are read as
// kGanzGrenze (signed), far beyond any range checked.
inline constexpr long long kGanzGrenze = 1'000'000'000'000LL;
std::optional<long long> ganzeZahl(std::string_view w);

}  // namespace el
