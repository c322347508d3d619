/*
 * Unsigned integers of any size, held as 32-bit limbs in teile_ with the lowest limb first, for
 * the exact interval arithmetic of the arithmetic coder. Every operation that can leave zero limbs
 * at the top calls kuerzen, so an empty vector is zero and no value has a leading zero limb. The
 * ordering relies on that form: more limbs means a larger value. Bits are numbered from 0 at the
 * lowest place, and alsDouble reads a value as a fraction over 2^e.
 */
#include "kompression/ganzzahl.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace el::kompression {

// Splits the value into 32-bit limbs from the bottom, so 0 yields no limbs.
Ganzzahl::Ganzzahl(std::uint64_t v) {
  while (v != 0) {
    teile_.push_back(static_cast<std::uint32_t>(v));
    v >>= 32;
  }
}

void Ganzzahl::kuerzen() {
  while (!teile_.empty() && teile_.back() == 0) teile_.pop_back();
}

std::size_t Ganzzahl::bits() const {
  if (teile_.empty()) return 0;
  // For example, two limbs with a top limb of 5 give 32 + 3 = 35 bits.
  return 32 * (teile_.size() - 1) + static_cast<std::size_t>(std::bit_width(teile_.back()));
}

bool Ganzzahl::bit(std::size_t i) const {
  const std::size_t t = i / 32;
  // Bits above the top limb read as 0.
  return t < teile_.size() && ((teile_[t] >> (i % 32)) & 1u) != 0;
}

std::size_t Ganzzahl::nullenAmEnde() const {
  for (std::size_t t = 0; t < teile_.size(); ++t) {
    if (teile_[t] != 0) return 32 * t + static_cast<std::size_t>(std::countr_zero(teile_[t]));
  }
  // Zero has no set bit and reports 0, so callers must check null() themselves.
  return 0;
}

double Ganzzahl::alsDouble(int e) const {
  // The top 64 digits are enough for a double.
  const std::size_t b = bits();
  if (b == 0) return 0;
  // Only the top 64 bits are kept and the lower ab bits are dropped; the exponent ab - e puts them
  // back, so 3 with e = 2 gives 0.75.
  const std::size_t ab = b > 64 ? b - 64 : 0;
  std::uint64_t oben = 0;
  for (std::size_t i = b; i-- > ab;) oben = (oben << 1) | (bit(i) ? 1u : 0u);
  return std::ldexp(static_cast<double>(oben), static_cast<int>(ab) - e);
}

Ganzzahl& Ganzzahl::operator<<=(std::size_t n) {
  if (teile_.empty() || n == 0) return *this;
  const std::size_t ganz = n / 32, rest = n % 32;
  // The extra top limb catches the bits shifted out of the old top limb; kuerzen drops it if it
  // stays 0.
  if (rest != 0) {
    teile_.push_back(0);
    for (std::size_t t = teile_.size(); t-- > 0;) {
      const std::uint32_t unten = t > 0 ? teile_[t - 1] >> (32 - rest) : 0;
      teile_[t] = (teile_[t] << rest) | unten;
    }
  }
  teile_.insert(teile_.begin(), ganz, 0);
  kuerzen();
  return *this;
}

Ganzzahl& Ganzzahl::operator>>=(std::size_t n) {
  const std::size_t ganz = n / 32, rest = n % 32;
  // A shift by the whole width or more leaves zero.
  if (ganz >= teile_.size()) {
    teile_.clear();
    return *this;
  }
  teile_.erase(teile_.begin(), teile_.begin() + static_cast<std::ptrdiff_t>(ganz));
  if (rest != 0) {
    for (std::size_t t = 0; t < teile_.size(); ++t) {
      const std::uint32_t oben = t + 1 < teile_.size() ? teile_[t + 1] << (32 - rest) : 0;
      teile_[t] = (teile_[t] >> rest) | oben;
    }
  }
  kuerzen();
  return *this;
}

Ganzzahl& Ganzzahl::operator+=(const Ganzzahl& b) {
  if (teile_.size() < b.teile_.size()) teile_.resize(b.teile_.size(), 0);
  std::uint64_t uebertrag = 0;
  for (std::size_t t = 0; t < teile_.size(); ++t) {
    const std::uint64_t s =
        std::uint64_t{teile_[t]} + (t < b.teile_.size() ? b.teile_[t] : 0u) + uebertrag;
    teile_[t] = static_cast<std::uint32_t>(s);
    uebertrag = s >> 32;
    // Stops once b is used up and no carry is left, because the higher limbs stay as they are.
    if (uebertrag == 0 && t >= b.teile_.size()) break;
  }
  if (uebertrag != 0) teile_.push_back(static_cast<std::uint32_t>(uebertrag));
  return *this;
}

Ganzzahl& Ganzzahl::operator-=(const Ganzzahl& b) {
  // The value must be at least b: the loop runs over this value's limbs only, and a borrow past
  // its top is not kept.
  std::int64_t borg = 0;
  for (std::size_t t = 0; t < teile_.size(); ++t) {
    std::int64_t d = std::int64_t{teile_[t]} - (t < b.teile_.size() ? b.teile_[t] : 0) - borg;
    borg = d < 0 ? 1 : 0;
    if (d < 0) d += std::int64_t{1} << 32;
    teile_[t] = static_cast<std::uint32_t>(d);
    if (borg == 0 && t >= b.teile_.size()) break;
  }
  kuerzen();
  return *this;
}

Ganzzahl operator*(const Ganzzahl& a, const Ganzzahl& b) {
  Ganzzahl r;
  if (a.null() || b.null()) return r;
  r.teile_.assign(a.teile_.size() + b.teile_.size(), 0);
  for (std::size_t i = 0; i < a.teile_.size(); ++i) {
    std::uint64_t uebertrag = 0;
    const std::uint64_t ai = a.teile_[i];
    for (std::size_t j = 0; j < b.teile_.size(); ++j) {
      // The sum never exceeds 2^64 - 1: (2^32 - 1)^2 + 2(2^32 - 1) is exactly that.
      const std::uint64_t s = ai * b.teile_[j] + r.teile_[i + j] + uebertrag;
      r.teile_[i + j] = static_cast<std::uint32_t>(s);
      uebertrag = s >> 32;
    }
    r.teile_[i + b.teile_.size()] = static_cast<std::uint32_t>(uebertrag);
  }
  r.kuerzen();
  return r;
}

std::strong_ordering operator<=>(const Ganzzahl& a, const Ganzzahl& b) {
  // Valid only because both values have no leading zero limb.
  if (a.teile_.size() != b.teile_.size()) return a.teile_.size() <=> b.teile_.size();
  for (std::size_t t = a.teile_.size(); t-- > 0;) {
    if (a.teile_[t] != b.teile_[t]) return a.teile_[t] <=> b.teile_[t];
  }
  return std::strong_ordering::equal;
}

}  // namespace el::kompression
