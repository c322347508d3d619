// The dictionary coders LZ78 and LZW on a text as numbers 0 to K - 1 (see Zeichenfolge).
// Neither uses a probability: each learns its phrases from the text itself.
//
// LZ78: the dictionary starts with the empty phrase 0. Each step takes the longest phrase
// known at that point and the character after it, writes the pair (phrase, character) and
// adds their concatenation as the next phrase; a text ending inside a known phrase ends
// with a pair without character. The i-th pair (i from 1) costs ceil(ld i) bits for its
// phrase plus ceil(ld K) for its character (K, the alphabet, being sent beforehand).
//
// LZW: the dictionary starts with the K characters (codes 0 to K - 1). Each step writes
// the code of the longest known phrase and adds that phrase with the next character; the
// i-th code (i from 0) costs ceil(ld (K + i)) bits.
//
// Cost: time linear in the text (one hash look-up per character), memory about 50 bytes
// per phrase (the dictionary) plus 8 per pair or 4 per code written; decoding linear in
// the text it yields.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace el::kompression {

inline constexpr std::uint32_t kKeinZeichen = 0xFFFFFFFF;

struct Lz78Paar {
  std::uint32_t phrase = 0;
  std::uint32_t zeichen = kKeinZeichen;  // kKeinZeichen: the last pair, without character
  bool operator==(const Lz78Paar&) const = default;
};

struct Lz78 {
  std::vector<Lz78Paar> paare;
  std::uint64_t laenge = 0;  // bits
};

Lz78 lz78Codieren(const std::vector<std::uint32_t>& folge, std::size_t k);
// Empty when a pair names a phrase not yet known.
std::optional<std::vector<std::uint32_t>> lz78Decodieren(const std::vector<Lz78Paar>& paare);
// The bits of m pairs over an alphabet of k characters.
std::uint64_t lz78Laenge(std::uint64_t m, std::size_t k);

struct Lzw {
  std::vector<std::uint32_t> codes;
  std::uint64_t laenge = 0;  // bits
};

Lzw lzwCodieren(const std::vector<std::uint32_t>& folge, std::size_t k);
// Empty when a code is neither known nor the one being defined.
std::optional<std::vector<std::uint32_t>> lzwDecodieren(const std::vector<std::uint32_t>& codes,
                                                        std::size_t k);
// The bits of m codes over an alphabet of k characters.
std::uint64_t lzwLaenge(std::uint64_t m, std::size_t k);

}  // namespace el::kompression
