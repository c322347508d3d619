// Val: the leading decimal number of a text, correctly rounded to double.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "text/konvertierung.h"

namespace el {

namespace {

bool istZiffer(char c) {
  return c >= '0' && c <= '9';
}

// Decimal exponents beyond these bounds overflow or underflow for any digits.
constexpr long long kExpGrenze = 400;
// Exponent digits are accumulated up to this saturation, far beyond any double.
constexpr long long kExpSaettigung = 1000000000LL;

}  // namespace

double val(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;

  bool negativ = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }

  // Significant digits (leading zeros dropped) and the decimal exponent of the first one.
  std::string ziffern;
  long long ersteExp = 0;              // exponent of the first significant digit
  long long ganzStellen = 0;           // integer digits after leading zeros
  long long fuehrendeBruchNullen = 0;  // zeros after "." before the first significant digit
  bool ziffernGesehen = false;

  while (i < n && istZiffer(text[i])) {
    ziffernGesehen = true;
    if (!ziffern.empty() || text[i] != '0') {
      ziffern += text[i];
      ++ganzStellen;
    }
    ++i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && istZiffer(text[i])) {
      ziffernGesehen = true;
      if (ziffern.empty() && text[i] == '0') {
        ++fuehrendeBruchNullen;
      } else {
        ziffern += text[i];
      }
      ++i;
    }
  }
  // Special case: no digit at all ("", ".", "abc", "-") reads as 0.
  if (!ziffernGesehen) return 0.0;

  // Optional exponent: E or e, optional sign, at least one digit; otherwise the letter
  // ends the number and is not part of it ("2e" reads 2).
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegativ = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      expNegativ = text[j] == '-';
      ++j;
    }
    if (j < n && istZiffer(text[j])) {
      while (j < n && istZiffer(text[j])) {
        if (exponent < kExpSaettigung) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (expNegativ) exponent = -exponent;
    }
  }

  const double null = negativ ? -0.0 : 0.0;
  const double unendlich =
      negativ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  // Special case: all digits zero ("0", "-0", "0.000e5") reads as a signed zero.
  if (ziffern.empty()) return null;

  ersteExp = ganzStellen > 0 ? ganzStellen - 1 : -(fuehrendeBruchNullen + 1);
  const long long gesamtExp = ersteExp + exponent;
  if (gesamtExp > kExpGrenze) return unendlich;
  if (gesamtExp < -kExpGrenze) return null;

  // Canonical text "d.ddd...e<exp>" for from_chars, which rounds correctly (ties to
  // even) and handles long digit strings in linear time.
  std::string normiert;
  normiert.reserve(ziffern.size() + 16);
  normiert += ziffern[0];
  normiert += '.';
  normiert.append(ziffern, 1);
  normiert += 'e';
  normiert += std::to_string(gesamtExp);

  double wert = 0.0;
  const auto ergebnis = std::from_chars(normiert.data(), normiert.data() + normiert.size(), wert);
  if (ergebnis.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value untouched when out of range: overflow or underflow
    // to zero, told apart by the exponent.
    return gesamtExp > 0 ? unendlich : null;
  }
  return negativ ? -wert : wert;
}

}  // namespace el
