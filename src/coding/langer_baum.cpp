// The long tree ("Langer Baum"): list position i gets i "0"s and then "1" (of two symbols,
// "1" and "0"); like the block codes, its words depend on the number of symbols alone.
#include <string>

#include "coding/bauarten.h"

namespace el {

Aufbau langerBaumAufbau(const Liste& l) {
  Aufbau a = begonnen(Codeart::LangerBaum, l);
  const int n = static_cast<int>(l.zeilen.size());
  for (int i = 0; i < n; ++i) {
    std::string& w = a.worte[static_cast<std::size_t>(i)];
    if (n == 2) {
      w.assign(1, i == 0 ? '1' : '0');
    } else {
      w.assign(static_cast<std::size_t>(i) + 1, '0');
      w.back() = '1';
    }
  }
  // As steps: level j gives position j "1" and every later position "0"; N = 2 has one
  // level only.
  for (int j = 0; j < (n == 2 ? 1 : n); ++j) schritt(a, Stelle::Hinten, Baumstufe{j});
  return a;
}

}  // namespace el
