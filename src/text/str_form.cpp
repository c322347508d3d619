// Str form of singles, doubles, ints and four-place fixed-point values.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/dezimal.h"
#include "text/konvertierung.h"
#include "text/sieben_stellen.h"

namespace el {

namespace {

// Writes a finite value with at most `stellen` significant digits. The digits come
// from std::to_chars, which rounds the exact binary value correctly with ties to even;
// the form (fixed or exponent) is decided from the exponent after that rounding.
template <class T>
std::string strFormGleitend(T x, int stellen) {
  // Special case: infinity and NaN never reach here from the program; just do not crash.
  if (std::isnan(x)) return " nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : " inf";
  // Special case: zero, including -0, prints as " 0".
  if (x == 0) return " 0";

  std::string text(1, std::signbit(x) ? '-' : ' ');
  if constexpr (std::is_same_v<T, float>) {
    // Singles are written by the thousand in the reports: their seven digits come the
    // quick way.
    const SiebenStellen s = siebenStellen(std::fabs(x));
    char z[7];
    for (std::uint32_t rest = s.ziffern, i = 7; i-- > 0; rest /= 10) {
      z[i] = static_cast<char>('0' + rest % 10);
    }
    std::size_t n = 7;
    while (n > 1 && z[n - 1] == '0') --n;
    dezimalTextAnhaengen(text, std::string_view(z, n), s.exponent, stellen);
  } else {
    dezimalTextAnhaengen(text, dezimalZiffern(std::fabs(x), stellen), stellen);
  }
  return text;
}

}  // namespace

std::string strForm(float x) {
  return strFormGleitend(x, 7);
}

std::string strForm(double x) {
  return strFormGleitend(x, 15);
}

std::string strForm(int x) {
  std::string text = std::to_string(x);
  return x >= 0 ? " " + text : text;
}

std::string strForm(Fest4 x) {
  // Special case: zero.
  if (x.zehntausendstel == 0) return " 0";
  const bool negativ = x.zehntausendstel < 0;
  // Magnitude in unsigned arithmetic, so that the most negative value does not overflow.
  const std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(x.zehntausendstel)
                                       : static_cast<std::uint64_t>(x.zehntausendstel);
  const std::uint64_t ganz = betrag / 10000;
  std::string bruch = std::to_string(betrag % 10000 + 10000).substr(1);  // four digits
  while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();

  std::string text = negativ ? "-" : " ";
  if (ganz != 0) text += std::to_string(ganz);  // no digit before "." below 1
  if (!bruch.empty()) text += "." + bruch;
  return text;
}

}  // namespace el
