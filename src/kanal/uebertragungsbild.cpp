#include "kanal/uebertragungsbild.h"

#include <set>

#include "kanal/information.h"
#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"
#include "text/zahltext.h"

namespace el::kanal {
namespace {

std::string rate(double x) {
  return grafik::zahlText(x);
}

Kennzeile kennzeile(std::string name, std::size_t zaehler, std::size_t nenner,
                    std::optional<double> theorie) {
  Kennzeile k;
  k.name = std::move(name);
  k.gemessen = nenner == 0 ? 0.0 : static_cast<double>(zaehler) / static_cast<double>(nenner);
  k.theorie = theorie;
  k.text = std::to_string(zaehler) + " von " + std::to_string(nenner) + " = " + rate(k.gemessen);
  if (theorie) k.text += " (theoretisch " + rate(*theorie) + ")";
  return k;
}

}  // namespace

Lesung lesung(const nachricht::Wortliste& liste, const nachricht::Codiert& gesendet,
              std::string_view decodiert) {
  Lesung l;
  // Read back: a decoded symbol is right where a sent one has the same digits at the same
  // place; it is out of step where no sent word starts at its first digit.
  std::set<std::pair<std::size_t, int>> sent;  // (first digit, list position)
  std::set<std::size_t> anfaenge;
  std::size_t ziffer = 0;
  for (const nachricht::Stueck& s : gesendet.stuecke) {
    if (s.position < 0) continue;
    sent.insert({ziffer, s.position});
    anfaenge.insert(ziffer);
    ziffer += s.wort.size();
    ++l.symbole;
  }
  const nachricht::Decodiert d = nachricht::decodieren(liste, decodiert);
  std::size_t richtig = 0;
  std::optional<std::size_t> ausTritt, wiederImTritt;
  for (std::size_t k = 0; k < d.schritte.size(); ++k) {
    const nachricht::Schritt& s = d.schritte[k];
    GelesenesSymbol g;
    g.text = liste.symbole[static_cast<std::size_t>(s.position)];
    g.falsch = !sent.contains({s.anfang, s.position});
    g.ausserTritt = !anfaenge.contains(s.anfang);
    richtig += !g.falsch;
    if (g.ausserTritt && !ausTritt) ausTritt = k;
    if (!g.ausserTritt && ausTritt && !wiederImTritt) wiederImTritt = k;
    l.gelesen.push_back(std::move(g));
  }
  l.rest = d.rest;
  l.symbolfehler = l.symbole - richtig;

  l.zusammenfassung =
      std::to_string(l.symbolfehler) + " von " + std::to_string(l.symbole) + " Symbolen falsch";
  if (ausTritt) {
    l.zusammenfassung += "; ab Symbol " + std::to_string(*ausTritt + 1) + " au\u00DFer Tritt";
    l.zusammenfassung += wiederImTritt
                             ? ", wieder im Tritt ab Symbol " + std::to_string(*wiederImTritt + 1)
                             : ", bis zum Ende";
  }
  if (!l.rest.empty()) {
    l.zusammenfassung += "; " + std::to_string(l.rest.size()) +
                         (l.rest.size() == 1 ? " Ziffer Rest" : " Ziffern Rest");
  }
  return l;
}

std::string codeName(Code c) {
  switch (c.art) {
    case Code::Art::Ohne:
      return "ohne Code";
    case Code::Art::Wiederholung:
      return "Wiederholung (n = " + std::to_string(c.n) + ")";
    case Code::Art::Hamming74:
      break;
  }
  return "Hamming(7,4)";
}

Uebertragungsbild uebertragungsbild(const nachricht::Wortliste* liste, std::string_view text,
                                    Code c, double p, std::uint32_t saat) {
  Uebertragungsbild b;
  b.codeName = codeName(c);
  if (liste == nullptr) {
    b.hinweis = "Kein Code: erst eine Codierung w\u00E4hlen.";
    return b;
  }
  if (liste->zweige != 2) {
    b.hinweis = "Der Code ist tern\u00E4r; der Kanal \u00FCbertr\u00E4gt Bits.";
    return b;
  }
  const nachricht::Codiert codiert = nachricht::codieren(*liste, text);
  if (codiert.ziffern.empty()) {
    b.hinweis = "Keine Nachricht: auf der Seite \u201ENachricht\u201C eine eingeben.";
    return b;
  }
  b.uebertragenAn = true;
  b.u = uebertragen(c, codiert.ziffern, p, saat, /*stellen=*/true);
  const Uebertragung& u = b.u;
  if (u.fuellbits > 0) {
    b.fuellText = std::to_string(u.fuellbits) +
                  (u.fuellbits == 1 ? " F\u00FCllbit 0" : " F\u00FCllbits 0") + " im letzten Block";
  }

  // The figures: flips on the channel, what the decoder delivers, and the symbols.
  b.kennzahlen.push_back(kennzeile("gekippte Bits", u.kippungen, u.gesendet.size(), p));
  b.kennzahlen.push_back(
      kennzeile("korrigierte Bits", u.korrigiert, u.gesendet.size(), std::nullopt));
  if (c.art == Code::Art::Hamming74) {
    b.kennzahlen.push_back(
        kennzeile("falsch decodierte Bl\u00F6cke", u.blockfehler, u.bloecke, restfehlerrate(c, p)));
    b.kennzahlen.push_back(
        kennzeile("Restfehler (Bits)", u.restfehler, u.decodiert.size(), std::nullopt));
  } else {
    b.kennzahlen.push_back(
        kennzeile("Restfehler (Bits)", u.restfehler, u.decodiert.size(), restfehlerrate(c, p)));
  }
  const double kap = 1 - h2(p);
  const double r = coderate(c);
  b.coderateText = "Coderate R = " + rate(r) +
                   (r < kap   ? " < "
                    : r > kap ? " > "
                              : " = ") +
                   "C = " + rate(kap);

  b.lesung = lesung(*liste, codiert, u.decodiert);
  b.kennzahlen.push_back(
      kennzeile("falsche Symbole", b.lesung.symbolfehler, b.lesung.symbole, std::nullopt));
  return b;
}

}  // namespace el::kanal
