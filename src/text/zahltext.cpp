#include "text/zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace el {

std::string zahlText(double x, int stellen) {
  if (std::isnan(x)) return "–";
  if (std::isinf(x)) return x > 0 ? "unendlich" : "-unendlich";
  if (x == 0) return "0";
  char b[64];
  // The decimal exponent after rounding to `stellen` digits decides the form.
  auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific, stellen - 1);
  const std::string_view wissenschaftlich(b, static_cast<std::size_t>(r.ptr - b));
  const std::size_t e = wissenschaftlich.find('e');
  int exponent = 0;
  std::from_chars(b + e + (b[e + 1] == '+' ? 2 : 1), r.ptr, exponent);
  if (exponent >= -4 && exponent < 6) {
    const int nachkomma = std::max(0, stellen - 1 - exponent);
    r = std::to_chars(b, b + sizeof b, x, std::chars_format::fixed, nachkomma);
    return std::string(b, r.ptr);
  }
  // Exponent form as the report writes it: "E", sign, at least two digits.
  const int betrag = std::abs(exponent);
  char* p = b + e;  // the mantissa stays in b; the exponent is written over the 'e'
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  if (betrag < 10) *p++ = '0';
  p = std::to_chars(p, b + sizeof b, betrag).ptr;
  return std::string(b, p);
}

std::string berichtText(std::string_view zelle) {
  while (!zelle.empty() && zelle.front() == ' ') zelle.remove_prefix(1);
  std::string t;
  t.reserve(zelle.size() + 2);
  if (!zelle.empty() && zelle.front() == '-') {
    t.push_back('-');
    zelle.remove_prefix(1);
  }
  if (!zelle.empty() && zelle.front() == '.') t.push_back('0');
  for (const char c : zelle) t.push_back(c);
  return t;
}

}  // namespace el
