#include "gedaechtnis/gedaechtnisbild.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "coding/aufbau.h"
#include "input/annahme.h"
#include "state/sitzung.h"
#include "text/zahltext.h"
#include "vontext/proben.h"
#include "vontext/voreinstellungen.h"
#include "vontext/zeichen.h"

namespace el::gedaechtnis {
namespace {

using el::zahlText;

// Letter shares of a table over a to z and ß (upper case folded); the other symbols
// are left out. Returns the shares and the part of all letters they cover.
std::map<std::string, double> buchstabenAnteile(const vontext::Haeufigkeiten& h,
                                                double* abgedeckt) {
  std::map<std::string, double> anteil;
  double alle = 0, erfasst = 0;
  for (const vontext::Haeufigkeit& x : h.liste) {
    const vontext::Dekodiert d = vontext::dekodieren(x.symbol);
    if (d.laenge != x.symbol.size() || !vontext::istBuchstabe(d.zeichen)) continue;
    const auto n = static_cast<double>(x.anzahl);
    alle += n;
    const char32_t c = vontext::klein(d.zeichen);
    if ((c >= U'a' && c <= U'z') || c == 0xDF) {
      std::string s;
      vontext::utf8Anhaengen(s, c);
      anteil[s] += n;
      erfasst += n;
    }
  }
  for (auto& [s, p] : anteil) p /= erfasst;
  if (abgedeckt) *abgedeckt = alle > 0 ? erfasst / alle : 0;
  return anteil;
}

// Half the sum of the absolute differences: 0 for equal, 1 for disjoint shares.
double abstand(const std::map<std::string, double>& a, const std::map<std::string, double>& b) {
  std::map<std::string, double> d = a;
  for (const auto& [s, p] : b) d[s] -= p;
  double summe = 0;
  for (const auto& [s, x] : d) summe += std::abs(x);
  return summe / 2;
}

// The mean code length of the lab's binary Huffman code on the table of single symbols
// (folded into "Rest" beyond 256 symbols): the table is accepted into a state of its own
// and the code built on its list, as the command Huffman does, without applying it.
double huffmanLaenge(const vontext::Haeufigkeiten& h) {
  auto s = std::make_unique<Sitzung>();
  annehmen(*s, vontext::zeilenAusTabelle(h));
  const Liste l = listeVon(*s);
  return mittlereLaenge(aufbauen(Codeart::Huffmann, l), l);
}

std::string nText(int n) {
  return std::to_string(n);
}

}  // namespace

bool englischArtig(const vontext::Haeufigkeiten& h) {
  // Within this distance of the English letter table, and nearer to it than to the
  // German one. The built-in English sample lies 0.06 from the English table (0.19 from
  // the German), the German sample 0.16 from the English (0.07 from the German).
  constexpr double kHoechstensAbstand = 0.15;
  constexpr double kMindestensAbgedeckt = 0.97;  // letters that are a to z or ß
  double abgedeckt = 0;
  const auto text = buchstabenAnteile(h, &abgedeckt);
  if (text.empty() || abgedeckt < kMindestensAbgedeckt) return false;
  const auto& proben = vontext::proben();
  const auto deutsch = buchstabenAnteile(proben.at(0).tabelle, nullptr);
  const auto englisch = buchstabenAnteile(proben.at(1).tabelle, nullptr);
  const double zuEnglisch = abstand(text, englisch);
  return zuEnglisch < kHoechstensAbstand && zuEnglisch < abstand(text, deutsch);
}

std::optional<Kompressionswerte> kompressionswerte(const Auswertung& a,
                                                   const std::atomic<bool>* halt,
                                                   Kompressionsstand* stand) {
  Kompressionswerte k;
  k.symbole = a.zaehler().laenge();
  const std::optional<Groessen> g = alleKomprimieren(a.symboltext(), halt, stand);
  if (!g) return std::nullopt;
  k.bytes = *g;
  return k;
}

Gedaechtnisbild gedaechtnisbild(const Auswertung& a, int nmax,
                                const std::optional<Kompressionswerte>& k) {
  Gedaechtnisbild b;
  const Ngrammzaehler& z = a.zaehler();
  b.symbole = z.verschieden(1);
  b.laenge = z.laenge();
  b.zeilen = entropien(z, nmax);
  b.xBis = std::max(1, nmax);

  b.spalten = {"N", "H_N", "F_N", "H_N / N", "Redundanz", "verschieden", "Anzahl"};
  double yBis = 1;
  for (const Entropiezeile& e : b.zeilen) {
    b.zellen.push_back({nText(e.n), zahlText(e.H), zahlText(e.F), e.HnN ? zahlText(*e.HnN) : "–",
                        e.redundanz ? zahlText(*e.redundanz * 100, 3) + " %" : "–",
                        std::to_string(e.verschieden), std::to_string(e.anzahl)});
    b.kurveF.push_back({static_cast<double>(e.n), e.F});
    if (e.HnN) b.kurveHnN.push_back({static_cast<double>(e.n), *e.HnN});
    yBis = std::max({yBis, e.F, e.HnN.value_or(0)});
    if (e.duenn && !b.duennAb) b.duennAb = e.n;
    if (!e.duenn && e.n >= 1 && (!b.bestesF || e.F < *b.bestesF)) {
      b.bestesF = e.F;
      b.bestesN = e.n;
    }
  }
  if (b.duennAb) {
    b.duennHinweis =
        "Ab N = " + nText(*b.duennAb) +
        " reicht der Text nicht mehr: Im Mittel kommt jedes verschiedene N-Gramm weniger als " +
        nText(static_cast<int>(kDuennAb)) +
        "-mal vor. F_N fällt dort aus Mangel an Daten, nicht wegen der Sprache.";
  }

  const vontext::Haeufigkeiten tabelle = a.tabelle();
  if (a.art().einheit == vontext::Einheit::Zeichen && englischArtig(tabelle)) {
    const bool mitLeer =
        std::any_of(tabelle.liste.begin(), tabelle.liste.end(),
                    [](const vontext::Haeufigkeit& x) { return x.symbol == "\u2423"; });
    Referenz r;
    r.quelle =
        "C. E. Shannon: Prediction and Entropy of Printed English. Bell System Technical "
        "Journal 30 (1951), S. 50–64";
    r.beschriftung =
        mitLeer ? "Shannon 1951, 27 Zeichen (mit Leerzeichen)" : "Shannon 1951, 26 Buchstaben";
    r.punkte = mitLeer ? std::vector<Punkt>{{0, 4.76}, {1, 4.03}, {2, 3.32}, {3, 3.1}}
                       : std::vector<Punkt>{{0, 4.70}, {1, 4.14}, {2, 3.56}, {3, 3.3}};
    for (const Punkt& p : r.punkte) yBis = std::max(yBis, p.y);
    b.referenz = std::move(r);
  }
  b.yBis = std::ceil(yBis);

  if (b.laenge == 0) return b;
  b.huffmanMitRest = tabelle.liste.size() > vontext::kHoechstens;
  b.huffman = huffmanLaenge(tabelle);
  const auto wert = [&b](std::string name, double bits, bool kompressor) {
    b.vergleich.push_back({std::move(name), bits, zahlText(bits), kompressor});
  };
  if (b.zeilen.size() > 1) wert("F_1 (einzelne Zeichen)", b.zeilen[1].F, false);
  wert(b.huffmanMitRest ? "Huffman-Code (mit „Rest“)" : "Huffman-Code der Einzelzeichen",
       *b.huffman, false);
  if (b.bestesF) wert("bestes F_N (N = " + nText(*b.bestesN) + ")", *b.bestesF, false);
  if (k && k->symbole > 0) {
    static constexpr std::array<const char*, kVerfahren.size()> kNamen{"zlib -9", "xz -9",
                                                                       "zstd -19"};
    for (std::size_t i = 0; i < kVerfahren.size(); ++i) {
      wert(kNamen[i], static_cast<double>(k->bytes[i]) * 8 / static_cast<double>(k->symbole), true);
    }
  }
  b.erklaerung =
      "F_1 und der Huffman-Code sehen jedes Zeichen für sich: Sie nutzen nur, wie häufig "
      "die Zeichen sind. Die Kompressoren haben ein Gedächtnis: Sie finden Silben, Wörter "
      "und ganze Wendungen wieder, die schon einmal vorkamen, und schreiben dafür nur einen "
      "kurzen Verweis. So nutzen sie, was die vorigen Zeichen über das nächste verraten, "
      "und kommen unter F_1. Die wahre Entropierate der Sprache erreicht keiner: Ihr "
      "Gedächtnis ist begrenzt (ein Fenster, ein Wörterbuch), sie lernen die Statistik erst "
      "aus dem Text selbst und zahlen dafür mit Kopfdaten und Verweisen, und ein kurzer "
      "Text reicht nicht, um die Sprache kennenzulernen.";
  return b;
}

}  // namespace el::gedaechtnis
