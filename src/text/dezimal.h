// Decimal digits of a binary floating-point value, and their text in the Str form.
// Internal to the conversions; not part of the public interface (konvertierung.h).
#pragma once

#include <string>
#include <string_view>

namespace el {

// A positive decimal number 0.d1d2...dn times 10^(exponent + 1): the first digit stands
// at the decimal exponent `exponent`. `ziffern` has no leading and no trailing zeros.
struct Dezimal {
  std::string ziffern;
  int exponent = 0;
};

// The digits of a finite positive value, correctly rounded to `stellen` significant
// digits, ties to even.
Dezimal dezimalZiffern(double betrag, int stellen);

// The text of a positive decimal without its sign character: fixed form, or exponent
// form ("1E-07", "1.5E+15") when the exponent is below -4 or not below `stellen`.
std::string dezimalText(const Dezimal& d, int stellen);
// The same, appended to `text`.
void dezimalTextAnhaengen(std::string& text, const Dezimal& d, int stellen);
// The same from the digits and exponent as they are (no leading or trailing zeros).
void dezimalTextAnhaengen(std::string& text, std::string_view ziffern, int exponent, int stellen);
// The same written at p, at most ziffern.size() + stellen + 6 chars; returns the end.
char* dezimalSchreiben(char* p, std::string_view ziffern, int exponent, int stellen);

}  // namespace el
