#include "text/dezimal.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace el {

Dezimal dezimalZiffern(double betrag, int stellen) {
  // "d.ddddde+XX": to_chars rounds the exact binary value, ties to even. A float
  // widens to double exactly, so this serves singles as well.
  char puffer[64];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                      std::chars_format::scientific, stellen - 1);
  const std::string text(puffer, ergebnis.ptr);

  const std::size_t e = text.find('e');
  Dezimal d;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.ziffern += text[i];
  }
  d.exponent = std::atoi(text.c_str() + e + 1);
  while (d.ziffern.size() > 1 && d.ziffern.back() == '0') d.ziffern.pop_back();
  return d;
}

std::string dezimalText(const Dezimal& d, int stellen) {
  const std::string& z = d.ziffern;
  const int n = static_cast<int>(z.size());

  if (d.exponent < -4 || d.exponent >= stellen) {
    // Exponent form: mantissa without trailing zeros, "E", sign, at least two digits.
    std::string text = z.substr(0, 1);
    if (n > 1) text += "." + z.substr(1);
    const int betragExp = d.exponent < 0 ? -d.exponent : d.exponent;
    std::string expZiffern = std::to_string(betragExp);
    if (expZiffern.size() < 2) expZiffern = "0" + expZiffern;
    return text + "E" + (d.exponent < 0 ? "-" : "+") + expZiffern;
  }
  if (d.exponent < 0) {
    // Below 1: no digit before the separator.
    return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + z;
  }
  const int ganzStellen = d.exponent + 1;
  if (n <= ganzStellen) {
    // Whole value: no separator.
    return z + std::string(static_cast<std::size_t>(ganzStellen - n), '0');
  }
  return z.substr(0, ganzStellen) + "." + z.substr(ganzStellen);
}

}  // namespace el
