#include "kanal/kanal.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

#include "text/konvertierung.h"

namespace el::kanal {
namespace {

// The shortest text that reads back as x.
std::string kurz(double x) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x);
  return fehler == std::errc{} ? std::string(puffer, ende) : std::string("?");
}
std::string kurz(float x) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x);
  return fehler == std::errc{} ? std::string(puffer, ende) : std::string("?");
}

// -0 (typed as "-0" or "-0.0") is written and computed as 0.
double ohneVorzeichen(double x) {
  return x == 0 ? 0.0 : x;
}

bool istZiffer(char c) {
  return c >= '0' && c <= '9';
}

// The lines of the text: CR LF, a lone LF and a lone CR each end a line; empty lines at
// the end are dropped.
std::vector<std::string_view> zeilen(std::string_view t) {
  std::vector<std::string_view> z;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\r' && t[i] != '\n') continue;
    z.push_back(t.substr(anfang, i - anfang));
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  if (anfang < t.size()) z.push_back(t.substr(anfang));
  while (!z.empty() && z.back().find_first_not_of(" \t") == std::string_view::npos) z.pop_back();
  return z;
}

std::vector<std::string_view> eintraege(std::string_view zeile) {
  std::vector<std::string_view> e;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t tab = zeile.find('\t', anfang);
    e.push_back(zeile.substr(anfang, tab == std::string_view::npos ? tab : tab - anfang));
    if (tab == std::string_view::npos) return e;
    anfang = tab + 1;
  }
}

}  // namespace

bool istZahl(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t ziffern = 0;
  while (i < t.size() && istZiffer(t[i])) ++i, ++ziffern;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && istZiffer(t[i])) ++i, ++ziffern;
  }
  if (ziffern == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < t.size() && istZiffer(t[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == t.size();
}

Kanal bsc(double p) {
  p = ohneVorzeichen(p);
  return {Art::Bsc, p, 2, {{1 - p, p}, {p, 1 - p}}};
}

Kanal bec(double e) {
  e = ohneVorzeichen(e);
  return {Art::Bec, e, 2, {{1 - e, 0, e}, {0, 1 - e, e}}};
}

Kanal z(double p) {
  p = ohneVorzeichen(p);
  return {Art::Z, p, 2, {{1, 0}, {p, 1 - p}}};
}

Kanal symmetrisch(int q, double p) {
  p = ohneVorzeichen(p);
  Kanal k{Art::Symmetrisch, p, q, {}};
  const double daneben = p / (q - 1);
  k.p.assign(static_cast<std::size_t>(q),
             std::vector<double>(static_cast<std::size_t>(q), daneben));
  for (int x = 0; x < q; ++x) k.p[static_cast<std::size_t>(x)][static_cast<std::size_t>(x)] = 1 - p;
  return k;
}

std::string name(const Kanal& k) {
  switch (k.art) {
    case Art::Bsc:
      return "BSC(p = " + kurz(k.parameter) + ")";
    case Art::Bec:
      return "BEC(\u03B5 = " + kurz(k.parameter) + ")";
    case Art::Z:
      return "Z-Kanal(p = " + kurz(k.parameter) + ")";
    case Art::Symmetrisch:
      return "symmetrischer Kanal(q = " + std::to_string(k.q) + ", p = " + kurz(k.parameter) + ")";
    case Art::Matrix:
      break;
  }
  return "Matrix " + std::to_string(k.eingaenge()) + " \u00D7 " + std::to_string(k.ausgaenge());
}

Matrixlesung matrixLesen(std::string_view text) {
  Matrixlesung m;
  const std::vector<std::string_view> z = zeilen(text);
  if (z.empty()) {
    m.fehler.push_back("Die Matrix ist leer.");
    return m;
  }
  if (z.size() > static_cast<std::size_t>(kHoechstens)) {
    m.fehler.push_back(std::to_string(z.size()) + " Zeilen: h\u00F6chstens " +
                       std::to_string(kHoechstens) + " Eing\u00E4nge.");
  }
  const std::size_t spalten = eintraege(z.front()).size();
  std::vector<std::vector<double>> p;
  for (std::size_t r = 0; r < z.size(); ++r) {
    const std::string zeile = "Zeile " + std::to_string(r + 1) + ": ";
    const std::vector<std::string_view> e = eintraege(z[r]);
    if (e.size() > static_cast<std::size_t>(kHoechstens)) {
      m.fehler.push_back(zeile + std::to_string(e.size()) + " Spalten, h\u00F6chstens " +
                         std::to_string(kHoechstens) + " Ausg\u00E4nge.");
      continue;
    }
    if (e.size() != spalten) {
      m.fehler.push_back(zeile + std::to_string(e.size()) + " Eintr\u00E4ge, Zeile 1 hat " +
                         std::to_string(spalten) + ".");
      continue;
    }
    std::vector<double> reihe;
    float summe = 0;
    bool gut = true;
    for (std::size_t s = 0; s < e.size() && gut; ++s) {
      const std::string eintrag = "Eintrag " + std::to_string(s + 1);
      if (!istZahl(e[s])) {
        m.fehler.push_back(zeile + eintrag + " \u00BB" + std::string(e[s]) +
                           "\u00AB ist keine Zahl.");
        gut = false;
        break;
      }
      const double d = val(e[s]);
      // A value outside 0 to 1 (an overflow of single precision included) is refused, where
      // the acceptance of a list would replace it.
      if (!(d >= 0 && d <= 1)) {
        m.fehler.push_back(zeile + eintrag + " = " + std::string(e[s]) +
                           " liegt nicht zwischen 0 und 1.");
        gut = false;
        break;
      }
      const float wert = static_cast<float>(ohneVorzeichen(d));
      const float neu = summe + wert;
      summe = neu;
      reihe.push_back(wert);
    }
    if (!gut) continue;
    // The exact check of the acceptance: the single-precision running sum is exactly 1.
    if (summe != 1.0f) {
      std::string meldung = zeile + "Summe = " + strForm(summe) + " Fehler!";
      // The Str form shows 1 for a sum one unit in the last place beside it.
      if (strForm(summe) == " 1") meldung += " (genau " + kurz(summe) + ", nicht 1)";
      m.fehler.push_back(meldung);
      continue;
    }
    p.push_back(std::move(reihe));
  }
  if (!m.fehler.empty()) return m;

  // Each row divided by its exact sum: a distribution in double precision.
  for (std::vector<double>& reihe : p) {
    double summe = 0;
    for (double x : reihe) summe += x;
    for (double& x : reihe) x /= summe;
  }
  m.kanal = Kanal{Art::Matrix, 0, 2, std::move(p)};
  return m;
}

}  // namespace el::kanal
