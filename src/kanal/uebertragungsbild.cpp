#include "kanal/uebertragungsbild.h"

#include <cmath>

#include "kanal/information.h"
#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"
#include "text/zahltext.h"

namespace el::kanal {
namespace {

std::string rate(double x) {
  return zahlText(x);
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
  // place; it is out of step where no sent word starts at its first digit. Both lists run
  // in the order of their digits, so one walk over them both holds each against the sent.
  const nachricht::Decodiert d = nachricht::decodieren(liste, decodiert);
  std::size_t richtig = 0;
  std::optional<std::size_t> ausTritt, wiederImTritt;
  std::size_t ziffer = 0;  // where the sent word at `s` starts
  auto s = gesendet.stuecke.begin();
  const auto naechstesGesendetes = [&] {
    while (s != gesendet.stuecke.end() && s->position < 0) ++s;
  };
  naechstesGesendetes();
  for (const nachricht::Stueck& x : gesendet.stuecke) l.symbole += x.position >= 0;
  for (std::size_t k = 0; k < d.schritte.size(); ++k) {
    const nachricht::Schritt& schritt = d.schritte[k];
    while (s != gesendet.stuecke.end() && ziffer < schritt.anfang) {
      ziffer += s->wort.size();
      ++s;
      naechstesGesendetes();
    }
    const bool imTritt = s != gesendet.stuecke.end() && ziffer == schritt.anfang;
    const bool falsch = !imTritt || s->position != schritt.position;
    richtig += !falsch;
    if (!imTritt && !ausTritt) ausTritt = k;
    if (imTritt && ausTritt && !wiederImTritt) wiederImTritt = k;
    // The page shows the first symbols; the figures count them all.
    if (l.gelesen.size() < kHoechstensGezeigt) {
      l.gelesen.push_back(
          {liste.symbole[static_cast<std::size_t>(schritt.position)], falsch, !imTritt});
    }
  }
  l.gelesenGesamt = d.schritte.size();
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
  const Kanal k = bsc(p);
  return uebertragungsbild(liste, text, c, &k, 1 - h2(p), saat);
}

Uebertragungsbild uebertragungsbild(const nachricht::Wortliste* liste, std::string_view text,
                                    Code c, const Kanal* kanal, double kapazitaet,
                                    std::uint32_t saat) {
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
  if (kanal == nullptr) {
    b.hinweis = "Noch kein Kanal: oben einen w\u00E4hlen.";
    return b;
  }
  const std::optional<Binaerkanal> k = binaer(*kanal);
  if (!k) {
    b.hinweis =
        "Die \u00DCbertragung braucht einen bin\u00E4ren Kanal (BSC, BEC, Z-Kanal oder eine "
        "2 \u00D7 2-Matrix); " +
        name(*kanal) + " ist keiner.";
    return b;
  }
  const nachricht::Codiert codiert = nachricht::codieren(*liste, text);
  if (codiert.ziffern.empty()) {
    b.hinweis = "Keine Nachricht: auf der Seite \u201ENachricht\u201C eine eingeben.";
    return b;
  }
  b.uebertragenAn = true;
  b.u = uebertragen(c, codiert.ziffern, *k, saat);
  const Uebertragung& u = b.u;
  if (u.fuellbits > 0) {
    b.fuellText = std::to_string(u.fuellbits) +
                  (u.fuellbits == 1 ? " F\u00FCllbit 0" : " F\u00FCllbits 0") + " im letzten Block";
  }

  // The expected share of flipped and of erased bits: the mean of each sent bit's
  // probability (the same for every bit when both inputs have the same).
  const auto erwartet = [&u](const double(&w)[2]) {
    if (w[0] == w[1]) return w[0];
    std::size_t einsen = 0;
    for (char x : u.gesendet) einsen += x == '1';
    const std::size_t n = u.gesendet.size();
    return (static_cast<double>(n - einsen) * w[0] + static_cast<double>(einsen) * w[1]) /
           static_cast<double>(n);
  };
  const bool loescht = k->loeschen[0] > 0 || k->loeschen[1] > 0;
  // The residual rates of the codes hold for a channel that flips both bits alike and
  // erases none (a BSC).
  const bool symmetrisch = !loescht && k->kippen[0] == k->kippen[1];

  // The figures: flips and erasures on the channel, what the decoder delivers, the symbols.
  b.kennzahlen.push_back(
      kennzeile("gekippte Bits", u.kippungen, u.gesendet.size(), erwartet(k->kippen)));
  if (loescht) {
    b.kennzahlen.push_back(kennzeile("ausgel\u00F6schte Bits", u.loeschungen, u.gesendet.size(),
                                     erwartet(k->loeschen)));
  }
  b.kennzahlen.push_back(
      kennzeile("korrigierte Bits", u.korrigiert, u.gesendet.size(), std::nullopt));
  if (loescht) {
    // Uncoded, every erasure is guessed; repeated, a word of erasures only (on a channel
    // that erases without flipping).
    std::optional<double> theorie;
    if (k->kippen[0] == 0 && k->kippen[1] == 0 && k->loeschen[0] == k->loeschen[1]) {
      if (c.art == Code::Art::Ohne) theorie = k->loeschen[0];
      if (c.art == Code::Art::Wiederholung) theorie = std::pow(k->loeschen[0], c.n);
    }
    b.kennzahlen.push_back(
        kennzeile("geratene Bits (nicht aufl\u00F6sbar)", u.geraten, u.decodiert.size(), theorie));
  }
  const double p = k->kippen[0];
  if (c.art == Code::Art::Hamming74) {
    b.kennzahlen.push_back(
        kennzeile("falsch decodierte Bl\u00F6cke", u.blockfehler, u.bloecke,
                  symmetrisch ? std::optional(restfehlerrate(c, p)) : std::nullopt));
    b.kennzahlen.push_back(
        kennzeile("Restfehler (Bits)", u.restfehler, u.decodiert.size(), std::nullopt));
  } else {
    b.kennzahlen.push_back(
        kennzeile("Restfehler (Bits)", u.restfehler, u.decodiert.size(),
                  symmetrisch ? std::optional(restfehlerrate(c, p)) : std::nullopt));
  }
  const double r = coderate(c);
  b.coderateText = "Coderate R = " + rate(r) +
                   (r < kapazitaet   ? " < "
                    : r > kapazitaet ? " > "
                                     : " = ") +
                   "C = " + rate(kapazitaet);

  b.lesung = lesung(*liste, codiert, u.decodiert);
  b.kennzahlen.push_back(
      kennzeile("falsche Symbole", b.lesung.symbolfehler, b.lesung.symbole, std::nullopt));
  return b;
}

}  // namespace el::kanal
