#include "vontext/haeufigkeiten.h"

#include <algorithm>

namespace el::vontext {

void ordnen(std::vector<Haeufigkeit>& liste) {
  std::sort(liste.begin(), liste.end(), [](const Haeufigkeit& a, const Haeufigkeit& b) {
    if (a.anzahl != b.anzahl) return a.anzahl > b.anzahl;
    return a.symbol < b.symbol;
  });
}

Haeufigkeiten mitRest(Haeufigkeiten h) {
  if (h.liste.size() <= kHoechstens) return h;
  ordnen(h.liste);
  std::uint64_t rest = 0;
  for (std::size_t i = kHoechstens - 1; i < h.liste.size(); ++i) rest += h.liste[i].anzahl;
  h.liste.resize(kHoechstens - 1);
  h.summe -= rest;
  restEinfuegen(h, rest);
  return h;
}

void restEinfuegen(Haeufigkeiten& h, std::uint64_t rest) {
  std::string name = kRest;
  const auto vergeben = [&h](const std::string& n) {
    return std::any_of(h.liste.begin(), h.liste.end(),
                       [&n](const Haeufigkeit& x) { return x.symbol == n; });
  };
  while (vergeben(name)) name += '*';

  // After the kept symbols of greater or equal count.
  const auto stelle = std::find_if(h.liste.begin(), h.liste.end(),
                                   [rest](const Haeufigkeit& x) { return x.anzahl < rest; });
  h.liste.insert(stelle, Haeufigkeit{name, rest});
  h.summe += rest;
}

}  // namespace el::vontext
