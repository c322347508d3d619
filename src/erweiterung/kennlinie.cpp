#include "erweiterung/kennlinie.h"

#include <bit>
#include <cmath>

#include "coding/aufbau.h"
#include "erweiterung/erweiterung.h"

namespace el::erweiterung {

Kennlinie kennlinie(const Sitzung& s) {
  Kennlinie kl;
  const int n = s.Letzter + 1;
  if (n < 1) return kl;
  for (int r : gelistet(s)) {
    const auto p = static_cast<double>(s.Wahrsch[r][0]);
    if (p > 0) kl.entropie -= p * std::log2(p);
  }
  for (int k = 1; k <= hoechstesK(n); ++k) {
    const Liste l = erweiterungsListe(s, k);
    Stufe st;
    st.k = k;
    for (std::size_t c = 0; c < kCodes.size(); ++c) {
      const Aufbau a = aufbauen(kCodes[c].art, l);
      st.proSymbol[c] = mittlereLaenge(a, l) / k;
    }
    kl.stufen.push_back(st);
  }
  return kl;
}

const Kennlinie& Kennlinienspeicher::kennlinie(const Sitzung& s) {
  std::vector<std::pair<std::int16_t, std::uint32_t>> schluessel;
  for (const std::int16_t r : gelistet(s)) {
    schluessel.emplace_back(r, std::bit_cast<std::uint32_t>(s.Wahrsch[r][0]));
  }
  if (!gueltig_ || schluessel != schluessel_) {
    kl_ = erweiterung::kennlinie(s);
    schluessel_ = std::move(schluessel);
    gueltig_ = true;
    ++berechnungen_;
  }
  return kl_;
}

}  // namespace el::erweiterung
