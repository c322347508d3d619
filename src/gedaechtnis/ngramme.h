// N-gram counts of a symbol sequence for N = 1 up to kHoechstesN. Symbols are small whole
// numbers (ids), fed in pieces; when the sequence has ended its suffixes are sorted once
// (suffixarray.h) and the N-grams of every N are the runs of sorted suffixes that share
// their first N symbols: one pass over the sorted suffixes and the lengths of their
// common beginnings (capped at kHoechstesN) counts them all. It does not know what the
// symbols stand for, and computes no entropy (see entropien.h).
//
// Cost: O(n log n) to sort (libdivsufsort for up to 256 symbols, else linear SA-IS),
// O(n N) to count; 9 bytes per symbol kept (the symbols, the sorted suffixes and the
// common lengths), 1 byte more while sorting.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gedaechtnis/suffixarray.h"

namespace el::gedaechtnis {

inline constexpr int kHoechstesN = 8;

class Ngrammzaehler {
 public:
  explicit Ngrammzaehler(int hoechstesN = kHoechstesN);

  // Room for n symbols in all (a hint: reading more is fine).
  void vorsehen(std::size_t n);
  // The next symbols of the sequence; ids must be below 0xFFFFFFFF.
  void einlesen(std::span<const std::uint32_t> symbole);
  // The sequence has ended: sort and count. Reading on afterwards is an error.
  void abschliessen();
  bool abgeschlossen() const { return abgeschlossen_; }

  int hoechstesN() const { return hoechstesN_; }
  std::uint64_t laenge() const { return laenge_; }  // symbols read
  // Suffix positions are 32 bits wide: symbols beyond kHoechsteLaenge are left out.
  static constexpr std::uint64_t kHoechsteLaenge = kLaengsterSuffixtext - 1;
  bool voll() const { return laenge_ == kHoechsteLaenge; }

  // The counts below are there once the sequence has ended.
  // The N-grams in the sequence (overlapping): laenge - N + 1, at least 0.
  std::uint64_t anzahl(int n) const;
  std::uint64_t verschieden(int n) const;
  double summeCLdC(int n) const;
  // How often each symbol occurs, by id (the 1-grams).
  const std::vector<std::uint64_t>& einzeln() const { return einzeln_; }

  // The sequence itself: the symbol at position i.
  std::uint32_t symbol(std::size_t i) const { return folge_[i] - 1; }
  // The start positions of the suffixes in sorted order (a shorter suffix before a
  // longer one it begins), and for each the length of the beginning it shares with the
  // one before, capped at hoechstesN (0 for the first).
  std::span<const std::int32_t> suffixe() const {
    return std::span(suffixe_).subspan(suffixe_.empty() ? 0 : 1);
  }
  std::span<const std::uint8_t> gemeinsam() const { return gemeinsam_; }

 private:
  void gemeinsamAusBytes(const std::vector<std::uint8_t>& bytes);
  void gemeinsamAusFolge();
  void zaehlen();

  int hoechstesN_;
  bool abgeschlossen_ = false;
  std::uint64_t laenge_ = 0;
  std::vector<std::uint64_t> einzeln_;
  // The ids plus 1, then the sentinel 0 once the sequence has ended.
  std::vector<std::uint32_t> folge_;
  std::vector<std::int32_t> suffixe_;  // with the sentinel's suffix in front
  std::vector<std::uint8_t> gemeinsam_;
  std::array<std::uint64_t, kHoechstesN + 1> verschieden_{};
  std::array<double, kHoechstesN + 1> summeCLdC_{};
};

}  // namespace el::gedaechtnis
