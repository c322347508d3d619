#include "erweiterung/erweiterungsbild.h"

#include <algorithm>
#include <cmath>

#include "text/zahltext.h"

namespace el::erweiterung {

Erweiterungsbild erweiterungsbild(const Kennlinie& kl) {
  Erweiterungsbild b;
  b.entropie = kl.entropie;
  b.entropieText = zahlText(kl.entropie);
  b.spalten.emplace_back("k");
  for (const Code& c : kCodes) b.spalten.emplace_back(c.name);
  b.spalten.emplace_back("H + 1/k");
  double hoechster = kl.entropie + 1;
  for (const Stufe& st : kl.stufen) {
    b.k.push_back(st.k);
    const double schranke = kl.entropie + 1.0 / st.k;
    b.schranke.push_back(schranke);
    std::vector<std::string> zeile{std::to_string(st.k)};
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
      b.kurven[i].push_back(st.proSymbol[i]);
      hoechster = std::max(hoechster, st.proSymbol[i]);
      zeile.push_back(zahlText(st.proSymbol[i]));
    }
    zeile.push_back(zahlText(schranke));
    b.zeilen.push_back(std::move(zeile));
  }
  // A round top a little above the largest figure, in steps of a quarter bit; a long tree
  // far above H + 1 is cut off at the top rather than squeezing the other curves.
  hoechster = std::min(hoechster, 1.5 * (kl.entropie + 1));
  b.yBis = std::ceil(hoechster * 1.05 * 4) / 4;
  if (!(b.yBis > 0)) b.yBis = 1;
  const auto zeileText = [](const std::vector<std::string>& z) {
    std::string t;
    for (std::size_t i = 0; i < z.size(); ++i) t += (i ? "\t" : "") + z[i];
    return t + "\r\n";
  };
  b.tabelle = zeileText(b.spalten);
  for (const auto& z : b.zeilen) b.tabelle += zeileText(z);
  b.tabelle += "H\t" + b.entropieText + "\r\n";
  return b;
}

}  // namespace el::erweiterung
