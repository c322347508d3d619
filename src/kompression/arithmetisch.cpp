#include "kompression/arithmetisch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kompression/ganzzahl.h"

namespace el::kompression {
namespace {

// The list's probabilities as whole numbers over 2^k, their running sums, and which
// positions can be coded (p > 0), in list order.
struct Modell {
  std::size_t k = 0;
  std::vector<Ganzzahl> p, c;
  std::vector<double> wert;  // p / 2^k
  std::vector<int> positiv;
};

Modell modell(const std::vector<float>& roh) {
  Modell m;
  const std::size_t n = roh.size();
  std::vector<std::uint32_t> mantisse(n, 0);
  std::vector<int> stelle(n, 0);  // p = mantisse * 2^-stelle
  for (std::size_t i = 0; i < n; ++i) {
    const float p = roh[i];
    if (!(p > 0) || !std::isfinite(p)) continue;
    int e = 0;
    const float f = std::frexp(p, &e);
    mantisse[i] = static_cast<std::uint32_t>(std::ldexp(f, 24));
    stelle[i] = 24 - e;
    m.k = std::max(m.k, static_cast<std::size_t>(std::max(stelle[i], 0)));
    m.positiv.push_back(static_cast<int>(i));
  }
  m.p.resize(n);
  Ganzzahl summe;
  std::size_t groesste = n;
  for (int i : m.positiv) {
    const auto u = static_cast<std::size_t>(i);
    // A value of 1 or more (a broken list) keeps whole units: stelle may be below 0.
    m.p[u] = stelle[u] >= 0 ? Ganzzahl(mantisse[u]) << (m.k - static_cast<std::size_t>(stelle[u]))
                            : Ganzzahl(mantisse[u]) << (m.k + static_cast<std::size_t>(-stelle[u]));
    summe += m.p[u];
    if (groesste == n || m.p[u] > m.p[groesste]) groesste = u;
  }
  const Ganzzahl eins = Ganzzahl(1) << m.k;
  if (summe > eins) {
    const Ganzzahl zuviel = summe - eins;
    if (m.p[groesste] > zuviel) {
      m.p[groesste] -= zuviel;
    } else {
      // Only a list far from summing to 1: every value scaled into [0, 1) by halving.
      std::size_t halbieren = 0;
      while ((eins << halbieren) < summe) ++halbieren;
      m.k += halbieren;
    }
  }
  m.c.resize(n);
  Ganzzahl lauf;
  m.wert.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    m.c[i] = lauf;
    lauf += m.p[i];
    m.wert[i] = m.p[i].alsDouble(static_cast<int>(m.k));
  }
  return m;
}

// The digits after "0." of x / 2^s, all s of them.
std::string ziffernVon(const Ganzzahl& x, std::size_t s) {
  std::string z(s, '0');
  for (std::size_t j = 0; j < s; ++j) {
    if (x.bit(s - 1 - j)) z[j] = '1';
  }
  return z;
}

std::string ohneNullenAmEnde(std::string z) {
  while (!z.empty() && z.back() == '0') z.pop_back();
  return z;
}

// The shortest binary fraction x with a <= x <= b, a and b given by their digits after
// "0." (equally many): the common start, then a 1 where they part, unless a itself ends
// there.
std::string kuerzesteZwischen(const std::string& a, const std::string& b) {
  std::size_t d = 0;
  while (d < a.size() && a[d] == b[d]) ++d;
  if (d == a.size() || a.find('1', d) == std::string::npos) return ohneNullenAmEnde(a);
  return a.substr(0, d) + '1';
}

// Adds 1 at the last digit of a digit string (never past its first digit here).
void uebertragen(std::string& z) {
  std::size_t j = z.size();
  while (j > 0 && z[j - 1] == '1') z[--j] = '0';
  if (j > 0) z[j - 1] = '1';
}

// ---- exact ----

struct Intervall {
  Ganzzahl unten, breite{1};  // [unten, unten + breite) over 2^s
  std::size_t s = 0;

