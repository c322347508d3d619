// Mask form ".#######" / ".########" of a single.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/dezimal.h"
#include "text/konvertierung.h"
#include "text/sieben_stellen.h"

namespace el {

namespace {

// Adds one to the decimal digits z[0..n); "999" becomes "1000" (z holds n + 1 chars).
void plusEins(char* z, int& n) {
  for (int i = n; i-- > 0;) {
    if (z[i] != '9') {
      ++z[i];
      return;
    }
    z[i] = '0';
  }
  for (int i = n; i > 0; --i) z[i] = z[i - 1];
  z[0] = '1';
  ++n;
}

}  // namespace

// The single's 7-digit form is rounded to `places` decimals with halves away from zero,
// in decimal digit arithmetic (not binary), so that the digits shown are exactly those
// of the 7-digit form. The result is read back as a double and written in the Str form
// of double, which keeps those digits; a result below 1E-04 thus comes out in exponent
// form (0.00001234f with 8 places gives " 1.234E-05"). The digits stay in small arrays:
// the report writes thousands of these.
char* maskFormSchreiben(char* p, float x, int places) {
  constexpr std::string_view kNull = " 0";
  // Special case: infinity and NaN never reach here from the program; just do not crash.
  if (!std::isfinite(x)) {
    const std::string s = strForm(x);
    return std::copy(s.begin(), s.end(), p);
  }
  // Special case: zero (and -0) leaves no digit.
  if (x == 0.0f) return std::copy(kNull.begin(), kNull.end(), p);

  // The 7-digit form: the exact binary value rounded to seven digits, ties to even.
  const SiebenStellen sieben = siebenStellen(std::fabs(x));
  char z[8];
  int n = 7;
  for (std::uint32_t rest = sieben.ziffern, i = 7; i-- > 0; rest /= 10) {
    z[i] = static_cast<char>('0' + rest % 10);
  }
  const int exponent = sieben.exponent;
  while (n > 1 && z[n - 1] == '0') --n;

  // The value times 10^places is z * 10^verschiebung.
  const int verschiebung = exponent - (n - 1) + places;
  const char vorzeichen = std::signbit(x) ? '-' : ' ';
  if (verschiebung >= 0) {
    // Nothing is cut: the digits and their place stay.
    *p++ = vorzeichen;
    return dezimalSchreiben(p, std::string_view(z, static_cast<std::size_t>(n)), exponent, 15);
  }
  const int behalten = n + verschiebung;  // digits left of the cut
  // Special case: even the first digit lies more than one place beyond the cut.
  if (behalten < 0) return std::copy(kNull.begin(), kNull.end(), p);
  char ganz[9];  // the value times 10^places, rounded: at most 7 digits and a carry
  int g = behalten;
  std::copy(z, z + behalten, ganz);
  if (z[behalten] >= '5') plusEins(ganz, g);  // halves away from zero
  int erste = 0;
  while (erste < g && ganz[erste] == '0') ++erste;
  // Special case: no digit left at these places (the bare separator) gives " 0".
  if (erste == g) return std::copy(kNull.begin(), kNull.end(), p);
  int letzte = g - 1;
  while (ganz[letzte] == '0') --letzte;
  // The result is ganz * 10^-places, at most 9 significant digits: read back as a
  // double and written in the Str form of double it shows exactly these digits, so the
  // text is formed from them directly.
  *p++ = vorzeichen;
  return dezimalSchreiben(
      p, std::string_view(ganz + erste, static_cast<std::size_t>(letzte - erste + 1)),
      g - erste - 1 - places, 15);
}

void maskFormAnhaengen(std::string& text, float x, int places) {
  const std::size_t alt = text.size();
  text.resize(alt + kMaskFormMax);
  char* ende = maskFormSchreiben(text.data() + alt, x, places);
  text.resize(static_cast<std::size_t>(ende - text.data()));
}

std::string maskForm(float x, int places) {
  std::string text;
  maskFormAnhaengen(text, x, places);
  return text;
}

}  // namespace el
