#include "text/dezimal.h"

#include <charconv>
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
  const std::string& z = d.ziffern;
  const int n = static_cast<int>(z.size());

  if (d.exponent < -4 || d.exponent >= stellen) {
    // Exponent form: mantissa without trailing zeros, "E", sign, at least two digits.
    text.push_back(z[0]);
    if (n > 1) text.append(".").append(z, 1);
    text.append(d.exponent < 0 ? "E-" : "E+");
    const int betragExp = d.exponent < 0 ? -d.exponent : d.exponent;
    if (betragExp < 10) text.push_back('0');
    char puffer[8];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, betragExp).ptr;
    text.append(puffer, ende);
    return;
  }
  if (d.exponent < 0) {
    // Below 1: no digit before the separator.
    text.push_back('.');
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0').append(z);
    return;
  }
  const int ganzStellen = d.exponent + 1;
  if (n <= ganzStellen) {
    // Whole value: no separator.
    text.append(z).append(static_cast<std::size_t>(ganzStellen - n), '0');
    return;
  }
  text.append(z, 0, static_cast<std::size_t>(ganzStellen)).push_back('.');
  text.append(z, static_cast<std::size_t>(ganzStellen));
}

std::string dezimalText(const Dezimal& d, int stellen) {
  std::string text;
  dezimalTextAnhaengen(text, d, stellen);
  return text;
}

}  // namespace el
