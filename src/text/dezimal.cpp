#include "text/dezimal.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

namespace el {

Dezimal dezimalZiffern(double betrag, int stellen) {
  // "d.ddddde+XX": to_chars rounds the exact binary value, ties to even. A float
  // widens to double exactly, so this serves singles as well.
  char puffer[64];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                      std::chars_format::scientific, stellen - 1);
  const char* e = puffer;
  while (e < ergebnis.ptr && *e != 'e') ++e;

  Dezimal d;
  for (const char* c = puffer; c < e; ++c) {
    if (*c != '.') d.ziffern.push_back(*c);
  }
  std::from_chars(e + (e[1] == '+' ? 2 : 1), ergebnis.ptr, d.exponent);
  while (d.ziffern.size() > 1 && d.ziffern.back() == '0') d.ziffern.pop_back();
  return d;
}

void dezimalTextAnhaengen(std::string& text, const Dezimal& d, int stellen) {
  dezimalTextAnhaengen(text, d.ziffern, d.exponent, stellen);
}

char* dezimalSchreiben(char* p, std::string_view z, int exponent, int stellen) {
  const std::size_t n = z.size();
  if (exponent < -4 || exponent >= stellen) {
    // Exponent form: mantissa without trailing zeros, "E", sign, at least two digits.
    *p++ = z[0];
    if (n > 1) {
      *p++ = '.';
      p = std::copy(z.begin() + 1, z.end(), p);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int betragExp = exponent < 0 ? -exponent : exponent;
    if (betragExp < 10) *p++ = '0';
    return std::to_chars(p, p + 8, betragExp).ptr;
  }
  if (exponent < 0) {
    // Below 1: no digit before the separator.
    *p++ = '.';
    p = std::fill_n(p, -exponent - 1, '0');
    return std::copy(z.begin(), z.end(), p);
  }
  const auto ganzStellen = static_cast<std::size_t>(exponent + 1);
  if (n <= ganzStellen) {
    // Whole value: no separator.
    p = std::copy(z.begin(), z.end(), p);
    return std::fill_n(p, ganzStellen - n, '0');
  }
  p = std::copy(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(ganzStellen), p);
  *p++ = '.';
  return std::copy(z.begin() + static_cast<std::ptrdiff_t>(ganzStellen), z.end(), p);
}

// Written in place after one resize: the reports append thousands of these, and a
// string operation per piece costs more than the digits.
void dezimalTextAnhaengen(std::string& text, std::string_view z, int exponent, int stellen) {
  const std::size_t alt = text.size();
  text.resize(alt + z.size() + static_cast<std::size_t>(stellen) + 6);
  char* ende = dezimalSchreiben(text.data() + alt, z, exponent, stellen);
  text.resize(static_cast<std::size_t>(ende - text.data()));
}

std::string dezimalText(const Dezimal& d, int stellen) {
  std::string text;
  dezimalTextAnhaengen(text, d, stellen);
  return text;
}

}  // namespace el
