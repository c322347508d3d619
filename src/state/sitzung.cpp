#include "state/sitzung.h"

#include <algorithm>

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
  // Descending by probability and stable: rows of equal probability keep their order.
  // This is the order that exchange passes give (exchanging neighbours only when the
  // first is strictly less probable, until a pass exchanges nothing), in n log n: after
  // a Huffman command the list can be far from sorted. Probabilities are never NaN.
  if (s.Letzter < 1) return;
  std::stable_sort(
      s.Reihe.begin(), s.Reihe.begin() + (s.Letzter + 1),
      [&s](std::int16_t a, std::int16_t b) { return s.Wahrsch[a][0] > s.Wahrsch[b][0]; });
}

}  // namespace el
