// A bit string sent through BSC(p) with seeded errors, uncoded, with a repetition code of
// odd length n (majority decoding) or with Hamming(7,4) (syndrome decoding), and the
// theoretical error rates to hold the measured ones against.
//
// The errors are reproducible on every machine: std::mt19937 (fixed by the C++ standard)
// seeded with SAAT gives one 32-bit draw per sent bit, and the bit flips when the draw lies
// below round-down(p · 2^32) (p = 1: always). No library distribution is involved.
// Time and memory O(number of bits); bits are held one byte each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace el::kanal {

struct Code {
  enum class Art { Ohne, Wiederholung, Hamming74 } art = Art::Ohne;
  int n = 1;  // the length of a repetition word (odd); 7 for Hamming, 1 uncoded
  bool operator==(const Code&) const = default;
};

inline constexpr Code kOhne{Code::Art::Ohne, 1};
inline constexpr Code kHamming74{Code::Art::Hamming74, 7};
constexpr Code wiederholung(int n) {
  return {Code::Art::Wiederholung, n};
}

// The rate k / n: 1, 1 / n, 4 / 7.
double coderate(Code c);

struct Uebertragung {
  std::string gesendet;         // the coded bits, '0' and '1'
  std::string empfangen;        // the same after the channel
  std::string decodiert;        // the decoded bits, as many as the message (padding removed)
  std::size_t fuellbits = 0;    // zeros appended to fill the last Hamming block
  std::size_t kippungen = 0;    // bits the channel flipped
  std::size_t korrigiert = 0;   // received bits the decoder changed (a wrong correction too)
  std::size_t restfehler = 0;   // decoded bits that differ from the message
  std::size_t bloecke = 0;      // code words sent
  std::size_t blockfehler = 0;  // code words whose decoded bits hold an error
  // The received bits the decoder changed, by position; filled only when asked for.
  std::vector<std::size_t> korrigiertBei;
  bool operator==(const Uebertragung&) const = default;
};

// The steps one by one. codieren: the code words of bits (Hamming: the last block filled
// with zeros, `fuellbits` of them). decodieren: the decoded bits of received code words
// (padding included) with the bits the decoder changed.
struct Codierung {
  std::string bits;
  std::size_t fuellbits = 0;
};
Codierung codieren(Code c, std::string_view bits);
struct Decodierung {
  std::string bits;
  std::size_t korrigiert = 0;
  std::vector<std::size_t> korrigiertBei;  // filled only when asked for
};
Decodierung decodieren(Code c, std::string_view empfangen, bool stellen = false);

// All three: bits holds only '0' and '1' (the caller checks); p in [0, 1].
Uebertragung uebertragen(Code c, std::string_view bits, double p, std::uint32_t saat,
                         bool stellen = false);

// The channel alone: each bit flipped as described above.
std::string bscKippen(std::string_view bits, double p, std::uint32_t saat);

// The theoretical error rate of what the decoder delivers over BSC(p), the figure that
// `restfehler` (uncoded, repetition) or `blockfehler` (Hamming) is measured against:
// bit error p uncoded; bit error Σ_{i>n/2} C(n,i) p^i (1-p)^(n-i) for repetition(n);
// block error 1 - (1-p)^7 - 7p(1-p)^6 for Hamming(7,4) (two or more flips in a block of 7
// always decode to another word).
double restfehlerrate(Code c, double p);
double hammingBlockfehler(double p);

}  // namespace el::kanal
