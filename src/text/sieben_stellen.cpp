#include "text/sieben_stellen.h"

#include <array>
#include <bit>
#include <charconv>

namespace el {

namespace {

// GCC's 128-bit integer; __extension__ keeps -Wpedantic quiet.
__extension__ using U128 = unsigned __int128;

constexpr std::uint32_t kUnten = 1000000;  // 10^6, the smallest seven-digit number
constexpr std::uint32_t kOben = 10000000;  // 10^7
constexpr int kExponentMin = -25;          // 10^(6 - kExponentMin) * 2^24 < 2^128
constexpr int kExponentMax = 6;

// 10^0 to 10^31.
constexpr std::array<U128, 32> kZehnHoch = [] {
  std::array<U128, 32> t{};
  t[0] = 1;
  for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
  return t;
}();

// The slow and general way: the digits of std::to_chars.
SiebenStellen ueberToChars(float betrag) {
  char puffer[32];
  const auto form = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(betrag),
                                  std::chars_format::scientific, 6);
  SiebenStellen s;
  const char* c = puffer;
  for (; c < form.ptr && *c != 'e'; ++c) {
    if (*c != '.') s.ziffern = s.ziffern * 10 + static_cast<std::uint32_t>(*c - '0');
  }
  std::from_chars(c + (c[1] == '+' ? 2 : 1), form.ptr, s.exponent);
  return s;
}

}  // namespace

SiebenStellen siebenStellen(float betrag) {
  // A normal single is m * 2^-k exactly, m a whole number from 2^23 to below 2^24.
  const auto bits = std::bit_cast<std::uint32_t>(betrag);
  const int biased = static_cast<int>(bits >> 23);
  if (biased == 0 || biased >= 255) return ueberToChars(betrag);  // subnormal, or not finite
  const std::uint32_t m = (bits & 0x7FFFFFu) | 0x800000u;
  const int k = 150 - biased;
  // betrag lies in [2^(e - 1), 2^e); the decimal exponent of 2^(e - 1) is a first guess
  // (78913 / 2^18 is log10(2) to six digits), off by at most one.
  const int e = biased - 126;
  int d = ((e - 1) * 78913) >> 18;
  // k >= 1 keeps a bit for the rounding; 2^23 and more take the general way.
  if (k < 1) return ueberToChars(betrag);
  for (int versuch = 0; versuch < 3; ++versuch) {
    if (d > kExponentMax || d < kExponentMin) return ueberToChars(betrag);
    const U128 n = m * kZehnHoch[static_cast<std::size_t>(kExponentMax - d)];
    const U128 ganz = n >> k;  // betrag * 10^(6 - d), cut
    if (ganz < kUnten) {
      --d;
      continue;
    }
    if (ganz >= kOben) {
      ++d;
      continue;
    }
    // Round the rest: above a half up, exactly a half to the even neighbour.
    auto q = static_cast<std::uint32_t>(ganz);
    const U128 rest = n - (ganz << k);
    const U128 halb = U128{1} << (k - 1);
    if (rest > halb || (rest == halb && (q & 1) != 0)) ++q;
    if (q == kOben) return {kUnten, d + 1};
    return {q, d};
  }
  return ueberToChars(betrag);
}

}  // namespace el
