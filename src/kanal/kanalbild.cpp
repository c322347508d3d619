#include "kanal/kanalbild.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "text/zahltext.h"
#include "vontext/eingabezeilen.h"

namespace el::kanal {
namespace {

std::string bit(double x) {
  return zahlText(x, 7) + " bit";
}

}  // namespace

Eingabe eingabe(const Kanal& k, const Sitzung& s) {
  Eingabe e;
  // The listed rows of positive probability: before the first acceptance row 0 is listed
  // with probability 0, which is no distribution.
  std::vector<int> liste;
  for (int r : gelistet(s))
    if (s.Wahrsch[r][0] > 0) liste.push_back(r);
  const auto m = static_cast<std::size_t>(k.eingaenge());
  if (liste.size() == m) {
    // Widened from single precision and divided by their sum, so that they sum to 1.
    double summe = 0;
    for (int r : liste) summe += static_cast<double>(s.Wahrsch[r][0]);
    for (int r : liste) {
      e.p.push_back(static_cast<double>(s.Wahrsch[r][0]) / summe);
      e.namen.push_back(s.Zeichen[r][0]);
    }
    e.ausListe = true;
    return e;
  }
  for (std::size_t x = 0; x < m; ++x) {
    e.p.push_back(1.0 / static_cast<double>(m));
    e.namen.push_back("x" + std::to_string(x + 1));
  }
  return e;
}

Kanalbild kanalbild(const Kanal& k, const Sitzung& s) {
  return kanalbild(k, s, kapazitaet(k));
}

Kanalbild kanalbild(const Kanal& k, const Sitzung& s, const Kapazitaet& c) {
  Kanalbild b;
  b.titel = name(k);
  b.matrix = k.p;
  b.eingabe = eingabe(k, s);
  if (!b.eingabe.ausListe) {
    int n = 0;
    for (int r : gelistet(s)) n += s.Wahrsch[r][0] > 0;
    b.eingabeHinweis = "Die Liste hat " + std::to_string(n) + (n == 1 ? " Symbol" : " Symbole") +
                       ", der Kanal " + std::to_string(k.eingaenge()) +
                       " Eing\u00E4nge: gleichverteilte Eingabe.";
  }
  b.info = information(k, b.eingabe.p);
  const Information& i = b.info;
  for (const auto& [n, w] : {std::pair<const char*, double>{"H(X|Y)", i.hxGy},
                             {"I(X;Y)", i.i},
                             {"H(Y|X)", i.hyGx},
                             {"H(X)", i.hx},
                             {"H(Y)", i.hy},
                             {"H(X,Y)", i.hxy}}) {
    b.flaechen.push_back({n, w, std::string(n) + " = " + bit(w)});
  }

  b.kapazitaet = c;
  b.kapazitaetText = "C = " + bit(b.kapazitaet.c) +
                     (b.kapazitaet.exakt ? " (zwei Eing\u00E4nge: Intervallhalbierung, "
                                         : " (Blahut\u2013Arimoto, ") +
                     std::to_string(b.kapazitaet.iterationen) +
                     (b.kapazitaet.iterationen == 1 ? " Schritt" : " Schritte") +
                     (b.kapazitaet.konvergiert ? "" : ", nicht auf 1E-09 genau") + ")";
  b.geschlossen = geschlossen(k);
  if (b.geschlossen) {
    const char* formel = k.art == Art::Bsc   ? "1 \u2212 h(p)"
                         : k.art == Art::Bec ? "1 \u2212 \u03B5"
                         : k.art == Art::Z   ? "ld(1 + (1\u2212p)\u00B7p^(p/(1\u2212p)))"
                                             : "ld q \u2212 h(p) \u2212 p\u00B7ld(q\u22121)";
    b.geschlossenText = std::string(formel) + " = " + bit(*b.geschlossen);
  }
  b.verteilungText = "p(x) =";
  for (std::size_t x = 0; x < b.kapazitaet.eingabe.size(); ++x) {
    b.verteilungText += (x == 0 ? " " : ", ") + zahlText(b.kapazitaet.eingabe[x]);
  }

  b.kurve = kapazitaetskurve(k);
  if (!b.kurve.empty()) {
    b.achse = k.art == Art::Bec ? "\u03B5" : "p";
    double hoechstes = 0;
    for (const Kurvenpunkt& pt : b.kurve) hoechstes = std::max(hoechstes, pt.c);
    // Up to the next whole bit: ld q for the symmetric channel, 1 for the others.
    b.yBis = std::max(1.0, std::ceil(hoechstes - 1E-12));
    b.punkt = Kurvenpunkt{k.parameter, b.kapazitaet.c};
  }
  for (double p : b.kapazitaet.eingabe) b.uebernehmenAn = b.uebernehmenAn || p > 0;
  return b;
}

std::string kapazitaetsZeilen(const Kanalbild& b) {
  std::vector<vontext::Posten> posten;
  for (std::size_t x = 0; x < b.kapazitaet.eingabe.size(); ++x) {
    posten.push_back({b.eingabe.namen[x], b.kapazitaet.eingabe[x]});
  }
  return vontext::eingabezeilen(posten);
}

}  // namespace el::kanal
