#include "kanal/kapazitaet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kanal/information.h"

namespace el::kanal {
namespace {

// An input that carries less than the others loses a constant factor of its probability at
// every step and never reaches 0 exactly; at the stop it holds about 1E-09. Such inputs are
// given 0 and the others renormalised, which changes C far less than kGenauigkeit.
void ohneNutzlose(std::vector<double>& p) {
  double summe = 0;
  for (double& x : p) {
    if (x < kNutzlos) x = 0;
    summe += x;
  }
  for (double& x : p) x /= summe;
}

}  // namespace

int hoechsteSchritte(int m, int k) {
  const long long eintraege = std::max(1LL, static_cast<long long>(m) * k);
  return static_cast<int>(std::min<long long>(kHoechsteSchritte, kHoechsteArbeit / eintraege));
}

Kapazitaet blahutArimoto(const Kanal& k) {
  const std::size_t m = k.p.size();
  const std::size_t n = static_cast<std::size_t>(k.ausgaenge());
  const int schritte = hoechsteSchritte(static_cast<int>(m), static_cast<int>(n));
  Kapazitaet r;
  r.eingabe.assign(m, 1.0 / static_cast<double>(m));
  std::vector<double> q(n), ldq(n), d(m), zeile(m, 0.0);
  // Σ_y P(y|x) ld P(y|x) once: a step then takes one logarithm per output, not per entry.
  for (std::size_t x = 0; x < m; ++x)
    for (std::size_t y = 0; y < n; ++y)
      if (k.p[x][y] > 0) zeile[x] += k.p[x][y] * std::log2(k.p[x][y]);
  for (r.iterationen = 1; r.iterationen <= schritte; ++r.iterationen) {
    // 1. The output distribution q of the current input.
    std::fill(q.begin(), q.end(), 0.0);
    for (std::size_t x = 0; x < m; ++x)
      for (std::size_t y = 0; y < n; ++y) q[y] += r.eingabe[x] * k.p[x][y];
    for (std::size_t y = 0; y < n; ++y) ldq[y] = std::log2(q[y]);
    // 2. D_x = D(P(·|x) || q) in bits; outputs that x never reaches count 0.
    for (std::size_t x = 0; x < m; ++x) {
      double s = zeile[x];
      for (std::size_t y = 0; y < n; ++y)
        if (k.p[x][y] > 0) s -= k.p[x][y] * ldq[y];
      d[x] = s;
    }
    // 3. The bounds ld Σ p(x) 2^D_x <= C <= max D_x.
    double summe = 0;
    for (std::size_t x = 0; x < m; ++x) summe += r.eingabe[x] * std::exp2(d[x]);
    const double unten = std::log2(summe);
    const double oben = *std::max_element(d.begin(), d.end());
    r.c = std::max(unten, 0.0);
    if (oben - unten <= kGenauigkeit) {
      ohneNutzlose(r.eingabe);
      return r;
    }
    // 4. The next input: p(x) · 2^D_x, normalised.
    for (std::size_t x = 0; x < m; ++x) r.eingabe[x] *= std::exp2(d[x]) / summe;
  }
  r.iterationen = schritte;
  r.konvergiert = false;
  return r;
}

Kapazitaet zweiEingaenge(const Kanal& k) {
  const std::size_t n = static_cast<std::size_t>(k.ausgaenge());
  const std::vector<double>& r0 = k.p[0];
  const std::vector<double>& r1 = k.p[1];
  std::vector<double> q(n);
  // D(r || q) in bits with q the output of p(x2) = a; outputs r never reaches count 0.
  const auto abstaende = [&](double a, double& d0, double& d1) {
    for (std::size_t y = 0; y < n; ++y) q[y] = (1 - a) * r0[y] + a * r1[y];
    d0 = d1 = 0;
    for (std::size_t y = 0; y < n; ++y) {
      if (r0[y] > 0) d0 += r0[y] * std::log2(r0[y] / q[y]);
      if (r1[y] > 0) d1 += r1[y] * std::log2(r1[y] / q[y]);
    }
  };
  // The derivative of I at a, as its sign matters: +inf where q has a zero that r1 reaches.
  const auto ableitung = [&](double a) {
    double d0 = 0, d1 = 0;
    abstaende(a, d0, d1);
    return d1 - d0;
  };
  Kapazitaet r;
  r.exakt = true;
  double a = 0.5;  // where the derivative is 0 everywhere (equal rows, C = 0)
  const double links = ableitung(0), rechts = ableitung(1);
  if (links > 0 && rechts < 0) {
    double lo = 0, hi = 1;
    for (;;) {
      const double mitte = lo + (hi - lo) / 2;
      if (mitte <= lo || mitte >= hi) break;  // no double left between them
      ++r.iterationen;
      const double f = ableitung(mitte);
      if (f > 0) {
        lo = mitte;
      } else if (f < 0) {
        hi = mitte;
      } else {
        lo = hi = mitte;
        break;
      }
    }
    a = lo + (hi - lo) / 2;
  } else if (links <= 0 && rechts < 0) {
    a = 0;
  } else if (links > 0 && rechts >= 0) {
    a = 1;
  }
  double d0 = 0, d1 = 0;
  abstaende(a, d0, d1);
  r.eingabe = {1 - a, a};
  // I(X;Y) = Σ p(x) D(P(·|x) || q); the larger D bounds C from above.
  const double i = (1 - a) * d0 + a * d1;
  r.c = std::max(i, 0.0);
  r.konvergiert = std::max(d0, d1) - i <= kGenauigkeit;
  return r;
}

Kapazitaet kapazitaet(const Kanal& k) {
  return k.eingaenge() == 2 ? zweiEingaenge(k) : blahutArimoto(k);
}

std::optional<double> geschlossen(const Kanal& k) {
  const double p = k.parameter;
  switch (k.art) {
    case Art::Bsc:
      return 1 - h2(p);
    case Art::Bec:
      return 1 - p;
    case Art::Z:
      // p = 1: every input arrives as 0.
      if (p >= 1) return 0.0;
      return std::log2(1 + (1 - p) * std::pow(p, p / (1 - p)));
    case Art::Symmetrisch:
      return std::log2(static_cast<double>(k.q)) - h2(p) -
             p * std::log2(static_cast<double>(k.q - 1));
    case Art::Matrix:
      break;
  }
  return std::nullopt;
}

std::vector<Kurvenpunkt> kapazitaetskurve(const Kanal& k, int punkte) {
  std::vector<Kurvenpunkt> kurve;
  if (k.art == Art::Matrix || punkte < 2) return kurve;
  Kanal punkt = k;
  for (int i = 0; i < punkte; ++i) {
    punkt.parameter = static_cast<double>(i) / (punkte - 1);
    kurve.push_back({punkt.parameter, std::max(0.0, *geschlossen(punkt))});
  }
  return kurve;
}

}  // namespace el::kanal
