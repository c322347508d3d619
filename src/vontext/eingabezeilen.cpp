#include "vontext/eingabezeilen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "text/eingabezeile.h"
#include "text/konvertierung.h"

namespace el::vontext {
namespace {

constexpr float kKleinste = std::numeric_limits<float>::min();  // least normal single

// The running sum of the acceptance after adding v to s n times.
float aufsummiert(float s, float v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const float summe = s + v;
    s = summe;
  }
  return s;
}

// The single-precision value nearest to x, and never below the least normal number.
float naechster(double x) {
  const auto v = static_cast<float>(x);
  return v < kKleinste ? kKleinste : v;
}

struct Zeile {
  std::size_t index;  // into posten
  double anteil;      // share of the total
  float schluessel;   // the share in single precision: lines are grouped by it
};

}  // namespace

std::string wertText(float v) {
  char puffer[64];
  const auto liest = [v](std::string_view t) {
    const double d = val(t);
    return static_cast<float>(d) == v;
  };
  auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
  std::string_view t(puffer, static_cast<std::size_t>(r.ptr - puffer));
  if (liest(t)) return std::string(t);
  // Val reads into double first: a shortest decimal very close to the midpoint between two
  // single-precision numbers might round the other way. More digits leave no doubt.
  for (int stellen = 9; stellen <= 17; ++stellen) {
    r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::general, stellen);
    t = std::string_view(puffer, static_cast<std::size_t>(r.ptr - puffer));
    if (liest(t)) break;
  }
  return std::string(t);
}

std::string zeilenfest(const std::string& symbol) {
  std::string s;
  s.reserve(symbol.size());
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    const char c = symbol[i];
    if (c == '\t') {
      s += "\u2409";
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < symbol.size() && symbol[i + 1] == '\n') ++i;
      s += "\u21B5";
    } else {
      s += c;
    }
  }
  return s;
}

std::vector<Eingabewert> eingabewerte(const std::vector<double>& gewichte) {
  if (gewichte.size() > 256) throw std::invalid_argument("more than 256 symbols");
  double gesamt = 0;
  for (const double g : gewichte) {
    if (!(g >= 0) || !std::isfinite(g)) {
      throw std::invalid_argument("weight negative or not finite");
    }
    gesamt += g;
  }

  std::vector<Eingabewert> werte;
  werte.reserve(gewichte.size());
  // Weight 0: written, never listed.
  std::vector<Zeile> zeilen;
  for (std::size_t i = 0; i < gewichte.size(); ++i) {
    if (gewichte[i] == 0) {
      werte.push_back({i, 0.0f});
    } else {
      const double a = gewichte[i] / gesamt;
      zeilen.push_back({i, a, naechster(a)});
    }
  }
  if (zeilen.empty()) return werte;

  // From the least to the most probable; equal single-precision shares in the given order.
  std::stable_sort(zeilen.begin(), zeilen.end(),
                   [](const Zeile& a, const Zeile& b) { return a.schluessel < b.schluessel; });

  const std::size_t letzte = zeilen.size() - 1;  // the most probable: takes the rest
  float S = 0;                                   // the acceptance's running sum
  double C = 0;  // the exact partial sum of the shares written so far
  std::size_t i = 0;
  while (i < letzte) {
    // A group: lines of the same single-precision share (the rest line excluded).
    std::size_t ende = i + 1;
    while (ende < letzte && zeilen[ende].schluessel == zeilen[i].schluessel) ++ende;
    const std::size_t g = ende - i;
    double zielGruppe = C;
    for (std::size_t j = i; j < ende; ++j) zielGruppe += zeilen[j].anteil;

    // One value for the whole group. The plain single-precision share when the running
    // sum stays close enough to the exact partial sum with it (it shows best in the
    // reports); else the value next to the ideal one whose running sum comes nearest.
    // Close enough: 2^-22, four units in the last place of a sum just below 1. The bound
    // holds after every group, so the rest line is off by little more than that.
    constexpr double kGrenze = 0x1p-22;
    const auto fehlerMit = [&](float v) {
      return std::fabs(zielGruppe - static_cast<double>(aufsummiert(S, v, g)));
    };
    float bester = zeilen[i].schluessel;
    double besterFehler = fehlerMit(bester);
    if (besterFehler > kGrenze) {
      const float ideal = naechster((zielGruppe - static_cast<double>(S)) / static_cast<double>(g));
      float ab = ideal, auf = ideal;
      for (int schritt = 0; schritt < 4; ++schritt) {
        for (const float v : {ab, auf}) {
          if (!(v >= kKleinste && v < 1.0f)) continue;
          const double fehler = fehlerMit(v);
          if (fehler < besterFehler) {
            bester = v;
            besterFehler = fehler;
          }
        }
        ab = std::nextafter(ab, 0.0f);
        auf = std::nextafter(auf, 1.0f);
      }
    }

    if (besterFehler <= kGrenze) {
      for (std::size_t j = i; j < ende; ++j) werte.push_back({zeilen[j].index, bester});
      S = aufsummiert(S, bester, g);
      C = zielGruppe;
    } else {
      // Each line on its own: the value that brings the running sum nearest to the exact
      // partial sum.
      for (std::size_t j = i; j < ende; ++j) {
        C += zeilen[j].anteil;
        float v = naechster(C - static_cast<double>(S));
        if (v >= 1.0f) v = std::nextafter(1.0f, 0.0f);
        werte.push_back({zeilen[j].index, v});
        S = aufsummiert(S, v, 1);
      }
    }
    i = ende;
  }
  // The most probable symbol takes the rest of the sum.
  werte.push_back({zeilen[letzte].index, 1.0f, true});
  return werte;
}

std::string eingabezeilen(const std::vector<Posten>& posten) {
  std::vector<double> gewichte;
  gewichte.reserve(posten.size());
  for (const Posten& p : posten) gewichte.push_back(p.gewicht);
  std::string text;
  for (const Eingabewert& w : eingabewerte(gewichte)) {
    const std::string wert = w.rest ? "1" : w.wert == 0 ? "0" : wertText(w.wert);
    eingabezeileAnhaengen(text, zeilenfest(posten[w.index].symbol), wert);
  }
  return text;
}

}  // namespace el::vontext
