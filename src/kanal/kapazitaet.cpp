#include "kanal/kapazitaet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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

// The output distribution q and D_x = D(P(·|x) || q) in bits for an input p, and the
// bounds of C they give: ld Σ p(x) 2^D_x <= C <= max D_x (for any p). D_x is +inf where x
// reaches an output that q never does; it then only enters the upper bound.
class Abstaende {
 public:
  explicit Abstaende(const Kanal& k)
      : k_(k), m_(k.p.size()), n_(static_cast<std::size_t>(k.ausgaenge())), q(n_), d(m_) {
    // Σ_y P(y|x) ld P(y|x) once: a step then takes one logarithm per output, not per entry.
    zeile_.assign(m_, 0.0);
    for (std::size_t x = 0; x < m_; ++x)
      for (std::size_t y = 0; y < n_; ++y)
        if (k.p[x][y] > 0) zeile_[x] += k.p[x][y] * std::log2(k.p[x][y]);
    ldq_.resize(n_);
  }

  // Fills q and d for p and returns the lower bound; `oben` gets the upper one.
  double rechnen(const std::vector<double>& p, double& oben) {
    std::fill(q.begin(), q.end(), 0.0);
    for (std::size_t x = 0; x < m_; ++x)
      if (p[x] > 0)
        for (std::size_t y = 0; y < n_; ++y) q[y] += p[x] * k_.p[x][y];
    for (std::size_t y = 0; y < n_; ++y) ldq_[y] = std::log2(q[y]);
    for (std::size_t x = 0; x < m_; ++x) {
      double s = zeile_[x];
      for (std::size_t y = 0; y < n_; ++y)
        if (k_.p[x][y] > 0) s -= k_.p[x][y] * ldq_[y];
      d[x] = s;
    }
    double summe = 0;
    for (std::size_t x = 0; x < m_; ++x)
      if (p[x] > 0) summe += p[x] * std::exp2(d[x]);
    oben = *std::max_element(d.begin(), d.end());
    return std::log2(summe);
  }

 private:
  const Kanal& k_;
  std::size_t m_, n_;
  std::vector<double> zeile_, ldq_;

 public:
  std::vector<double> q, d;
};

// Solves a x = b in place by elimination with partial pivoting. Returns the column whose
// pivot vanished (the system is singular there), or -1.
int loesen(std::vector<std::vector<double>>& a, std::vector<double>& b) {
  const std::size_t n = b.size();
  double groesste = 0;
  for (const auto& z : a)
    for (double v : z) groesste = std::max(groesste, std::abs(v));
  for (std::size_t s = 0; s < n; ++s) {
    std::size_t best = s;
    for (std::size_t i = s + 1; i < n; ++i)
      if (std::abs(a[i][s]) > std::abs(a[best][s])) best = i;
    if (!(std::abs(a[best][s]) > 1E-13 * groesste)) return static_cast<int>(s);
    std::swap(a[s], a[best]);
    std::swap(b[s], b[best]);
    for (std::size_t i = s + 1; i < n; ++i) {
      const double f = a[i][s] / a[s][s];
      if (f == 0) continue;
      for (std::size_t j = s; j < n; ++j) a[i][j] -= f * a[s][j];
      b[i] -= f * b[s];
    }
  }
  for (std::size_t s = n; s-- > 0;) {
    double v = b[s];
    for (std::size_t j = s + 1; j < n; ++j) v -= a[s][j] * b[j];
    b[s] = v / a[s][s];
  }
  return -1;
}

