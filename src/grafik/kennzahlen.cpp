#include "grafik/kennzahlen.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace el::grafik {

Kennzahlen berechneKennzahlen(const std::vector<Codezeile>& zeilen, int zweige) {
  Kennzahlen k;
  const Codebaum baum = baueCodebaum(zeilen, zweige);

  for (const Codezeile& z : zeilen) {
    const double p = static_cast<double>(z.p);
    // p = 0 (or below) adds nothing to the entropy: the limit of -p * ld p is 0.
    if (p > 0) k.entropie -= p * std::log2(p);
    k.laengeZiffern += p * static_cast<double>(z.wort.size());
  }
  k.laengeBit = zweige == 2 ? k.laengeZiffern : k.laengeZiffern * std::log2(zweige);
  k.redundanz = k.laengeBit - k.entropie;
  // Mean length 0 (one symbol with the empty word, or only p = 0): no efficiency.
  if (k.laengeBit != 0) k.effizienz = k.entropie / k.laengeBit;

  // Smallest terms first, so that equal small powers combine before meeting large ones.
  std::vector<std::size_t> laengen;
  laengen.reserve(zeilen.size());
  for (const Codezeile& z : zeilen) laengen.push_back(z.wort.size());
  std::sort(laengen.begin(), laengen.end(), std::greater<>());
  for (const std::size_t n : laengen) {
    // Any length past the range of double gives 0 either way; the cap keeps the cast safe.
    const int e = -static_cast<int>(std::min<std::size_t>(n, 100000));
    k.kraftSumme += zweige == 2 ? std::ldexp(1.0, e) : std::pow(static_cast<double>(zweige), e);
  }

  k.praefixfrei = baum.istPraefixfrei;
  // Empty list: no code at all, nothing complete about it.
  bool voll = !zeilen.empty() && baum.istPraefixfrei && baum.nurGueltigeZiffern;
  for (const Knoten& n : baum.knoten) {
    if (!voll) break;
    if (!n.kinder.empty() && static_cast<int>(n.kinder.size()) != zweige) voll = false;
  }
  k.vollstaendig = voll;
  return k;
}

}  // namespace el::grafik
