// Test support for the measures: fills the symbol table and the list directly, as an
// acceptance would leave them, without going through the input pane.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "state/sitzung.h"

namespace el::test {

// Rows 0.. get the symbols and probabilities in order; the list names them in that
// order (the caller passes them already descending) and Modus is 1.
inline void belegen(Sitzung& s, std::initializer_list<std::pair<const char*, float>> zeilen) {
  int r = 0;
  for (const auto& [zeichen, p] : zeilen) {
    s.Zeichen[r][0] = zeichen;
    s.Wahrsch[r][0] = p;
    s.Reihe[r] = static_cast<std::int16_t>(r);
    ++r;
  }
  s.Letzter = static_cast<std::int16_t>(r - 1);
  s.Modus = 1;
}

// n rows named s0, s1, ... of probability p.
inline void gleich(Sitzung& s, int n, float p) {
  for (int r = 0; r < n; ++r) {
    s.Zeichen[r][0] = "s" + std::to_string(r);
    s.Wahrsch[r][0] = p;
    s.Reihe[r] = static_cast<std::int16_t>(r);
  }
  s.Letzter = static_cast<std::int16_t>(n - 1);
  s.Modus = 1;
}

// The report text split at CR LF.
inline std::vector<std::string> zeilenVon(const std::string& text) {
  std::vector<std::string> z;
  std::size_t start = 0;
  for (;;) {
    const std::size_t ende = text.find("\r\n", start);
    z.push_back(text.substr(start, ende == std::string::npos ? std::string::npos : ende - start));
    if (ende == std::string::npos) return z;
    start = ende + 2;
  }
}

}  // namespace el::test
