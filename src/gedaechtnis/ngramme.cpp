#include "gedaechtnis/ngramme.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace el::gedaechtnis {
namespace {

// c * ld c for the small counts that most N-grams have, computed once.
constexpr std::size_t kKlein = 4096;
const std::array<double, kKlein>& kleineCLdC() {
  static const std::array<double, kKlein> t = [] {
    std::array<double, kKlein> r{};
    for (std::size_t i = 1; i < r.size(); ++i) {
      r[i] = static_cast<double>(i) * std::log2(static_cast<double>(i));
    }
    return r;
  }();
  return t;
}

double cLdC(std::uint64_t c) {
  if (c < kKlein) return kleineCLdC()[c];
  const auto d = static_cast<double>(c);
  return d * std::log2(d);
}

// The sum of c ld c over the runs of one N: small counts are tallied and multiplied
// once, so the sum does not depend on the order of the runs and loses little to rounding.
struct Summe {
  std::array<std::uint64_t, kKlein> klein{};
  double gross = 0;
  void add(std::uint64_t c) {
    if (c < kKlein) {
      ++klein[c];
    } else {
      gross += cLdC(c);
    }
  }
  double wert() const {
    double s = 0;
    for (std::size_t c = 1; c < kKlein; ++c) {
      if (klein[c] > 0) s += static_cast<double>(klein[c]) * kleineCLdC()[c];
    }
    return s + gross;
  }
};

}  // namespace

Ngrammzaehler::Ngrammzaehler(int hoechstesN)
    : hoechstesN_(std::clamp(hoechstesN, 1, kHoechstesN)) {}

void Ngrammzaehler::vorsehen(std::size_t n) {
  folge_.reserve(std::min<std::size_t>(n, kHoechsteLaenge) + 1);
}

void Ngrammzaehler::einlesen(std::span<const std::uint32_t> symbole) {
  if (abgeschlossen_) throw std::logic_error("symbols after the end of the sequence");
  const std::uint64_t frei = kHoechsteLaenge - laenge_;
  if (symbole.size() > frei) symbole = symbole.first(static_cast<std::size_t>(frei));
  for (std::uint32_t s : symbole) {
    if (s >= einzeln_.size()) einzeln_.resize(std::size_t{s} + 1);
    ++einzeln_[s];
    folge_.push_back(s + 1);
  }
  laenge_ += symbole.size();
}

void Ngrammzaehler::abschliessen() {
  if (abgeschlossen_) return;
  folge_.push_back(0);
  const auto alphabet = static_cast<std::uint32_t>(einzeln_.size() + 1);
  const std::size_t n = static_cast<std::size_t>(laenge_);
  gemeinsam_.assign(n, 0);
  if (alphabet <= kByteAlphabet) {
    // The symbols as bytes, with eight bytes to spare for word-wide comparisons: sorted
    // and compared in a quarter of the room of the ids.
    std::vector<std::uint8_t> bytes(n + 8, 0);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(folge_[i] - 1);
    suffixe_ = suffixarrayBytes(std::span(bytes).first(n));
    gemeinsamAusBytes(bytes);
  } else {
    suffixe_ = suffixarray(folge_, alphabet);
    gemeinsamAusFolge();
  }
  abgeschlossen_ = true;
  zaehlen();
}

// The common length of neighbouring suffixes from eight bytes at once: the first byte
// that differs is the lowest set byte of their XOR (little-endian), and no common
// beginning runs past the end of the shorter suffix.
void Ngrammzaehler::gemeinsamAusBytes(const std::vector<std::uint8_t>& bytes) {
  const std::size_t n = static_cast<std::size_t>(laenge_);
  const auto hoechstes = static_cast<std::size_t>(hoechstesN_);
  constexpr std::size_t kVoraus = 16;
  for (std::size_t k = 1; k < n; ++k) {
    if (k + kVoraus < n)
      __builtin_prefetch(&bytes[static_cast<std::size_t>(suffixe_[k + 1 + kVoraus])]);
    const auto a = static_cast<std::size_t>(suffixe_[k]);
    const auto b = static_cast<std::size_t>(suffixe_[k + 1]);
    std::size_t l = 8;
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t x = 0, y = 0;
      std::memcpy(&x, &bytes[a], 8);
      std::memcpy(&y, &bytes[b], 8);
      if (x != y) l = static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
    } else {
      l = 0;
      while (l < 8 && bytes[a + l] == bytes[b + l]) ++l;
    }
    gemeinsam_[k] = static_cast<std::uint8_t>(std::min({l, hoechstes, n - std::max(a, b)}));
  }
}

void Ngrammzaehler::gemeinsamAusFolge() {
  const std::size_t n = static_cast<std::size_t>(laenge_);
  const auto hoechstes = static_cast<std::uint8_t>(hoechstesN_);
  constexpr std::size_t kVoraus = 16;
  for (std::size_t k = 1; k < n; ++k) {
    if (k + kVoraus < n) {
      __builtin_prefetch(&folge_[static_cast<std::size_t>(suffixe_[k + 1 + kVoraus])]);
    }
    // The sentinel ends every comparison, as it occurs once only.
    const std::uint32_t* a = &folge_[static_cast<std::size_t>(suffixe_[k])];
    const std::uint32_t* b = &folge_[static_cast<std::size_t>(suffixe_[k + 1])];
    std::uint8_t l = 0;
    while (l < hoechstes && a[l] == b[l]) ++l;
    gemeinsam_[k] = l;
  }
}

// Per N the runs of suffixes that share at least N symbols (gemeinsam_, capped): each run
// is one distinct N-gram, its length the count. Suffixes shorter than N are no N-gram;
// they end every run they touch, as they share fewer than N symbols with any neighbour.
void Ngrammzaehler::zaehlen() {
  const std::size_t n = static_cast<std::size_t>(laenge_);
  std::array<std::uint64_t, kHoechstesN + 1> lauf{};
  std::vector<Summe> summen(static_cast<std::size_t>(hoechstesN_) + 1);
  const auto schliessen = [&](int m) {
    const auto i = static_cast<std::size_t>(m);
    if (lauf[i] == 0) return;
    ++verschieden_[i];
    summen[i].add(lauf[i]);
  };
  for (std::size_t k = 0; k < n; ++k) {
    const int l = gemeinsam_[k];
    const std::size_t rest = n - static_cast<std::size_t>(suffixe_[k + 1]);
    for (int m = 1; m <= hoechstesN_; ++m) {
      const auto i = static_cast<std::size_t>(m);
      if (l >= m) {
        ++lauf[i];
      } else {
        schliessen(m);
        lauf[i] = rest >= i ? 1 : 0;
      }
    }
  }
  for (int m = 1; m <= hoechstesN_; ++m) {
    schliessen(m);
    summeCLdC_[static_cast<std::size_t>(m)] = summen[static_cast<std::size_t>(m)].wert();
  }
}

std::uint64_t Ngrammzaehler::anzahl(int n) const {
  const auto nn = static_cast<std::uint64_t>(n);
  return laenge_ + 1 > nn ? laenge_ + 1 - nn : 0;
}

std::uint64_t Ngrammzaehler::verschieden(int n) const {
  if (n == 0) return laenge_ > 0 ? 1 : 0;
  if (n < 0 || n > hoechstesN_) return 0;
  return verschieden_[static_cast<std::size_t>(n)];
}

double Ngrammzaehler::summeCLdC(int n) const {
  if (n == 0) return cLdC(anzahl(0));
  if (n < 0 || n > hoechstesN_) return 0;
  return summeCLdC_[static_cast<std::size_t>(n)];
}

}  // namespace el::gedaechtnis
