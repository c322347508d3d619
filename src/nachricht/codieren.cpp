#include "nachricht/codieren.h"

#include <cmath>
#include <utility>
#include <vector>

#include "nachricht/symbolsuche.h"
#include "vontext/zeichen.h"

namespace el::nachricht {

Codiert codieren(const Wortliste& w, std::string_view nachricht,
                 const std::function<void(const Teil&)>& jedes) {
  // Symbols and message as symbol texts show them, in NFC, so that both spellings of "é"
  // are one symbol.
  std::vector<std::string> texte;
  texte.reserve(w.symbole.size());
  for (const std::string& s : w.symbole) texte.push_back(vontext::nfc(vontext::sichtbarerText(s)));
  Symbolsuche suche(texte);
  texte.clear();

  // Segmented before the control characters become their pictures: a control stands alone.
  const vontext::SichtbareCluster sichtbar = vontext::sichtbareCluster(nachricht);
  const std::string& text = sichtbar.text;
  const std::vector<bool>& grenze = sichtbar.grenze;
  suche.suchen(text, grenze);

  // The cut, longest match first: calls f(start, end, position) for each piece, position
  // -1 for a character that is no listed symbol.
  const auto schneiden = [&](auto&& f) {
    for (std::size_t b = 0; b < text.size();) {
      const Symbolsuche::Treffer t = suche.treffer(b);
      std::size_t ende = b + t.laenge;
      if (t.position < 0) {
        ende = b + 1;  // one character, marked
        while (!grenze[ende]) ++ende;
      }
      f(b, ende, t.position);
      b = ende;
    }
  };
  // A first pass for the size, so that the digits are allocated once.
  std::size_t ziffern = 0;
  schneiden([&](std::size_t, std::size_t, int position) {
    if (position >= 0) ziffern += w.worte[static_cast<std::size_t>(position)].size();
  });
  Codiert c;
  c.ziffern.reserve(ziffern);
  std::size_t zeichen = 0;  // clusters before the piece
  schneiden([&](std::size_t b, std::size_t ende, int position) {
    Teil t;
    t.position = position;
    t.text = std::string_view(text).substr(b, ende - b);
    t.anfang = zeichen;
    t.ziffernAnfang = c.ziffern.size();
    if (position < 0) {
      ++c.unbekannt;
    } else {
      t.wort = w.worte[static_cast<std::size_t>(position)];
      c.ziffern += t.wort;
      ++c.symbole;
    }
    for (std::size_t i = b + 1; i <= ende; ++i) t.laenge += grenze[i] ? 1 : 0;
    if (jedes) jedes(t);
    zeichen += t.laenge;
  });

  c.entropie = entropie(w);
  const double proZiffer = w.zweige == 2 ? 1.0 : std::log2(static_cast<double>(w.zweige));
  c.schranke = static_cast<double>(c.symbole) * c.entropie / proZiffer;
  c.blocklaenge = c.symbole * static_cast<std::size_t>(blockStellen(w.symbole.size(), w.zweige));
  return c;
}

Codiert codieren(const Wortliste& w, std::string_view nachricht, bool mitStuecken) {
  if (!mitStuecken) return codieren(w, nachricht, std::function<void(const Teil&)>{});
  std::vector<Stueck> stuecke;
  Codiert c = codieren(w, nachricht, [&stuecke](const Teil& t) {
    stuecke.push_back({t.position, std::string(t.text), std::string(t.wort), t.anfang, t.laenge});
  });
  c.stuecke = std::move(stuecke);
  return c;
}

}  // namespace el::nachricht
