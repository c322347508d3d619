// The text and number conversions that every text of the program is built with.
// Pure functions, no locale: the separator is always ".". Texts are UTF-8; TAB, CR and
// LF are single bytes, so positions are byte positions (1-based, as the program counts).
//
// Every overload takes exactly its type: the deleted template turns a call with any
// other type (a short, a long, a float product widened by accident) into a compile
// error, so the precision of each printed number is visible at the call site.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/fest4.h"

namespace el {

// Str form: a blank before zero and positive values, "-" before negative ones; no digit
// before the separator below magnitude 1; no trailing zeros; no separator for whole
// values. Single: at most 7 significant digits; double: at most 15; both correctly
// rounded from the binary value, ties to even. Exponent form (mantissa without trailing
// zeros, "E", sign, at least two exponent digits) exactly when the decimal exponent
// after rounding is below -4 or not below the digit count. -0 prints as " 0".
// Infinity and NaN (which callers keep away) print as " inf", "-inf", " nan".
//   strForm(0.5f) -> " .5"        strForm(1e-7f) -> " 1E-07"      strForm(-0.25f) -> "-.25"
//   strForm(0.2560003f) -> " .2560003"                strForm(1.5e15) -> " 1.5E+15"
//   strForm(1.5849625007211563) -> " 1.58496250072116"  strForm(11) -> " 11"
//   strForm(Fest4{63096}) -> " 6.3096"   strForm(Fest4{100}) -> " .01"
std::string strForm(float x);
std::string strForm(double x);
std::string strForm(int x);
std::string strForm(Fest4 x);  // up to four decimals, trailing zeros dropped
template <class T>
std::string strForm(T) = delete;

// Mask form with ".#######" (places = 7) or ".########" (places = 8) of a single: its
// 7-digit form rounded to that many decimal places, halves away from zero, without
// leading or trailing zeros, read back and written in the Str form. A value with no
// digit left at those places gives " 0".
//   maskForm(0.25f, 7) -> " .25"    maskForm(1.0f, 7) -> " 1"
//   maskForm(0.5210897f, 8) -> " .5210897"     maskForm(4e-8f, 7) -> " 0"
std::string maskForm(float x, int places);
template <class T>
std::string maskForm(T, int) = delete;
// The same, appended to `text` (the reports write thousands of these), or written at p:
// at most kMaskFormMax chars, the end returned.
void maskFormAnhaengen(std::string& text, float x, int places);
template <class T>
void maskFormAnhaengen(std::string&, T, int) = delete;
inline constexpr std::size_t kMaskFormMax = 24;
char* maskFormSchreiben(char* p, float x, int places);
template <class T>
char* maskFormSchreiben(char*, T, int) = delete;

// Val: skips leading blanks and TABs, then reads the longest leading decimal number:
// an optional sign, digits with an optional "." (at least one digit in all), then an
// optional exponent (E or e, optional sign, at least one digit; otherwise the letter
// ends the number). Any other character ends it (a comma, the CR of a line end).
// No leading number gives 0. Correctly rounded to double; overflow gives +-infinity,
// underflow +-0 or the nearest subnormal; "-0" gives -0.0. Any bytes are safe.
//   val(" .5\r") -> 0.5   val("5.") -> 5   val(".") -> 0   val("0,5") -> 0   val("1e999") -> inf
//   val("+.5e-3") -> 0.0005   val("2e") -> 2   val("abc") -> 0
double val(std::string_view text);

// Find: the 1-based position of the first occurrence of needle in text at or after the
// 1-based position start; 0 when there is none.
//   find(1, "a\tb", "\t") -> 2    find(3, "a\tb", "\t") -> 0
// Start 0 counts as 1; an empty needle is found at the start (0 beyond the end + 1).
std::size_t find(std::size_t start, std::string_view text, std::string_view needle);

// Part of a text: at most length characters from the 1-based position start on; empty
// when start lies beyond the end.
//   mid("abcdef", 2, 3) -> "bcd"   mid("abc", 3, 9) -> "c"   mid("abc", 5, 1) -> ""
// Start 0 counts as 1.
std::string mid(std::string_view text, std::size_t start, std::size_t length);

// Round to integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
long long roundHalfEven(double x);
// Truncate toward zero: 2.7 -> 2, -2.7 -> -2.
// Both saturate outside the range of long long; NaN gives 0.
long long truncate(double x);

}  // namespace el
