#include "kanal/information.h"

#include <cmath>
#include <cstddef>

namespace el::kanal {

double term(double x) {
  return x > 0 ? -x * std::log2(x) : 0.0;
}

double h2(double p) {
  return term(p) + term(1 - p);
}

Information information(const Kanal& k, const std::vector<double>& px) {
  Information r;
  std::vector<double> py(static_cast<std::size_t>(k.ausgaenge()), 0.0);
  for (std::size_t x = 0; x < k.p.size(); ++x) {
    r.hx += term(px[x]);
    for (std::size_t y = 0; y < py.size(); ++y) {
      const double pxy = px[x] * k.p[x][y];
      py[y] += pxy;
      r.hxy += term(pxy);
    }
  }
  for (double p : py) r.hy += term(p);
  r.hxGy = r.hxy - r.hy;
  r.hyGx = r.hxy - r.hx;
  r.i = r.hx + r.hy - r.hxy;
  // Rounding can leave -1E-16 where the value is 0 (equal rows, a noiseless channel).
  if (r.i < 0) r.i = 0;
  if (r.hxGy < 0) r.hxGy = 0;
  if (r.hyGx < 0) r.hyGx = 0;
  return r;
}

}  // namespace el::kanal
