// Rounding to integers: halves to even, and truncation toward zero.
#include <cmath>
#include <limits>

#include "text/konvertierung.h"

namespace el {

namespace {

// Converts an integral double to long long, saturating outside the range; NaN gives 0.
long long sattGanz(double ganz) {
  // Special case: NaN has no integer.
  if (std::isnan(ganz)) return 0;
  // 2^63 is exactly representable; everything at or beyond it saturates.
  constexpr double grenze = 9223372036854775808.0;
  if (ganz >= grenze) return std::numeric_limits<long long>::max();
  if (ganz < -grenze) return std::numeric_limits<long long>::min();
  return static_cast<long long>(ganz);
}

}  // namespace

long long roundHalfEven(double x) {
  double r = std::round(x);  // halves away from zero
  // Ties: step back to the even neighbour.
  if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0.0) r -= std::copysign(1.0, x);
  return sattGanz(r);
}

long long truncate(double x) {
  return sattGanz(std::trunc(x));
}

}  // namespace el
