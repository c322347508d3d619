#include "gedaechtnis/entropien.h"

#include <algorithm>
#include <cmath>

namespace el::gedaechtnis {

std::vector<Entropiezeile> entropien(const Ngrammzaehler& z, int nmax) {
  nmax = std::clamp(nmax, 0, z.hoechstesN());
  const std::uint64_t s = z.verschieden(1);
  const double f0 = s > 0 ? std::log2(static_cast<double>(s)) : 0.0;
  std::vector<Entropiezeile> r;
  double hVorher = 0;
  bool duenn = false;
  for (int n = 0; n <= nmax; ++n) {
    Entropiezeile e;
    e.n = n;
    e.anzahl = z.anzahl(n);
    e.verschieden = n == 0 ? (e.anzahl > 0 ? 1 : 0) : z.verschieden(n);
    if (n > 0 && e.verschieden > 1) {
      // H = ld a - (sum of c ld c) / a; one distinct N-gram (or none) is exactly 0.
      const auto a = static_cast<double>(e.anzahl);
      e.H = std::max(0.0, std::log2(a) - z.summeCLdC(n) / a);
    }
    e.F = n == 0 ? f0 : e.H - hVorher;
    if (n > 0) e.HnN = e.H / n;
    duenn = duenn || e.anzahl == 0 ||
            static_cast<double>(e.verschieden) * kDuennAb > static_cast<double>(e.anzahl);
    e.duenn = duenn;
    if (f0 > 0) e.redundanz = 1 - e.F / f0;
    hVorher = e.H;
    r.push_back(e);
  }
  return r;
}

}  // namespace el::gedaechtnis
