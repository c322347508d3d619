#include "measures/bericht.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "measures/formeln.h"
#include "measures/texttemperatur.h"
#include "text/eingabezeile.h"
#include "text/konvertierung.h"

namespace el {

namespace {

constexpr std::string_view kKopf = "Zeichen|Wahrscheinl.|    p*ld(p)     |";

// A number cell that never reads "inf" or "nan". The one non-finite value that does
// occur is the temperature of a slope of exactly 0: " unendlich". The commands guard
// every other printed value; should one still be infinite it reads " unendlich" or
// "-unendlich", and a NaN reads " 0".
std::string zelle(double x) {
  if (std::isnan(x)) return " 0";
  if (std::isinf(x)) return x > 0 ? " unendlich" : "-unendlich";
  return strForm(x);
}
std::string zelle(float x) {
  if (!std::isfinite(x)) return zelle(static_cast<double>(x));
  return strForm(x);
}

std::string_view kopfZusatz(int modus) {
  switch (modus) {
    case 2:
      return "        q     |   q*ld(p)";
    case 3:
      return "  p^alpha";
    case 4:
      return " Abweichung";
    case 5:
      return " Codierung";
    default:
      return " Auffäligkeit";
  }
}

}  // namespace

std::string entropieZelle(const Sitzung& s) {
  return zelle(s.SummeH);
}
std::string codeAufwandZelle(const Sitzung& s) {
  return zelle(s.CodeAufwand);
}
std::string temperaturZelle(const Sitzung& s) {
  // TempExp = 0 (an exactly flat fit) gives an infinite temperature: " unendlich".
  return zelle(s.TempExp != 0 ? -1.0 / s.TempExp : HUGE_VAL);
}
std::string korrelationZelle(const Sitzung& s) {
  return zelle(s.TempKorr);
}

Bericht berichtErstellen(const Sitzung& s) {
  // No listed symbol: the maximum entropy is undefined; the cell reads " 0".
  const double maxEntropie = maximaleEntropie(s.Letzter + 1);
  const int modus = s.Modus == 0 ? 1 : s.Modus;

  Bericht b;
  b.modus = modus;
  b.kopf.reserve(kKopf.size() + 32);
  b.kopf.append(kKopf).append(kopfZusatz(modus));
  if (modus == 2) b.breite = kBreiteBreit;

  const double alpha = s.AlphaFix.toDouble();
  float summeQ = 0;

  std::string& t = b.text;
  t.reserve(static_cast<std::size_t>(s.Letzter + 1) * 64 + 256);
  for (int i = 0; i <= s.Letzter; ++i) {
    const int r = s.Reihe[i];
    const float p = s.Wahrsch[r][0];
    const float term = s.Wahrsch[r][1];
    // A masked value with no digit at the mask's places (the term and salience of a
    // probability 1, a p below 0.00000005, a term never computed) reads " 0".
    // The symbol, p and term (in mode 5 also the word) are written in place after one
    // resize: a string operation for each piece costs more than the digits themselves.
    const std::string& zeichen = s.Zeichen[r][0];
    const std::string_view wort = modus == 5 ? std::string_view(s.Zeichen[r][1]) : "";
    const std::size_t alt = t.size();
    t.resize(alt + zeichen.size() + 3 * kTab.size() + 2 * kMaskFormMax + wort.size());
    char* w = std::copy(zeichen.begin(), zeichen.end(), t.data() + alt);
    w = std::copy(kTab.begin(), kTab.end(), w);
    w = maskFormSchreiben(w, p, 7);
    w = std::copy(kTab.begin(), kTab.end(), w);
    w = maskFormSchreiben(w, term, 8);
    if (modus == 5) {
      w = std::copy(kTab.begin(), kTab.end(), w);
      w = std::copy(wort.begin(), wort.end(), w);
    }
    t.resize(static_cast<std::size_t>(w - t.data()));
    switch (modus) {
      case 2: {
        const float qp = q(p, s.AbweichWert);
        // A listed row with p = 0 (before the first acceptance, or after Verteilung
        // rewrote the table) has no logarithm: its term b counts as 0.
        const float bw = bongardWeissTerm(p, qp);
        t.append(kTab);
        maskFormAnhaengen(t, qp, 8);
        t.append(kTab).append(zelle(bw));
        b.bwSumme = b.bwSumme + bw;
        summeQ = summeQ + qp;
        break;
      }
      case 3: {
        // p = 0: a = 0 (alpha is always positive once the alpha panel has set it).
        const float a = alphaTerm(p, alpha);
        t.append(kTab).append(zelle(a));
        b.pAlphaSumme = b.pAlphaSumme + a;
        break;
      }
      case 4:
        t.append(kTab).append(" ").append(zelle(Abweichung(s, i)));
        break;
      case 5:
        break;  // the word is written above
      default: {
        // The salience: the term relative to the largest possible one, H(1/e).
        t.append(kTab);
        maskFormAnhaengen(t, salienz(term), 8);
        break;
      }
    }
    t.append(kZeilenende);
  }

  t.append("Entropie = ").append(kTab).append(kTab).append(entropieZelle(s)).append(kZeilenende);
  t.append("maximale Entropie = ").append(kTab).append(zelle(maxEntropie)).append(kZeilenende);
  switch (modus) {
    case 2:
      t.append("Bongard-Weiß-Entropie = ").append(zelle(b.bwSumme)).append(kZeilenende);
      t.append("Summe p(subj.) =").append(kTab).append(zelle(summeQ)).append(kZeilenende);
      break;
    case 3: {
      // A sum of 0 (no listed row of positive p) has no logarithm: the cell reads " 0".
      const float entropie = alphaEntropieVon(b.pAlphaSumme, s.AlphaKehr);
      t.append("Alpha-Entropie = ").append(kTab).append(zelle(entropie)).append(kZeilenende);
      break;
    }
    case 4:
      t.append("Texttemperatur =").append(kTab).append(temperaturZelle(s)).append(kZeilenende);
      t.append("Korrelation =").append(kTab).append(korrelationZelle(s)).append(kZeilenende);
      break;
    case 5:
      t.append("Code-Aufwand = ").append(kTab).append(codeAufwandZelle(s)).append(kZeilenende);
      break;
    default:
      break;
  }
  t.append("Symbolanzahl = ").append(kTab).append(strForm(s.Letzter + 1));
  return b;
}

void Ausgabe_Click(Sitzung& s, View& v) {
  const Bericht b = berichtErstellen(s);
  s.Modus = b.modus;
  if (b.modus == 2) s.SummeBW = b.bwSumme;
  if (b.modus == 3) s.SummePAlpha = b.pAlphaSumme;
  v.setWidth(Ctl::Anzeige, b.breite);
  v.setWidth(Ctl::Label5, b.breite);
  v.setCaption(Ctl::Label5, b.kopf);
  for (Ctl c : {Ctl::Anzeige, Ctl::Label5, Ctl::Label6}) v.show(c);
  v.setText(Ctl::Anzeige, b.text);
}

}  // namespace el
