#include "state/sitzung.h"

#include <utility>

#include "text/konvertierung.h"

namespace el {

void ZeichenBelegen(Sitzung& s) {
  // Letters A to Z with the digits 0 to 9 would make 260 names; the generation stops
  // after the 256th, so "Z 6" to "Z 9" never occur. The digit is written in the Str
  // form, which puts a blank before it: "A 0".
  int n = 0;
  for (char letter = 'A'; letter <= 'Z' && n < kZeilen; ++letter) {
    for (int d = 0; d <= 9 && n < kZeilen; ++d, ++n) {
      s.Zeichen[n][0] = std::string(1, letter) + strForm(d);
    }
  }
}

void Sortieren(Sitzung& s) {
  // Exchange passes until one makes no exchange; neighbours are exchanged only when the
  // first is strictly less probable, so equal probabilities keep their order.
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 0; i < s.Letzter; ++i) {
      const float a = s.Wahrsch[s.Reihe[i]][0];
      const float b = s.Wahrsch[s.Reihe[i + 1]][0];
      if (a < b) {
        std::swap(s.Reihe[i], s.Reihe[i + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace el
