#include "coding/vertrag.h"

#include "measures/bericht.h"

namespace el {

Liste listeVon(const Sitzung& s) {
  Liste l;
  const auto g = gelistet(s);
  l.zeilen.assign(g.begin(), g.end());
  for (int r = 0; r < kZeilen; ++r) l.wahrsch[static_cast<std::size_t>(r)] = s.Wahrsch[r][0];
  return l;
}

double mittlereLaenge(const Aufbau& a, const Liste& l) {
  // The probability is widened exactly; p * length is exact in double (24 + 9 bits),
  // so the factor 1 of the binary codes leaves every term unchanged.
  double summe = 0;
  for (std::size_t i = 0; i < a.reihe.size(); ++i) {
    const double laenge = static_cast<double>(a.worte[i].size());
    const auto p = l.wahrsch[static_cast<std::size_t>(a.reihe[i])];
    summe += static_cast<double>(p) * laenge * static_cast<double>(a.faktor);
  }
  return summe;
}

void anwenden(Sitzung& s, View& v, Aufbau&& a, const Liste& l, Schrittprotokoll& p) {
  s.Modus = 5;
  s.CodeAufwand = mittlereLaenge(a, l);
  for (std::size_t i = 0; i < a.reihe.size(); ++i) {
    s.Reihe[i] = a.reihe[i];
    s.Zeichen[static_cast<std::size_t>(a.reihe[i])][1] = std::move(a.worte[i]);
  }
  p = std::move(a.protokoll);
  Ausgabe_Click(s, v);
}

}  // namespace el
