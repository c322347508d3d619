// Arithmetic coding of a sequence of list positions with the list's probabilities: the
// message becomes one binary fraction inside the interval that its symbols narrow down
// from [0, 1), the shortest such fraction. Each symbol takes from the current interval the
// part [C, C + p) of its list position (C the sum of the probabilities listed before it),
// so the final interval is as wide as the product of the symbols' probabilities and the
// fraction needs at most ceil(I) + 1 digits, I = -sum ld p being the message's information.
//
// Exact: the probabilities are single-precision values, hence dyadic rationals, and the
// interval's bounds are kept as whole numbers over a power of two. A list whose values sum
// to more than 1 (single-precision sums may exceed 1 by a few units in the last place)
// would let the top intervals reach past 1 and overlap; its largest probability is
// reduced by the excess, and the information counts that reduced value. Positions with
// probability 0 cannot be coded: the caller leaves them out.
//
// Up to kGenauBis symbols the whole interval is exact (its bounds grow by about 24 bits
// per symbol and every step touches them: time quadratic in that bounded length). Longer
// messages are coded with a window of 62 bits on the interval and renormalisation (the
// probabilities then as whole numbers over 2^52): time linear, memory one byte per digit,
// and a loss below 2^-9 bits per symbol against the exact interval (below 10^-8 for
// probabilities of at least 10^-7); the bound ceil(I) + 1 holds unless I lies that close
// below a whole number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace el::kompression {

inline constexpr std::size_t kGenauBis = 2000;

// One step of the exact coder: the interval after the symbol.
struct Intervallschritt {
  int position = 0;
  double unten = 0, oben = 1;             // the interval's bounds (rounded to double for drawing)
  std::string untenZiffern, obenZiffern;  // exact binary digits of the bounds after "0."
  std::string sicher;                     // the digits that every number of the interval shares
};

struct Arithmetisch {
  std::string ziffern;     // the shortest binary fraction in the final interval, after "0."
  double information = 0;  // I = -sum ld p over the coded symbols, in bits
  std::size_t symbole = 0;
  bool genau = true;  // the interval was kept exact (at most kGenauBis symbols)
  std::vector<Intervallschritt> schritte;  // the first `schritte` symbols
};

// Codes `folge` (list positions, each with a positive probability in p). `schritte` asks
// for the steps of that many first symbols (exact, whatever the length). Cost as above.
Arithmetisch arithmetischCodieren(const std::vector<float>& p, const std::vector<int>& folge,
                                  std::size_t schritte = 0);

// The n list positions whose interval holds the fraction 0.ziffern (digits "0" and "1");
// the same coder as arithmetischCodieren for n symbols. Cost as the coding.
std::vector<int> arithmetischDecodieren(const std::vector<float>& p, std::string_view ziffern,
                                        std::size_t n);

}  // namespace el::kompression
