#include "nachricht/nachrichtbild.h"

#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"
#include "text/zahltext.h"

namespace el::nachricht {

Nachrichtbild nachrichtbild(const Wortliste& w, std::string_view nachricht) {
  Nachrichtbild b;
  int schatten = 0;
  Codiert c = codieren(w, nachricht, [&](const Teil& t) {
    ++b.stuecke;
    if (t.position >= 0) schatten = 1 - schatten;
    if (b.abschnitte.size() == kGezeigteAbschnitte) return;
    Abschnitt a;
    a.text = t.text;
    a.wort = t.wort;
    a.ziffernAnfang = t.ziffernAnfang;
    a.schattierung = t.position < 0 ? -1 : 1 - schatten;
    b.abschnitte.push_back(std::move(a));
  });
  b.ziffern = std::move(c.ziffern);
  b.symbole = c.symbole;
  b.unbekannt = c.unbekannt;
  b.schranke = c.schranke;
  b.blocklaenge = c.blocklaenge;
  b.zusammenfassung = std::to_string(b.ziffern.size()) +
                      " Ziffern, n\u00B7H = " + zahlText(b.schranke) + ", Blockcode " +
                      std::to_string(b.blocklaenge) + " Ziffern";
  if (b.unbekannt > 0) {
    b.zusammenfassung += ", " + std::to_string(b.unbekannt) +
                         (b.unbekannt == 1 ? " unbekanntes Zeichen" : " unbekannte Zeichen");
  }
  return b;
}

Lesebild lesebild(const Wortliste& w, std::string_view ziffern) {
  Lesebild b;
  Decodiert d = decodieren(w, ziffern, [&b](const Schritt& s) {
    b.schritte.push_back({s.anfang, s.ende, s.position, !s.alternativen.empty()});
  });
  b.text = std::move(d.klartext);
  b.rest = std::move(d.rest);
  b.fehler = std::move(d.fehler);
  return b;
}

}  // namespace el::nachricht
