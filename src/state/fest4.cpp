#include "state/fest4.h"

#include <cmath>

namespace el {

Fest4 Fest4::fromDouble(double x) {
  // Scale, then round to the nearest integer with ties to even (the default rounding
  // mode of std::nearbyint).
  return {static_cast<std::int64_t>(std::nearbyint(x * 10000.0))};
}

}  // namespace el
