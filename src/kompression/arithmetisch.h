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
// messages are coded with a window of 120 bits on the interval and renormalisation, the
// probabilities as whole numbers over 2^K, K <= 63: time linear, memory one byte per digit.
//
// Why the bound ceil(I) + 1 still holds there: an interval of width W holds a fraction of
// ceil(-ld W) digits, so the length exceeds ceil(I) + 1 only if the window's interval
// ends up more than one bit narrower than the exact product of the probabilities. Each
// step keeps floor(r C') - floor(r C) of the window's width r > 2^119, which lacks less
// than one unit of r p > 2^119 p (p at least one unit, 2^-K): a relative loss below
// 2^-119 / p, i.e. below 2^-55 bits, and below 2^-90 bits for p >= 1E-07. Values are
// exact whenever they need at most 63 binary places (every list whose values are at least
// 2^-40); smaller values are rounded up (their parts do not shrink) and the largest value
// gives up the few units of 2^-63 that the parts then exceed 1 by. So even a billion
// symbols lose far less than a bit: the bound holds for any message the program can hold.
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
