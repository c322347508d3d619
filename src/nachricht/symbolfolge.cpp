#include "nachricht/symbolfolge.h"

#include <string>

#include "nachricht/symbolsuche.h"
#include "vontext/zeichen.h"

namespace el::nachricht {

Symbolfolge symbolfolge(const Wortliste& w, std::string_view nachricht) {
  std::vector<std::string> texte;
  texte.reserve(w.symbole.size());
  for (const std::string& s : w.symbole) texte.push_back(vontext::nfc(vontext::sichtbarerText(s)));
  Symbolsuche suche(texte);
  texte.clear();
  const std::string text = vontext::nfc(vontext::sichtbarerText(nachricht));
  const std::vector<bool> grenze = vontext::clusterGrenzen(text);
  suche.suchen(text, grenze);
  Symbolfolge f;
  for (std::size_t b = 0; b < text.size();) {
    const Symbolsuche::Treffer t = suche.treffer(b);
    if (t.position >= 0) {
      f.positionen.push_back(t.position);
      b += t.laenge;
      continue;
    }
    ++f.unbekannt;
    ++b;
    while (!grenze[b]) ++b;
  }
  return f;
}

}  // namespace el::nachricht
