// A frequency table: symbol texts with their counts, the most frequent first. It is what
// a text turns into and what the exact-sum writer turns into entry lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace el::vontext {

struct Haeufigkeit {
  std::string symbol;
  std::uint64_t anzahl = 0;
  friend bool operator==(const Haeufigkeit&, const Haeufigkeit&) = default;
};

// The list holds distinct symbols by descending count; equal counts in ascending byte
// order of the symbol text (that is code-point order), so the order does not depend on
// where a text was cut into pieces. summe is the sum of all counts.
struct Haeufigkeiten {
  std::vector<Haeufigkeit> liste;
  std::uint64_t summe = 0;
};

inline constexpr std::size_t kHoechstens = 256;  // rows of the symbol table
inline constexpr const char* kRest = "Rest";

// Orders the list as described above.
void ordnen(std::vector<Haeufigkeit>& liste);

// A table of more than 256 symbols keeps its 255 most frequent ones (in the order above)
// and joins all others into one symbol "Rest", which takes its place by its count (after
// the symbols of equal count). Should a kept symbol itself be called "Rest", the joined
// one is called "Rest*" (or "Rest**", ...). A table of at most 256 symbols is unchanged.
Haeufigkeiten mitRest(Haeufigkeiten h);

// The second half of mitRest: h holds the 255 kept symbols in order; adds the joined
// symbol of count rest (named as above) at its place and rest to the sum.
void restEinfuegen(Haeufigkeiten& h, std::uint64_t rest);

}  // namespace el::vontext
