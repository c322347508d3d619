// A small unsigned integer of any size, for the exact interval of arithmetic coding:
// shifts, sums, differences, products and single bits, nothing more.
//
// Cost: a shift, sum or difference is linear in the longer operand; a product is the
// schoolbook one, linear in each operand (used with one short factor). Memory 4 bytes per
// 32 bits.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace el::kompression {

class Ganzzahl {
 public:
  Ganzzahl() = default;
  explicit Ganzzahl(std::uint64_t v);

  bool null() const { return teile_.empty(); }
  // The number of binary digits (0 for zero).
  std::size_t bits() const;
  // Binary digit i (0 the lowest).
  bool bit(std::size_t i) const;
  // The lowest set digit's place; 0 for zero.
  std::size_t nullenAmEnde() const;
  // The value times 2^-e as a double (rounded towards zero).
  double alsDouble(int e) const;

  Ganzzahl& operator<<=(std::size_t n);
  Ganzzahl& operator>>=(std::size_t n);
  Ganzzahl& operator+=(const Ganzzahl& b);
  // Requires *this >= b.
  Ganzzahl& operator-=(const Ganzzahl& b);
  friend Ganzzahl operator*(const Ganzzahl& a, const Ganzzahl& b);
  friend Ganzzahl operator+(Ganzzahl a, const Ganzzahl& b) { return a += b; }
  friend Ganzzahl operator-(Ganzzahl a, const Ganzzahl& b) { return a -= b; }
  friend Ganzzahl operator<<(Ganzzahl a, std::size_t n) { return a <<= n; }
  friend std::strong_ordering operator<=>(const Ganzzahl& a, const Ganzzahl& b);
  friend bool operator==(const Ganzzahl& a, const Ganzzahl& b) = default;

 private:
  void kuerzen();
  std::vector<std::uint32_t> teile_;  // lowest first, no leading zero part
};

}  // namespace el::kompression
