// Mask form ".#######" / ".########" of a single.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "text/dezimal.h"
#include "text/konvertierung.h"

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
std::string maskForm(float x, int places) {
  // Special case: infinity and NaN never reach here from the program; just do not crash.
  if (!std::isfinite(x)) return strForm(x);
  // Special case: zero (and -0) leaves no digit.
  if (x == 0.0f) return " 0";

  // The 7-digit form "d.dddddde+XX": to_chars rounds the exact binary value, ties to even.
  char puffer[32];
  const auto form = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(static_cast<double>(x)),
                                  std::chars_format::scientific, 6);
  char z[8];
  int n = 0;
  const char* e = puffer;
  for (; e < form.ptr && *e != 'e'; ++e) {
    if (*e != '.') z[n++] = *e;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), form.ptr, exponent);
  while (n > 1 && z[n - 1] == '0') --n;

  // The value times 10^places is z * 10^verschiebung.
  const int verschiebung = exponent - (n - 1) + places;
  Dezimal ergebnis;
  if (verschiebung >= 0) {
    // Nothing is cut: the digits and their place stay.
    ergebnis.ziffern.assign(z, static_cast<std::size_t>(n));
    ergebnis.exponent = exponent;
  } else {
    const int behalten = n + verschiebung;  // digits left of the cut
    // Special case: even the first digit lies more than one place beyond the cut.
    if (behalten < 0) return " 0";
    char ganz[9];  // the value times 10^places, rounded: at most 7 digits and a carry
    int g = behalten;
    std::copy(z, z + behalten, ganz);
    if (z[behalten] >= '5') plusEins(ganz, g);  // halves away from zero
    int erste = 0;
    while (erste < g && ganz[erste] == '0') ++erste;
    // Special case: no digit left at these places (the bare separator) gives " 0".
    if (erste == g) return " 0";
    int letzte = g - 1;
    while (ganz[letzte] == '0') --letzte;
    // The result is ganz * 10^-places, at most 9 significant digits: read back as a
    // double and written in the Str form of double it shows exactly these digits, so the
    // text is formed from them directly.
    ergebnis.ziffern.assign(ganz + erste, static_cast<std::size_t>(letzte - erste + 1));
    ergebnis.exponent = g - erste - 1 - places;
  }
  std::string text(1, std::signbit(x) ? '-' : ' ');
  dezimalTextAnhaengen(text, ergebnis, 15);
  return text;
}

}  // namespace el
