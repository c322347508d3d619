// The acceptance: reads the input text as a distribution into the symbol table, lists
// the rows of positive probability until the running sum reaches 1, sorts the list and
// sets report mode 1. It touches no control; the Click of Übernehmen shows its results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/sitzung.h"

namespace el {

struct Annahme {
  std::string echo;              // one line per listed row, in input order, CR LF each
  std::string summe;             // "Summe = " + Str form of the sum (+ " Fehler!")
  bool summeIstEins = false;     // the single-precision sum is exactly 1
  std::optional<int> stopZeile;  // the row at which the running sum reached 1
};

Annahme annehmen(Sitzung& s, std::string_view text);

}  // namespace el
