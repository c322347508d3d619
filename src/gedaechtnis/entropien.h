// The N-gram entropies of a counted sequence, N = 0 up to hoechstesN:
//   H_N  the entropy of the N-grams in bits (H_0 = 0),
//   F_N  = H_N - H_(N-1), the entropy of a symbol given the N-1 before it
//        (F_0 = ld S for an alphabet of S symbols, F_1 = H_1),
//   H_N / N, and the redundancy 1 - F_N / F_0.
// With too little text for N the estimate falls for lack of data, not because of the
// language: such rows are marked `duenn` (see kDuennAb).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gedaechtnis/ngramme.h"

namespace el::gedaechtnis {

// A row is sparse once there are on average fewer than kDuennAb occurrences per distinct
// N-gram (distinct N-grams above 1/kDuennAb of all N-grams): the plug-in estimate of H_N
// then falls short of the truth by roughly (distinct - 1) / (2 n ln 2) bits, which is
// already about 0.1 bit in F_N for a source whose F_N holds steady. Once a row is sparse,
// every longer one is too.
inline constexpr double kDuennAb = 8;

struct Entropiezeile {
  int n = 0;
  double H = 0;
  double F = 0;
  std::optional<double> HnN;        // H_N / N; none for N = 0
  std::uint64_t verschieden = 0;    // distinct N-grams
  std::uint64_t anzahl = 0;         // N-grams in the text (overlapping)
  bool duenn = false;               // too little text for a trustworthy estimate
  std::optional<double> redundanz;  // 1 - F_N / F_0; none when F_0 = 0 (one symbol)
  bool operator==(const Entropiezeile&) const = default;
};

// Rows N = 0 to nmax (at most the counter's hoechstesN). The alphabet size S is the
// number of distinct symbols read. A text with no N-gram of some N (shorter than N) has
// H_N = 0 there, marked sparse.
std::vector<Entropiezeile> entropien(const Ngrammzaehler& z, int nmax);

}  // namespace el::gedaechtnis
