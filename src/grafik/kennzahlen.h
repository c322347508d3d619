// Figures of a code that the report does not print: entropy, mean length in digits and
// bits, redundancy, efficiency, Kraft sum, prefix-freedom and completeness. Reads only.
#pragma once

#include <optional>
#include <vector>

#include "grafik/codebaum.h"

namespace el::grafik {

struct Kennzahlen {
  double entropie = 0;              // H = sum of -p * ld p over lines with p > 0, in bits
  double laengeZiffern = 0;         // L = sum of p * length, in code digits (binary: bits)
  double laengeBit = 0;             // L * ld zweige: the same mean length in bits
  double redundanz = 0;             // laengeBit - H, in bits
  std::optional<double> effizienz;  // H / laengeBit; empty when laengeBit is 0
  double kraftSumme = 0;            // sum of zweige^-length, in double
  bool praefixfrei = true;          // no word is a prefix of another (duplicates included)
  bool vollstaendig = false;        // prefix-free and every inner node has zweige children
};

// Sums run over the lines in list order, each p widened exactly from single precision.
// The Kraft sum is exact while the lengths span fewer than 53 binary places; completeness
// is decided on the tree, exactly, so a long code whose Kraft sum rounds to 1 is still
// reported incomplete. One line with the empty word counts as complete. zweige: 2 or 3.
Kennzahlen berechneKennzahlen(const std::vector<Codezeile>& zeilen, int zweige);

}  // namespace el::grafik
