#include "grafik/arithmetische_nachricht.h"

#include <utility>
#include <vector>

#include "nachricht/symbolfolge.h"
#include "vontext/zeichen.h"

namespace el::grafik {

ArithmetischeNachricht arithmetischeNachricht(const nachricht::Wortliste& w, std::string_view text,
                                              std::size_t schritte) {
  nachricht::Symbolfolge f = nachricht::symbolfolge(w, text);
  ArithmetischeNachricht a;
  // Symbols of probability 0 have no interval: counted with the unknown characters.
  const std::size_t unmoeglich =
      std::erase_if(f.positionen, [&](int i) { return !(w.p[static_cast<std::size_t>(i)] > 0); });
  a.unbekannt = f.unbekannt + unmoeglich;
  a.code = kompression::arithmetischCodieren(w.p, f.positionen, schritte);
  // The positions are not needed for reading back: their memory goes before it.
  const std::size_t n = f.positionen.size();
  std::vector<int>().swap(f.positionen);
  const std::vector<int> gelesen = kompression::arithmetischDecodieren(w.p, a.code.ziffern, n);
  std::size_t laenge = 0;
  for (int i : gelesen) laenge += w.symbole[static_cast<std::size_t>(i)].size();
  std::string symbole;
  symbole.reserve(laenge);
  for (int i : gelesen) symbole += w.symbole[static_cast<std::size_t>(i)];
  a.zurueck = vontext::unsichtbarerText(symbole);
  return a;
}

}  // namespace el::grafik