// Newton's method on the optimality conditions of C, from the input p: on the inputs in
// use (the support S), D_x(q) = C for every x in S and Σ p(x) = 1, which are |S| + 1
// equations in p(S) and C. A step that would make an input negative goes as far as the
// first input reaching 0 and drops it from S; an input outside S whose D_x exceeds C is
// taken back in. Near the optimum it converges quadratically, where the iteration creeps
// (inputs of almost equal worth, an input about to become useless). Returns the input
// reached; whether it is good enough is for the bounds to say.
std::vector<double> newton(const Kanal& k, std::vector<double> p, Abstaende& abst) {
  const std::size_t m = k.p.size();
  const std::size_t n = static_cast<std::size_t>(k.ausgaenge());
  constexpr int kNewtonSchritte = 40;
  const double ln2 = std::log(2.0);
  std::vector<bool> in(m);
  for (std::size_t x = 0; x < m; ++x) in[x] = p[x] > 0;
  // Equal rows make the equations singular: one of them carries them all.
  for (std::size_t x = 0; x < m; ++x)
    for (std::size_t v = 0; v < x && in[x]; ++v)
      if (in[v] && k.p[v] == k.p[x]) {
        p[v] += p[x];
        p[x] = 0;
        in[x] = false;
      }
  std::vector<std::size_t> s;
  double oben = 0;
  abst.rechnen(p, oben);
  double c = 0;
  for (std::size_t x = 0; x < m; ++x)
    if (p[x] > 0) c += p[x] * abst.d[x];
  int wiederAufgenommen = 0;
  for (int schritt = 0; schritt < kNewtonSchritte; ++schritt) {
    s.clear();
    for (std::size_t x = 0; x < m; ++x)
      if (in[x]) s.push_back(x);
    const std::size_t g = s.size();
    // J (p(S), C) = -F with F_x = D_x - C and F_last = Σ p - 1.
    std::vector<std::vector<double>> j(g + 1, std::vector<double>(g + 1, 0.0));
    std::vector<double> b(g + 1, 0.0);
    for (std::size_t a = 0; a < g; ++a) {
      const auto& ra = k.p[s[a]];
      for (std::size_t e = 0; e <= a; ++e) {
        const auto& re = k.p[s[e]];
        double v = 0;
        for (std::size_t y = 0; y < n; ++y)
          if (ra[y] > 0 && re[y] > 0) v += ra[y] * re[y] / abst.q[y];
        j[a][e] = j[e][a] = -v / ln2;
      }
      j[a][g] = -1;
      j[g][a] = 1;
      b[a] = -(abst.d[s[a]] - c);
      b[g] -= p[s[a]];
    }
    b[g] += 1;
    const int singulaer = loesen(j, b);
    if (singulaer >= 0) {
      if (static_cast<std::size_t>(singulaer) >= g || g == 1) return p;
      // Inputs whose rows are linearly dependent: the last of them is left out.
      const std::size_t x = s[static_cast<std::size_t>(singulaer)];
      p[x] = 0;
      in[x] = false;
      double summe = 0;
      for (double v : p) summe += v;
      for (double& v : p) v /= summe;
      abst.rechnen(p, oben);
      continue;
    }
    // As far as the step keeps every input of S at or above 0.
    double weite = 1;
    std::size_t grenze = m;
    for (std::size_t a = 0; a < g; ++a) {
      if (b[a] < 0 && p[s[a]] + b[a] <= 0) {
        const double w = p[s[a]] / -b[a];
        if (w < weite) {
          weite = w;
          grenze = s[a];
        }
      }
    }
    double groesste = 0;
    for (std::size_t a = 0; a < g; ++a) {
      p[s[a]] += weite * b[a];
      groesste = std::max(groesste, std::abs(b[a]));
    }
    c += weite * b[g];
    if (grenze < m) {
      p[grenze] = 0;
      in[grenze] = false;
    }
    double summe = 0;
    for (double& v : p) {
      v = std::max(v, 0.0);
      summe += v;
    }
    for (std::size_t x = 0; x < m; ++x) {
      p[x] /= summe;
      in[x] = in[x] && p[x] > 0;  // rounded to 0: out, as its outputs may now have q = 0
    }
    abst.rechnen(p, oben);
    if (grenze < m || groesste > 1E-14) continue;
    // Converged on S: an input left out that is worth more than C comes back.
    std::size_t bester = m;
    for (std::size_t x = 0; x < m; ++x)
      if (!in[x] && abst.d[x] > c + kGenauigkeit / 4 && (bester == m || abst.d[x] > abst.d[bester]))
        bester = x;
    if (bester == m || ++wiederAufgenommen > static_cast<int>(m)) return p;
    in[bester] = true;
    p[bester] = 1E-3;
    summe = 0;
    for (double v : p) summe += v;
    for (double& v : p) v /= summe;
    abst.rechnen(p, oben);
  }
  return p;
}

}  // namespace

int hoechsteSchritte(int m, int k) {
  const long long eintraege = std::max(1LL, static_cast<long long>(m) * k);
  return static_cast<int>(std::min<long long>(kHoechsteSchritte, kHoechsteArbeit / eintraege));
}

// Blahut–Arimoto steps, and at steps 1, 2, 3, 4, 6, 8, 12, 16, ... (so that its work adds a
// logarithmic share only) Newton's method from the step's input. Either stops when its
// bounds lie within kGenauigkeit; Newton's result is never fed back into the iteration, so
// a wrong guess of the inputs in use costs time only, never the iteration's convergence.
Kapazitaet blahutArimoto(const Kanal& k) {
  const std::size_t m = k.p.size();
  const int schritte = hoechsteSchritte(static_cast<int>(m), k.ausgaenge());
  Kapazitaet r;
  r.eingabe.assign(m, 1.0 / static_cast<double>(m));
  Abstaende abst(k), versuch(k);
  int naechsterVersuch = 1;
  for (r.iterationen = 1; r.iterationen <= schritte; ++r.iterationen) {
    double oben = 0;
    const double unten = abst.rechnen(r.eingabe, oben);
    r.c = std::max(unten, 0.0);
    if (oben - unten <= kGenauigkeit) {
      ohneNutzlose(r.eingabe);
      return r;
    }
    if (r.iterationen == naechsterVersuch && m > 1) {
      naechsterVersuch += std::max(1, naechsterVersuch / 2);
      std::vector<double> p = newton(k, r.eingabe, versuch);
      double obenN = 0;
      const double untenN = versuch.rechnen(p, obenN);
      if (obenN - untenN <= kGenauigkeit) {
        r.c = std::max(untenN, 0.0);
        r.eingabe = std::move(p);
        ohneNutzlose(r.eingabe);
        return r;
      }
    }
    // The next input: p(x) · 2^D_x, normalised.
    const double summe = std::exp2(unten);
    for (std::size_t x = 0; x < m; ++x) r.eingabe[x] *= std::exp2(abst.d[x]) / summe;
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
