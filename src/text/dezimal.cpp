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

// Each form is measured first and written in place: the reports append thousands of
// these, and one resize costs less than a string operation per piece.
void dezimalTextAnhaengen(std::string& text, std::string_view z, int exponent, int stellen) {
  const std::size_t n = z.size();
  const std::size_t alt = text.size();

  if (exponent < -4 || exponent >= stellen) {
    // Exponent form: mantissa without trailing zeros, "E", sign, at least two digits.
    const int betragExp = exponent < 0 ? -exponent : exponent;
    char e[8];
    char* eEnde = std::to_chars(e, e + sizeof e, betragExp).ptr;
    const std::size_t eLaenge = static_cast<std::size_t>(eEnde - e);
    const std::size_t eStellen = eLaenge < 2 ? 2 : eLaenge;
    text.resize(alt + n + (n > 1 ? 1 : 0) + 2 + eStellen);
    char* p = text.data() + alt;
    *p++ = z[0];
    if (n > 1) {
      *p++ = '.';
      p = std::copy(z.begin() + 1, z.end(), p);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    if (eLaenge < 2) *p++ = '0';
    std::copy(e, eEnde, p);
    return;
  }
  if (exponent < 0) {
    // Below 1: no digit before the separator.
    const auto nullen = static_cast<std::size_t>(-exponent - 1);
    text.resize(alt + 1 + nullen + n);
    char* p = text.data() + alt;
    *p++ = '.';
    p = std::fill_n(p, nullen, '0');
    std::copy(z.begin(), z.end(), p);
    return;
  }
  const auto ganzStellen = static_cast<std::size_t>(exponent + 1);
  if (n <= ganzStellen) {
    // Whole value: no separator.
    text.resize(alt + ganzStellen);
    std::fill(std::copy(z.begin(), z.end(), text.data() + alt), text.data() + alt + ganzStellen,
              '0');
    return;
  }
  text.resize(alt + n + 1);
  char* p =
      std::copy(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(ganzStellen), text.data() + alt);
  *p++ = '.';
  std::copy(z.begin() + static_cast<std::ptrdiff_t>(ganzStellen), z.end(), p);
}

std::string dezimalText(const Dezimal& d, int stellen) {
  std::string text;
  dezimalTextAnhaengen(text, d, stellen);
  return text;
}

}  // namespace el
