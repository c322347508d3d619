// The Fano code: the list is split again and again, depth-first, where the running sum
// comes closest to half of the part being split; the upper part gets "1", the lower "0".
#include <array>

#include "coding/bauarten.h"

namespace el {

Aufbau fanoAufbau(const Liste& l) {
  Aufbau a = begonnen(Codeart::Fano, l);
  const int n = static_cast<int>(l.zeilen.size());
  const auto wahrsch = [&l](int i) { return wahrschAn(l, i); };

  // The ends of the segments still to split, the current one on top.
  std::array<int, kZeilen + 1> stapel{};
  int anfang = 0;  // start of the segment on top of the stack
  int zeiger = 0;  // index of the top entry of stapel
  stapel[0] = n;
  bool ersteTeilung = true;  // the first split targets 0.5 and subtracts in double
  float ziel = 0;            // target of every later split: half a single-precision sum
  int b = 0;                 // crossing position; kept from one split to the next

  for (;;) {
    const int ende = stapel[static_cast<std::size_t>(zeiger)];
    if (ende > anfang + 1) {
      // Walk until the running sum reaches the target. When it never does (only at the
      // first split, if the list sums below 0.5), b keeps its value and B, S are the
      // sums before and after the last position.
      float summeVor = 0;  // B
      float summe = 0;     // S
      for (int i = anfang; i < ende; ++i) {
        summeVor = summe;
        summe = summe + wahrsch(i);
        if (ersteTeilung ? static_cast<double>(summe) >= 0.5 : summe >= ziel) {
          b = i;
          break;
        }
      }
      bool nachOben;                        // the crossing symbol joins the upper part
      double fehltWert = 0, ueberWert = 0;  // for the record only
      if (ersteTeilung) {
        const double fehlt = 0.5 - static_cast<double>(summeVor);
        const double ueber = static_cast<double>(summe) - 0.5;
        nachOben = fehlt > ueber;
        fehltWert = fehlt;
        ueberWert = ueber;
      } else {
        const float fehlt = ziel - summeVor;
        const float ueber = summe - ziel;
        nachOben = fehlt > ueber;
        fehltWert = static_cast<double>(fehlt);
        ueberWert = static_cast<double>(ueber);
      }
      int d = nachOben ? b + 1 : b;
      float naechstesZiel = nachOben ? summe / 2 : summeVor / 2;

      if (d <= anfang) {
        // Empty upper part: the crossing symbol goes up instead. Left as it is, the same
        // split would repeat for ever while the words grow.
        d = anfang + 1;
        naechstesZiel = summe / 2;
      } else if (d >= ende && !ersteTeilung) {
        // Empty lower part at a later split: the crossing symbol goes down. Halving a
        // subnormal total rounds up, so without this the same split could repeat for
        // ever (the list need not be sorted after Verteilung).
        d = b;
        naechstesZiel = summeVor / 2;
      }
      if (d > ende) d = ende;  // b never lies beyond the segment; keeps the walk bounded

      schritt(a, Stelle::Hinten,
              Teilung{anfang, ende, ersteTeilung ? 0.5 : static_cast<double>(ziel), fehltWert,
                      ueberWert, b, d});
      for (int i = anfang; i < ende; ++i) a.worte[static_cast<std::size_t>(i)] += i < d ? '1' : '0';

      // An empty lower part at the first split (".25 .25") keeps its effect:
      // the same segment is split again with the new target. Its end is already on top,
      // so nothing is pushed; pushing a copy would only add an empty segment and could
      // carry the pointer past the last entry. Every push has anfang < d < ende, so the
      // entries strictly decrease from N and the pointer stays below N <= 256.
      if (d < ende) {
        ++zeiger;
        stapel[static_cast<std::size_t>(zeiger)] = d;
      }
      ziel = naechstesZiel;
      ersteTeilung = false;
    } else {
      // At most one symbol: finished. Go on with the lower part of an earlier split.
      anfang = ende;
      --zeiger;
      if (zeiger < 0) break;
      float total = 0;
      for (int i = anfang; i < stapel[static_cast<std::size_t>(zeiger)]; ++i)
        total = total + wahrsch(i);
      ziel = total / 2;
    }
  }
  return a;
}

}  // namespace el