  void schritt(const Modell& m, std::size_t i) {
    unten <<= m.k;
    unten += breite * m.c[i];
    breite = breite * m.p[i];
    s += m.k;
    // Digits below every bound's last 1 carry nothing.
    std::size_t t = std::min(breite.nullenAmEnde(), s);
    if (!unten.null()) t = std::min(t, unten.nullenAmEnde());
    unten >>= t;
    breite >>= t;
    s -= t;
  }
};

std::string bruchText(const Ganzzahl& x, std::size_t s) {
  if (x == (Ganzzahl(1) << s)) return "1";
  const std::string z = ohneNullenAmEnde(ziffernVon(x, s));
  return z.empty() ? "0" : "0." + z;
}

Intervallschritt schrittBild(const Intervall& v, int position) {
  Intervallschritt b;
  b.position = position;
  const Ganzzahl oben = v.unten + v.breite;
  b.unten = v.unten.alsDouble(static_cast<int>(v.s));
  b.oben = oben.alsDouble(static_cast<int>(v.s));
  b.untenZiffern = bruchText(v.unten, v.s);
  b.obenZiffern = bruchText(oben, v.s);
  const std::string a = ziffernVon(v.unten, v.s);
  const std::string z = ziffernVon(oben - Ganzzahl(1), v.s);
  std::size_t d = 0;
  while (d < a.size() && a[d] == z[d]) ++d;
  b.sicher = a.substr(0, d);
  return b;
}

std::string kuerzesteIn(const Intervall& v) {
  return kuerzesteZwischen(ziffernVon(v.unten, v.s),
                           ziffernVon(v.unten + v.breite - Ganzzahl(1), v.s));
}

// ---- the 120-bit window ----

// The interval's offset and width are kept to 120 binary places below the digits written,
// the width above 2^119 after each step; the probabilities are whole numbers over 2^K,
// K <= 63.
constexpr int kFensterBits = 120;
using U128 = unsigned __int128;
constexpr U128 kVoll = U128{1} << kFensterBits, kHalb = U128{1} << (kFensterBits - 1);
constexpr std::size_t kNennerHoechstens = 63;

struct Haeufigkeiten {
  std::size_t k = 0;  // the denominator's binary places
  std::vector<std::uint64_t> f, c;
};

std::uint64_t alsU64(const Ganzzahl& x) {
  std::uint64_t v = 0;
  for (std::size_t i = x.bits(); i-- > 0;) v = (v << 1) | (x.bit(i) ? 1u : 0u);
  return v;
}

// The model's values over 2^K: exact when they need at most 63 binary places (every list
// of values of at least 2^-40 does); otherwise rounded up, so that no symbol's part
// shrinks, and the largest gives up what the parts then exceed 1 by (fewer units of 2^-63
// than the list has positions).
Haeufigkeiten haeufigkeiten(const Modell& m) {
  Haeufigkeiten h;
  const std::size_t n = m.p.size();
  h.k = std::min(m.k, kNennerHoechstens);
  const std::size_t weg = m.k - h.k;
  h.f.assign(n, 0);
  h.c.assign(n, 0);
  U128 summe = 0;
  std::size_t groesste = n;
  for (int i : m.positiv) {
    const auto u = static_cast<std::size_t>(i);
    Ganzzahl g = m.p[u];
    const bool rest = weg > 0 && g.nullenAmEnde() < weg;
    g >>= weg;
    h.f[u] = alsU64(g) + (rest ? 1 : 0);
    summe += h.f[u];
    if (groesste == n || h.f[u] > h.f[groesste]) groesste = u;
  }
  const U128 eins = U128{1} << h.k;
  if (summe > eins) {
    h.f[groesste] -= static_cast<std::uint64_t>(std::min<U128>(h.f[groesste] - 1, summe - eins));
  }
  std::uint64_t lauf = 0;
  for (std::size_t i = 0; i < n; ++i) {
    h.c[i] = lauf;
    lauf += h.f[i];
  }
  return h;
}

// floor(r * c / 2^k) for r <= 2^120, c <= 2^k, k <= 63: the product in two halves of r,
// each below 2^128; the upper half's part is a whole multiple of 2^k, so the sum is exact.
U128 anteil(U128 r, std::uint64_t c, std::size_t k) {
  const auto hoch = static_cast<std::uint64_t>(r >> 64), tief = static_cast<std::uint64_t>(r);
  return ((static_cast<U128>(hoch) * c) << (64 - k)) + ((static_cast<U128>(tief) * c) >> k);
}

std::string binaer120(U128 x) {
  std::string z(kFensterBits, '0');
  for (int j = 0; j < kFensterBits; ++j) {
    if ((x >> (kFensterBits - 1 - j)) & 1u) z[static_cast<std::size_t>(j)] = '1';
  }
  return z;
}

// Appends the shortest fraction between the tails a and b to the digits d, which both
// bounds share, and drops the trailing zeros: the result of kuerzesteZwischen(d + a, d + b)
// without copying d.
void kuerzesteAnhaengen(std::string& d, const std::string& a, const std::string& b) {
  d += kuerzesteZwischen(a, b);
  while (!d.empty() && d.back() == '0') d.pop_back();
}

void fensterCodieren(const Modell& m, const std::vector<int>& folge, std::string& ziffern) {
  const Haeufigkeiten h = haeufigkeiten(m);
  U128 unten = 0, r = kVoll;
  for (int i : folge) {
    const auto u = static_cast<std::size_t>(i);
    const U128 a = anteil(r, h.c[u], h.k), b = anteil(r, h.c[u] + h.f[u], h.k);
    unten += a;
    r = b - a;
    if (unten >= kVoll) {
      unten -= kVoll;
      uebertragen(ziffern);
    }
    while (r <= kHalb) {
      ziffern += unten >= kHalb ? '1' : '0';
      unten = (unten & (kHalb - 1)) << 1;
      r <<= 1;
    }
  }
  const U128 oben = unten + (r - 1);
  if (oben < kVoll) {
    // Both bounds start with the digits written: only the window's digits differ.
    kuerzesteAnhaengen(ziffern, binaer120(unten), binaer120(oben));
    return;
  }
  // The upper bound carries into the digits written (rare): the carry stops at their last
  // 0, so both bounds share the digits before it and part there.
  const std::size_t j = ziffern.find_last_of('0');
  const std::size_t teilt = j == std::string::npos ? 0 : j;
  std::string bis = ziffern.substr(teilt);
  uebertragen(bis);
  std::string von = ziffern.substr(teilt);
  ziffern.resize(teilt);
  kuerzesteAnhaengen(ziffern, von + binaer120(unten), bis + binaer120(oben - kVoll));
}

std::vector<int> fensterDecodieren(const Modell& m, std::string_view ziffern, std::size_t n) {
  const Haeufigkeiten h = haeufigkeiten(m);
  std::vector<int> folge;
  if (m.positiv.empty()) return folge;
  folge.reserve(n);
  std::size_t gelesen = 0;
  const auto naechste = [&]() -> U128 {
    const bool eins = gelesen < ziffern.size() && ziffern[gelesen] == '1';
    ++gelesen;
    return eins ? 1 : 0;
  };
  U128 v = 0, r = kVoll;  // v: the fraction's offset in the interval
  for (int j = 0; j < kFensterBits; ++j) v = (v << 1) | naechste();
  for (std::size_t k = 0; k < n; ++k) {
    // The last position whose part starts at or below v.
    std::size_t lo = 0, hi = m.positiv.size();
    while (hi - lo > 1) {
      const std::size_t mitte = (lo + hi) / 2;
      const auto u = static_cast<std::size_t>(m.positiv[mitte]);
      (anteil(r, h.c[u], h.k) <= v ? lo : hi) = mitte;
    }
    const auto u = static_cast<std::size_t>(m.positiv[lo]);
    folge.push_back(m.positiv[lo]);
    const U128 a = anteil(r, h.c[u], h.k), b = anteil(r, h.c[u] + h.f[u], h.k);
    v -= a;
    r = b - a;
    v = std::min(v, r - 1);  // digits that no coding wrote: keep inside
    while (r <= kHalb) {
      v = (v << 1) | naechste();
      r <<= 1;
    }
  }
  return folge;
}

}  // namespace

