#include "measures/bericht.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "measures/berichttext.h"

namespace el {

float H(double x) {
  const double produkt = -x * std::log(x);
  return static_cast<float>(produkt / std::numbers::ln2);
}

float q(const Sitzung& s, float x) {
  const double welle = std::sin(static_cast<double>(x) * 6.2831853);
  return static_cast<float>(static_cast<double>(x) + static_cast<double>(s.AbweichWert) * welle);
}

void Label4_Click(Sitzung& s, View& v) {
  for (Ctl c : {Ctl::Summe_w, Ctl::Wertaendern, Ctl::Label2, Ctl::Label4, Ctl::Uebernehmen})
    v.hide(c);
  for (Ctl c : {Ctl::Codierungsart, Ctl::Ausgabe, Ctl::Spezielle, Ctl::Grafik}) v.show(c);

  // The terms and their sum follow the listed rows (positions 0 to Letzter), not the raw
  // rows 0 to VScroll1: rows of skipped lines, or rows beyond a moved bar, hold stale
  // probabilities that do not belong to the distribution. The sum runs in ascending row
  // order, as a walk over the table would, so the digits agree with it in the normal case.
  std::vector<int> zeilen;
  zeilen.reserve(static_cast<std::size_t>(std::max(0, s.Letzter + 1)));
  for (int i = 0; i <= s.Letzter; ++i) zeilen.push_back(s.Reihe[i]);
  std::sort(zeilen.begin(), zeilen.end());
  zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());

  s.SummeH = 0;
  for (int r : zeilen) {
    const float p = s.Wahrsch[r][0];
    // p = 0 has no term; such a row keeps its old term and stays out of the sum.
    if (!(p > 0)) continue;
    const float term = H(p);
    s.Wahrsch[r][1] = term;
    s.SummeH = s.SummeH + term;
  }
  Ausgabe_Click(s, v);
}

void Ausgabe_Click(Sitzung& s, View& v) {
  const Bericht b = berichtErstellen(s);
  v.setWidth(Ctl::Anzeige, b.breite);
  v.setWidth(Ctl::Label5, b.breite);
  v.setCaption(Ctl::Label5, b.kopf);
  for (Ctl c : {Ctl::Anzeige, Ctl::Label5, Ctl::Label6}) v.show(c);
  v.setText(Ctl::Anzeige, b.text);
}

}  // namespace el
