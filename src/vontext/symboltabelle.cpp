#include "vontext/symboltabelle.h"

#include <cstring>
#include <functional>

namespace el::vontext {
namespace {

std::uint32_t streuwert(std::string_view t) {
  const std::size_t h = std::hash<std::string_view>{}(t);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

ZuVieleSymbole::ZuVieleSymbole()
    : std::length_error("Der Text hat mehr als " + std::to_string(kHoechstensVerschieden) +
                        " verschiedene Symbole; so viele kann keine Tabelle zeigen.") {}

std::string_view Symboltabelle::text(const Eintrag& e) const {
  const char* p = bloecke_[e.block].get() + e.versatz;
  std::size_t laenge = 0;
  for (int shift = 0;; shift += 7) {
    const auto b = static_cast<unsigned char>(*p++);
    laenge |= static_cast<std::size_t>(b & 0x7F) << shift;
    if (b < 0x80) break;
  }
  return {p, laenge};
}

std::size_t Symboltabelle::suchen(std::string_view t, std::uint32_t hash) const {
  const std::size_t maske = faecher_.size() - 1;
  for (std::size_t i = hash & maske;; i = (i + 1) & maske) {
    const std::uint64_t f = faecher_[i];
    if (f == 0) return i;
    // The text is compared only where the stored hash agrees.
    if (static_cast<std::uint32_t>(f >> 32) == hash &&
        text(eintraege_[static_cast<std::uint32_t>(f) - 1]) == t) {
      return i;
    }
  }
}

void Symboltabelle::wachsen() {
  std::vector<std::uint64_t> alt = std::move(faecher_);
  faecher_.assign(alt.empty() ? 1024 : alt.size() * 2, 0);
  const std::size_t maske = faecher_.size() - 1;
  for (const std::uint64_t f : alt) {
    if (f == 0) continue;
    std::size_t i = (f >> 32) & maske;
    while (faecher_[i] != 0) i = (i + 1) & maske;
    faecher_[i] = f;
  }
}

Symboltabelle::Eintrag Symboltabelle::ablegen(std::string_view t) {
  char laenge[10];
  std::size_t n = 0;
  for (std::size_t l = t.size();; l >>= 7) {
    laenge[n++] = static_cast<char>((l & 0x7F) | (l >= 0x80 ? 0x80 : 0));
    if (l < 0x80) break;
  }
  const std::size_t bedarf = n + t.size();
  std::size_t b = 0;
  std::size_t versatz = 0;
  if (bedarf > kBlock / 4) {
    // A long text gets a block of its own; the open block stays open for short ones.
    bloecke_.push_back(std::make_unique<char[]>(bedarf));
    b = bloecke_.size() - 1;
  } else {
    if (bedarf > frei_) {
      bloecke_.push_back(std::make_unique<char[]>(kBlock));
      offen_ = bloecke_.size() - 1;
      frei_ = kBlock;
    }
    b = offen_;
    versatz = kBlock - frei_;
    frei_ -= bedarf;
  }
  char* p = bloecke_[b].get() + versatz;
  std::memcpy(p, laenge, n);
  std::memcpy(p + n, t.data(), t.size());
  return {0, static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(versatz)};
}

void Symboltabelle::zaehlen(std::string_view t, std::uint64_t n) {
  if (faecher_.empty()) wachsen();
  const std::uint32_t hash = streuwert(t);
  std::size_t i = suchen(t, hash);
  if (faecher_[i] != 0) {
    eintraege_[static_cast<std::uint32_t>(faecher_[i]) - 1].anzahl += n;
    return;
  }
  if (eintraege_.size() >= hoechstens_) throw ZuVieleSymbole();
  Eintrag e = ablegen(t);
  e.anzahl = n;
  eintraege_.push_back(e);
  faecher_[i] = (std::uint64_t{hash} << 32) | eintraege_.size();
  // At most two thirds full, so that a search ends after a few slots.
  if (eintraege_.size() * 3 > faecher_.size() * 2) wachsen();
}

std::uint64_t Symboltabelle::anzahl(std::string_view t) const {
  if (faecher_.empty()) return 0;
  const auto f = static_cast<std::uint32_t>(faecher_[suchen(t, streuwert(t))]);
  return f == 0 ? 0 : eintraege_[f - 1].anzahl;
}

std::ptrdiff_t Symboltabelle::stelle(std::string_view t) const {
  if (faecher_.empty()) return -1;
  const auto f = static_cast<std::uint32_t>(faecher_[suchen(t, streuwert(t))]);
  return static_cast<std::ptrdiff_t>(f) - 1;
}

}  // namespace el::vontext
