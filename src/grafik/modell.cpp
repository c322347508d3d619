#include "grafik/modell.h"

#include <algorithm>
#include <cmath>

#include "grafik/kennzahlen.h"
#include "measures/bericht.h"
#include "measures/formeln.h"
#include "text/konvertierung.h"
#include "text/zahltext.h"

namespace el::grafik {
namespace {

// The powers of ten from von to bis.
std::vector<double> dekaden(double von, double bis) {
  std::vector<double> d;
  for (int e = static_cast<int>(std::floor(std::log10(von))); e <= std::log10(bis) + 1e-9; ++e) {
    const double z = std::pow(10.0, e);
    if (z >= von * (1 - 1e-12) && z <= bis * (1 + 1e-12)) d.push_back(z);
  }
  return d;
}

// Ranges that hold at least two labelled decades: the ranks from just below 1 to 10 or
// beyond; p from the decade below the smallest value up to 1 or just beyond the largest.
Anpassung anpassung(const Sitzung& s, const Verteilungsbild& v) {
  Anpassung a;
  a.a = s.TempKonst;
  a.b = s.TempExp;
  const std::string temperatur = temperaturZelle(s);
  a.temperaturText = berichtText(temperatur);
  // An exactly flat fit has no finite temperature: the report prints " unendlich".
  if (s.TempExp != 0) a.temperatur = val(temperatur);
  const std::string korrelation = korrelationZelle(s);
  a.r2 = val(korrelation);
  a.r2Text = berichtText(korrelation);
  a.aText = zahlText(a.a);
  a.bText = zahlText(a.b);

  const int n = static_cast<int>(v.balken.size());
  double pMin = HUGE_VAL, pMax = 0;
  for (int i = 0; i < n; ++i) {
    const double p = v.balken[static_cast<std::size_t>(i)].p;
    // p = 0 has no logarithm; the fit leaves it out too, the others keep rank i + 1.
    if (!(p > 0)) continue;
    a.punkte.push_back({static_cast<double>(i + 1), p});
    pMin = std::min(pMin, p);
    pMax = std::max(pMax, p);
  }
  const double kMax = std::max(n, 2);
  constexpr int kStuetzstellen = 100;
  for (int j = 0; j <= kStuetzstellen; ++j) {
    const double k = std::pow(kMax, static_cast<double>(j) / kStuetzstellen);
    const double p = a.a * std::pow(k, a.b);
    // A line beyond the range of double (a steep fit far out) is cut off.
    if (!(p > 0) || !std::isfinite(p)) continue;
    a.linie.push_back({k, p});
  }
  // No positive p at all: the decades of a probability, the chart stays empty.
  if (pMax == 0) {
    pMin = 0.01;
    pMax = 1;
  }
  a.x.von = 0.8;
  a.x.bis = std::max(10.0, kMax * 1.25);
  a.y.von = std::pow(10.0, std::floor(std::log10(pMin / 1.5)));
  a.y.bis = std::max(1.0, pMax * 1.2);
  a.x.dekaden = dekaden(a.x.von, a.x.bis);
  a.y.dekaden = dekaden(a.y.von, a.y.bis);
  return a;
}

Codekennzahlen kennzahlen(const Sitzung& s, const std::vector<Codezeile>& zeilen, int zweige) {
  const Kennzahlen w = berechneKennzahlen(zeilen, zweige);
  Codekennzahlen k;
  // The entropy and the mean length as the report prints them, read back from its text.
  const std::string entropie = entropieZelle(s);
  k.entropie = val(entropie);
  k.entropieText = berichtText(entropie);
  const std::string laenge = codeAufwandZelle(s);
  k.laenge = val(laenge);
  k.laengeText = berichtText(laenge);
  k.laengeZiffern = w.laengeZiffern;
  k.laengeZiffernText = zahlText(w.laengeZiffern);
  k.redundanz = k.laenge - k.entropie;
  k.redundanzText = zahlText(k.redundanz);
  // Mean length 0 (one symbol with the empty word): no efficiency to speak of.
  if (k.laenge != 0) k.effizienz = k.entropie / k.laenge;
  k.effizienzText = k.effizienz ? zahlText(*k.effizienz) : "–";
  k.kraft = w.kraftSumme;
  k.kraftText = zahlText(w.kraftSumme);
  k.praefixfrei = w.praefixfrei;
  k.vollstaendig = w.vollstaendig;
  return k;
}

}  // namespace

GrafikModell grafikModell(const Sitzung& s, const std::optional<Schrittprotokoll>& code) {
  GrafikModell m;
  Verteilungsbild& v = m.verteilung;
  // Letzter == -1: nothing listed, no bars.
  for (int r : gelistet(s)) {
    const auto ri = static_cast<std::size_t>(r);
    const float p = s.Wahrsch[ri][0];
    // p = 0 (or a stale negative value) has no term: the limit of -p ld p is 0. For p = 1
    // the product is -0, which the page and the driver show as 0.
    const float term = p > 0 ? H(static_cast<double>(p)) + 0.0f : 0.0f;
    v.balken.push_back({r, s.Zeichen[ri][0], p, term});
  }
  v.maxTerm = H(std::exp(-1.0));
  v.maxTermText = zahlText(static_cast<double>(v.maxTerm), 7);
  if (s.Modus == 4) v.anpassung = anpassung(s, v);

  if (std::optional<AktuellerCode> c = aktuellerCode(s, code)) {
    Codebild b;
    b.art = c->art;
    b.zweige = c->zweige;
    b.zeilen = std::move(c->zeilen);
    b.protokollZeilen = code->zeilen;
    b.schritte = code->schritte;
    b.kennzahlen = kennzahlen(s, b.zeilen, b.zweige);
    b.quer = baueCodebaum(b.zeilen, b.zweige).breite >= kQuerAbBlaettern;
    m.code = std::move(b);
  }
  return m;
}

}  // namespace el::grafik
