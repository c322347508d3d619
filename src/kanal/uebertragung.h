// A bit string sent through a binary channel with seeded errors, uncoded, with a repetition
// code of odd length n (majority decoding) or with Hamming(7,4) (syndrome decoding), and
// the theoretical error rates to hold the measured ones against.
//
// A binary channel takes the bits 0 and 1; each arrives as itself, flipped, or erased ('?',
// as BEC's third output). BSC, BEC, Z and every 2 x 2 matrix are binary channels.
// Erasures are decoded as erasures: repetition takes the majority of the bits not erased;
// Hamming(7,4) fills the erasures of a block with the one fill that makes it a code word.
// Where the code cannot tell (a tie, an uncoded erasure, several or no fitting fills) the
// decoder guesses 0 for each erased bit and counts the guess.
//
// The errors are reproducible on every machine: std::mt19937 (fixed by the C++ standard)
// seeded with SAAT gives one 32-bit draw per sent bit; bit b flips when the draw lies below
// round-down(P(flip | b) · 2^32) and is erased when it lies below round-down((P(flip | b) +
// P(erased | b)) · 2^32) but not the first (probability 1: always). For BSC(p) that is the
// draw below round-down(p · 2^32). No library distribution is involved.
// Time and memory O(number of bits); bits are held one byte each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kanal/kanal.h"

namespace el::kanal {

// The erasure as the received bits show it.
inline constexpr char kGeloescht = '?';

// A channel with the inputs 0 and 1: per input, the probability that it arrives flipped and
// that it arrives erased.
struct Binaerkanal {
  double kippen[2] = {0, 0};
  double loeschen[2] = {0, 0};
  bool operator==(const Binaerkanal&) const = default;
};
Binaerkanal bscKanal(double p);
// The binary channel of k: BSC, BEC, Z, the symmetric channel of q = 2 and every 2 x 2
// matrix; none for any other.
std::optional<Binaerkanal> binaer(const Kanal& k);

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
  std::size_t loeschungen = 0;  // bits the channel erased
  std::size_t geraten = 0;  // decoded bits the decoder had to guess (erasures it could not fill)
  std::size_t korrigiert =
      0;  // received bits the decoder changed or filled (a wrong correction too)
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
  std::size_t geraten = 0;
  std::vector<std::size_t> korrigiertBei;  // filled only when asked for
};
Decodierung decodieren(Code c, std::string_view empfangen, bool stellen = false);

// All three: bits holds only '0' and '1' (the caller checks); p in [0, 1].
Uebertragung uebertragen(Code c, std::string_view bits, const Binaerkanal& k, std::uint32_t saat,
                         bool stellen = false);
Uebertragung uebertragen(Code c, std::string_view bits, double p, std::uint32_t saat,
                         bool stellen = false);

// The channel alone: each bit flipped or erased as described above.
std::string senden(std::string_view bits, const Binaerkanal& k, std::uint32_t saat);
std::string bscKippen(std::string_view bits, double p, std::uint32_t saat);

// The theoretical error rate of what the decoder delivers over BSC(p), the figure that
// `restfehler` (uncoded, repetition) or `blockfehler` (Hamming) is measured against:
// bit error p uncoded; bit error Σ_{i>n/2} C(n,i) p^i (1-p)^(n-i) for repetition(n);
// block error 1 - (1-p)^7 - 7p(1-p)^6 for Hamming(7,4) (two or more flips in a block of 7
// always decode to another word).
double restfehlerrate(Code c, double p);
double hammingBlockfehler(double p);

}  // namespace el::kanal
