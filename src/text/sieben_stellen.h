// The seven significant digits of a single, as the mask form and the Str form of a single
// start from: the exact binary value rounded to seven digits, ties to even.
#pragma once

#include <cstdint>

namespace el {

struct SiebenStellen {
  std::uint32_t ziffern = 0;  // the digits as one number, 1000000 to 9999999
  int exponent = 0;           // decimal exponent of the first digit
};

// The digits of a positive finite single, the same as std::to_chars(double, scientific, 6)
// gives. Values from 1E-25 to below 1E+07 (the probabilities and terms of the reports)
// are rounded in integer arithmetic; the rest take std::to_chars.
SiebenStellen siebenStellen(float betrag);

}  // namespace el
