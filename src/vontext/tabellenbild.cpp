#include "vontext/tabellenbild.h"

#include "text/zahltext.h"

namespace el::vontext {

std::vector<Tabellenzeile> tabellenbild(const Haeufigkeiten& h) {
  std::vector<Tabellenzeile> t;
  t.reserve(h.liste.size());
  for (const Haeufigkeit& z : h.liste) {
    const double anteil =
        h.summe == 0 ? 0 : static_cast<double>(z.anzahl) / static_cast<double>(h.summe);
    t.push_back({z.symbol, std::to_string(z.anzahl), zahlText(anteil)});
  }
  return t;
}

std::string tabellenText(const Haeufigkeiten& h) {
  return std::to_string(h.liste.size()) + (h.liste.size() == 1 ? " Symbol, " : " Symbole, ") +
         std::to_string(h.summe) + " gezählt";
}

}  // namespace el::vontext
