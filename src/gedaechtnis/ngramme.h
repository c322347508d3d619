// N-gram counts of a symbol sequence for N = 1 up to kHoechstesN, fed in pieces. Symbols
// are small whole numbers (ids); an N-gram is named by the id of its first N-1 symbols'
// (N-1)-gram and its last symbol, packed into one 64-bit key, so each table is a flat
// hash table of numbers: no strings, no maps. It does not know what the symbols stand
// for, and computes no entropy (see entropien.h).
//
// Cost: each symbol costs one lookup per table (N = 2 to kHoechstesN), done in blocks
// with the memory of the lookups ahead prefetched; memory grows with the number of
// distinct N-grams, 16 bytes each at a load of at most 0.7 (0.7 GB at the peak for 10 MB of
// varied text up to N = 8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace el::gedaechtnis {

inline constexpr int kHoechstesN = 8;

// One N-gram: the id of its first N-1 symbols' (N-1)-gram (for N = 1 unused) and its
// last symbol; its own id and how often it occurs.
struct Ngramm {
  std::uint32_t vorn = 0;
  std::uint32_t letztes = 0;
  std::uint32_t id = 0;
  std::uint32_t anzahl = 0;
};

// Open addressing with linear probing over packed keys.
class Ngrammtabelle {
 public:
  Ngrammtabelle();
  // The id of (vorn, letztes), counted once more; a new N-gram gets the next free id.
  std::uint32_t zaehlen(std::uint64_t schluessel);
  // The id of (vorn, letztes), or kKeine.
  std::uint32_t finden(std::uint64_t schluessel) const;
  // Room for n more N-grams without growing (so prefetched slots stay valid).
  void platzFuer(std::size_t n);
  void vorholen(std::uint64_t schluessel) const;

  std::size_t verschieden() const { return belegt_; }
  // Every N-gram, in no particular order.
  std::vector<Ngramm> alle() const;
  // Sum of c * ld c over the counts c.
  double summeCLdC() const;

  static constexpr std::uint32_t kKeine = 0xFFFFFFFF;
  static std::uint64_t schluessel(std::uint32_t vorn, std::uint32_t letztes) {
    return (static_cast<std::uint64_t>(vorn) << 32) | letztes;
  }

 private:
  struct Platz {
    std::uint64_t schluessel;
    std::uint32_t id;
    std::uint32_t anzahl;
  };
  static constexpr std::uint64_t kLeer = ~std::uint64_t{0};
  std::size_t stelle(std::uint64_t schluessel) const;
  void wachsen();
  // Large tables on huge pages where the system offers them: the lookups land anywhere
  // in the table, and with small pages nearly each one also misses the TLB.
  struct Freigabe {
    void operator()(Platz* p) const;
  };
  static std::unique_ptr<Platz[], Freigabe> leereTabelle(std::size_t n);

  std::unique_ptr<Platz[], Freigabe> plaetze_;
  std::size_t groesse_ = 0;
  std::size_t maske_ = 0;
  int verschiebung_ = 0;  // 64 - ld groesse_: the slot is the top bits of the hash
  std::size_t belegt_ = 0;
};

// The tables of one sequence. Symbol ids must be below kKeine.
class Ngrammzaehler {
 public:
  explicit Ngrammzaehler(int hoechstesN = kHoechstesN);

  // The next symbols of the sequence.
  void einlesen(std::span<const std::uint32_t> symbole);

  int hoechstesN() const { return hoechstesN_; }
  std::uint64_t laenge() const { return laenge_; }  // symbols read
  // Counts and ids are 32 bits wide: symbols beyond kHoechsteLaenge are left out.
  static constexpr std::uint64_t kHoechsteLaenge = 0xFFFFFFF0;
  bool voll() const { return laenge_ == kHoechsteLaenge; }
  // The N-grams in the sequence (overlapping): laenge - N + 1, at least 0.
  std::uint64_t anzahl(int n) const;
  std::uint64_t verschieden(int n) const;
  double summeCLdC(int n) const;
  // How often each symbol occurs, by id (the 1-grams).
  const std::vector<std::uint64_t>& einzeln() const { return einzeln_; }
  // The table of N (2 to hoechstesN).
  const Ngrammtabelle& tabelle(int n) const { return tabellen_.at(static_cast<std::size_t>(n)); }

 private:
  void block(std::span<const std::uint32_t> symbole);

  int hoechstesN_;
  std::uint64_t laenge_ = 0;
  std::vector<std::uint64_t> einzeln_;
  std::vector<Ngrammtabelle> tabellen_;  // index N; 0 and 1 unused
  // The ids of the N-grams that end at the last symbol read, by N.
  std::vector<std::uint32_t> zuletzt_;
  std::vector<std::uint32_t> vorher_, jetzt_;  // block buffers
};

}  // namespace el::gedaechtnis
