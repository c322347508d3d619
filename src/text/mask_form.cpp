// Mask form ".#######" / ".########" of a single.
#include <cmath>
#include <string>

#include "text/dezimal.h"
#include "text/konvertierung.h"

namespace el {

namespace {

// Adds one to a string of decimal digits; "999" becomes "1000".
void plusEins(std::string& ziffern) {
  for (std::size_t i = ziffern.size(); i-- > 0;) {
    if (ziffern[i] != '9') {
      ++ziffern[i];
      return;
    }
    ziffern[i] = '0';
  }
  ziffern.insert(ziffern.begin(), '1');
}

}  // namespace

// The single's 7-digit form is rounded to `places` decimals with halves away from zero,
// in decimal digit arithmetic (not binary), so that the digits shown are exactly those
// of the 7-digit form. The result is read back as a double and written in the Str form
// of double, which keeps those digits; a result below 1E-04 thus comes out in exponent
// form (0.00001234f with 8 places gives " 1.234E-05").
std::string maskForm(float x, int places) {
  // Special case: infinity and NaN never reach here from the program; just do not crash.
  if (!std::isfinite(x)) return strForm(x);
  // Special case: zero (and -0) leaves no digit.
  if (x == 0.0f) return " 0";

  const Dezimal d = dezimalZiffern(std::fabs(static_cast<double>(x)), 7);
  const int n = static_cast<int>(d.ziffern.size());

  // The value times 10^places is ziffern * 10^verschiebung.
  const int verschiebung = d.exponent - (n - 1) + places;
  std::string ganz = d.ziffern;  // the value times 10^places, rounded
  if (verschiebung >= 0) {
    ganz.append(static_cast<std::size_t>(verschiebung), '0');
  } else {
    const int behalten = n + verschiebung;  // digits left of the cut
    if (behalten < 0) {
      // Special case: even the first digit lies more than one place beyond the cut.
      ganz.clear();
    } else {
      const char ersteWeg = d.ziffern[static_cast<std::size_t>(behalten)];
      ganz = d.ziffern.substr(0, static_cast<std::size_t>(behalten));
      if (ersteWeg >= '5') plusEins(ganz);  // halves away from zero
    }
  }
  // Special case: no digit left at these places (the bare separator) gives " 0".
  if (ganz.empty() || ganz.find_first_not_of('0') == std::string::npos) return " 0";

  // The result is ganz * 10^-places, at most 9 significant digits: read back as a double
  // and written in the Str form of double it shows exactly these digits, so the text is
  // formed from them directly.
  Dezimal ergebnis;
  const std::size_t erste = ganz.find_first_not_of('0');
  const std::size_t letzte = ganz.find_last_not_of('0');
  ergebnis.ziffern.assign(ganz, erste, letzte - erste + 1);
  ergebnis.exponent = static_cast<int>(ganz.size() - erste) - 1 - places;
  std::string text(1, std::signbit(x) ? '-' : ' ');
  dezimalTextAnhaengen(text, ergebnis, 15);
  return text;
}

}  // namespace el
