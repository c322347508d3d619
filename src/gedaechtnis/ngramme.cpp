#include "gedaechtnis/ngramme.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

namespace el::gedaechtnis {
namespace {

// A 64-bit mix (the finaliser of MurmurHash3): prefix ids and symbols are small numbers,
// so every bit of the key has to reach the bits that pick the slot.
std::uint64_t mischen(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  x ^= x >> 33;
  return x;
}

// c * ld c for the small counts that most N-grams have, computed once.
double cLdC(std::uint64_t c) {
  static const std::array<double, 4096> klein = [] {
    std::array<double, 4096> t{};
    for (std::size_t i = 1; i < t.size(); ++i) {
      t[i] = static_cast<double>(i) * std::log2(static_cast<double>(i));
    }
    return t;
  }();
  if (c < klein.size()) return klein[c];
  const auto d = static_cast<double>(c);
  return d * std::log2(d);
}

constexpr std::size_t kBlock = 1 << 14;  // symbols per block of lookups
constexpr std::size_t kVoraus = 32;      // lookups prefetched ahead

}  // namespace

void Ngrammtabelle::Freigabe::operator()(Platz* p) const {
  std::free(p);
}

std::unique_ptr<Ngrammtabelle::Platz[], Ngrammtabelle::Freigabe> Ngrammtabelle::leereTabelle(
    std::size_t n) {
  constexpr std::size_t kGrosseSeite = std::size_t{2} << 20;
  const std::size_t bytes = n * sizeof(Platz);
  const bool gross = bytes >= kGrosseSeite;  // n is a power of two: then a multiple too
  void* p = std::aligned_alloc(gross ? kGrosseSeite : alignof(Platz), bytes);
  if (p == nullptr) throw std::bad_alloc();
  if (gross) ::madvise(p, bytes, MADV_HUGEPAGE);  // advice only: fine if refused
  auto* plaetze = static_cast<Platz*>(p);
  std::fill(plaetze, plaetze + n, Platz{kLeer, 0, 0});
  return std::unique_ptr<Platz[], Freigabe>(plaetze);
}

Ngrammtabelle::Ngrammtabelle()
    : plaetze_(leereTabelle(64)), groesse_(64), maske_(63), verschiebung_(64 - 6) {}

// The top bits of the hash: when the table doubles, slot i becomes 2i or 2i + 1, so the
// keys keep their order and growing writes the new table almost front to back.
std::size_t Ngrammtabelle::stelle(std::uint64_t s) const {
  return static_cast<std::size_t>(mischen(s) >> verschiebung_);
}

void Ngrammtabelle::vorholen(std::uint64_t s) const {
  __builtin_prefetch(&plaetze_[stelle(s)]);
}

std::uint32_t Ngrammtabelle::zaehlen(std::uint64_t s) {
  std::size_t i = stelle(s);
  for (;;) {
    Platz& p = plaetze_[i];
    if (p.schluessel == s) {
      ++p.anzahl;
      return p.id;
    }
    if (p.schluessel == kLeer) {
      p = {s, static_cast<std::uint32_t>(belegt_), 1};
      ++belegt_;
      if (belegt_ * 10 > groesse_ * 7) wachsen();
      return static_cast<std::uint32_t>(belegt_ - 1);
    }
    i = (i + 1) & maske_;
  }
}

std::uint32_t Ngrammtabelle::finden(std::uint64_t s) const {
  for (std::size_t i = stelle(s);; i = (i + 1) & maske_) {
    const Platz& p = plaetze_[i];
    if (p.schluessel == s) return p.id;
    if (p.schluessel == kLeer) return kKeine;
  }
}

void Ngrammtabelle::platzFuer(std::size_t n) {
  while ((belegt_ + n) * 10 > groesse_ * 7) wachsen();
}

void Ngrammtabelle::wachsen() {
  const std::size_t altGroesse = groesse_;
  std::unique_ptr<Platz[], Freigabe> alt = std::exchange(plaetze_, leereTabelle(groesse_ * 2));
  groesse_ *= 2;
  maske_ = groesse_ - 1;
  --verschiebung_;
  // The old slots in order: their new places ascend (but for a run that wrapped
  // around the end), so the writes stream through the new table.
  for (std::size_t j = 0; j < altGroesse; ++j) {
    const Platz& p = alt[j];
    if (p.schluessel == kLeer) continue;
    std::size_t i = stelle(p.schluessel);
    while (plaetze_[i].schluessel != kLeer) i = (i + 1) & maske_;
    plaetze_[i] = p;
  }
}

std::vector<Ngramm> Ngrammtabelle::alle() const {
  std::vector<Ngramm> r;
  r.reserve(belegt_);
  for (std::size_t j = 0; j < groesse_; ++j) {
    const Platz& p = plaetze_[j];
    if (p.schluessel == kLeer) continue;
    r.push_back({static_cast<std::uint32_t>(p.schluessel >> 32),
                 static_cast<std::uint32_t>(p.schluessel & 0xFFFFFFFF), p.id, p.anzahl});
  }
  return r;
}

double Ngrammtabelle::summeCLdC() const {
  double s = 0;
  for (std::size_t j = 0; j < groesse_; ++j) {
    if (plaetze_[j].schluessel != kLeer) s += cLdC(plaetze_[j].anzahl);
  }
  return s;
}

Ngrammzaehler::Ngrammzaehler(int hoechstesN)
    : hoechstesN_(std::clamp(hoechstesN, 1, kHoechstesN)),
      tabellen_(static_cast<std::size_t>(hoechstesN_) + 1),
      zuletzt_(static_cast<std::size_t>(hoechstesN_) + 1, Ngrammtabelle::kKeine) {}

void Ngrammzaehler::einlesen(std::span<const std::uint32_t> symbole) {
  const std::uint64_t frei = kHoechsteLaenge - laenge_;
  if (symbole.size() > frei) symbole = symbole.first(static_cast<std::size_t>(frei));
  while (!symbole.empty()) {
    const std::size_t n = std::min(symbole.size(), kBlock);
    block(symbole.first(n));
    symbole = symbole.subspan(n);
  }
}

// One block: the 1-grams, then table by table the N-grams that end at each symbol. The
// key of the N-gram ending at position i is (id of the (N-1)-gram ending at i-1, symbol
// i); the lookups of one table are independent, so the slots of those ahead are fetched
// while the current one is counted.
void Ngrammzaehler::block(std::span<const std::uint32_t> sym) {
  const std::size_t b = sym.size();
  for (std::uint32_t s : sym) {
    if (s >= einzeln_.size()) einzeln_.resize(std::size_t{s} + 1);
    ++einzeln_[s];
  }
  vorher_.assign(sym.begin(), sym.end());  // the 1-grams: their id is the symbol
  std::uint32_t vorherZuletzt = zuletzt_[1];
  zuletzt_[1] = sym.back();
  std::vector<std::uint64_t> schluessel(b);
  for (int n = 2; n <= hoechstesN_; ++n) {
    Ngrammtabelle& t = tabellen_[static_cast<std::size_t>(n)];
    // The (N-1)-gram before position i ends at i-1; kKeine where there is none yet.
    std::size_t gueltig = 0;
    for (std::size_t i = 0; i < b; ++i) {
      const std::uint32_t davor = i == 0 ? vorherZuletzt : vorher_[i - 1];
      if (davor == Ngrammtabelle::kKeine) {
        schluessel[i] = 0;
        continue;
      }
      schluessel[i] = Ngrammtabelle::schluessel(davor, sym[i]);
      ++gueltig;
    }
    t.platzFuer(gueltig);
    jetzt_.assign(b, Ngrammtabelle::kKeine);
    for (std::size_t i = 0; i < b; ++i) {
      if (i + kVoraus < b) t.vorholen(schluessel[i + kVoraus]);
      const std::uint32_t davor = i == 0 ? vorherZuletzt : vorher_[i - 1];
      if (davor != Ngrammtabelle::kKeine) jetzt_[i] = t.zaehlen(schluessel[i]);
    }
    vorherZuletzt = zuletzt_[static_cast<std::size_t>(n)];
    zuletzt_[static_cast<std::size_t>(n)] = jetzt_.back();
    vorher_.swap(jetzt_);
  }
  laenge_ += b;
}

std::uint64_t Ngrammzaehler::anzahl(int n) const {
  const auto nn = static_cast<std::uint64_t>(n);
  return laenge_ + 1 > nn ? laenge_ + 1 - nn : 0;
}

std::uint64_t Ngrammzaehler::verschieden(int n) const {
  if (n == 0) return laenge_ > 0 ? 1 : 0;
  if (n == 1) {
    return static_cast<std::uint64_t>(
        std::count_if(einzeln_.begin(), einzeln_.end(), [](std::uint64_t c) { return c > 0; }));
  }
  return tabelle(n).verschieden();
}

double Ngrammzaehler::summeCLdC(int n) const {
  if (n == 0) return cLdC(anzahl(0));
  if (n == 1) {
    double s = 0;
    for (std::uint64_t c : einzeln_) s += cLdC(c);
    return s;
  }
  return tabelle(n).summeCLdC();
}

}  // namespace el::gedaechtnis