Arithmetisch arithmetischCodieren(const std::vector<float>& p, const std::vector<int>& folge,
                                  std::size_t schritte) {
  const Modell m = modell(p);
  Arithmetisch a;
  a.symbole = folge.size();
  for (int i : folge) a.information -= std::log2(m.wert[static_cast<std::size_t>(i)]);
  a.genau = folge.size() <= kGenauBis;
  Intervall v;
  const std::size_t bis = a.genau ? folge.size() : std::min(schritte, folge.size());
  for (std::size_t k = 0; k < bis; ++k) {
    v.schritt(m, static_cast<std::size_t>(folge[k]));
    if (k < schritte) a.schritte.push_back(schrittBild(v, folge[k]));
  }
  if (a.genau) {
    a.ziffern = kuerzesteIn(v);
  } else {
    // The digits come close to the information: reserved at once instead of doubling.
    a.ziffern.reserve(static_cast<std::size_t>(std::min(a.information, 256.0 * a.symbole)) + 130);
    fensterCodieren(m, folge, a.ziffern);
  }
  return a;
}

std::vector<int> arithmetischDecodieren(const std::vector<float>& p, std::string_view ziffern,
                                        std::size_t n) {
  const Modell m = modell(p);
  if (n > kGenauBis) return fensterDecodieren(m, ziffern, n);
  std::vector<int> folge;
  if (m.positiv.empty()) return folge;
  Ganzzahl x;
  for (char z : ziffern) {
    x <<= 1;
    if (z == '1') x += Ganzzahl(1);
  }
  const std::size_t l = ziffern.size();
  Intervall v;
  for (std::size_t k = 0; k < n; ++k) {
    // Compared over 2^t, the finer of the next interval's scale and the fraction's.
    const std::size_t s = v.s + m.k, t = std::max(s, l);
    const Ganzzahl xt = x << (t - l);
    const Ganzzahl basis = v.unten << m.k;
    std::size_t lo = 0, hi = m.positiv.size();
    while (hi - lo > 1) {
      const std::size_t mitte = (lo + hi) / 2;
      const auto u = static_cast<std::size_t>(m.positiv[mitte]);
      ((basis + v.breite * m.c[u]) << (t - s) <= xt ? lo : hi) = mitte;
    }
    folge.push_back(m.positiv[lo]);
    v.schritt(m, static_cast<std::size_t>(m.positiv[lo]));
  }
  return folge;
}

}  // namespace el::kompression
