// The number texts of the picture window and its pages: figures the report does not
// print get a fixed number of significant digits; figures it does print are taken from
// its cells. No locale: the separator is always ".". Here with the other conversions so
// that every folder that draws may use it.
#pragma once

#include <string>
#include <string_view>

namespace el {

// Significant digits of every figure and node weight that the report does not print.
inline constexpr int kStellen = 4;

// x with exactly `stellen` significant digits, trailing zeros kept, correctly rounded;
// exponent form ("E", sign, two digits at least) below 0.0001 and from 10^6 on.
//   zahlText(0.121) -> "0.1210"     zahlText(0.14861) -> "0.1486"   zahlText(1) -> "1.000"
//   zahlText(0.00390625) -> "0.003906"   zahlText(1.5e-7) -> "1.500E-07"   zahlText(0) -> "0"
//   zahlText(-0.009922) -> "-0.009922"   zahlText(1234.5) -> "1234"   infinity -> "unendlich"
std::string zahlText(double x, int stellen = kStellen);

// A number cell of the report as the picture shows it: the same digits without the
// leading blank, and a "0" before a bare separator.
//   berichtText(" .5") -> "0.5"   berichtText("-.25") -> "-0.25"
//   berichtText(" 1.22070911565532E+15") -> "1.22070911565532E+15"
//   berichtText(" unendlich") -> "unendlich"
std::string berichtText(std::string_view zelle);

}  // namespace el
