// Test support: a frequency table as one short line, for comparing counts at a glance.
#pragma once

#include <string>

#include "vontext/haeufigkeiten.h"

namespace el::test {

// "symbol:count" joined by blanks, in table order.
inline std::string kurz(const vontext::Haeufigkeiten& h) {
  std::string s;
  for (const vontext::Haeufigkeit& x : h.liste) {
    if (!s.empty()) s += ' ';
    s += x.symbol + ":" + std::to_string(x.anzahl);
  }
  return s;
}

}  // namespace el::test
