// The suffix array of a sequence of whole numbers. Up to 256 symbols (and the sentinel)
// it is libdivsufsort's on the symbols as bytes: a byte per symbol beside the array while
// sorting, and several times faster than the general way. More symbols take induced
// sorting (SA-IS): linear time, and beside the text and the array itself only a bit per
// symbol and the bucket counts; the reduced problem of each round lives in the array's
// own space.
//
// The text must end in a 0 that occurs nowhere else (the sentinel), every other symbol
// lies in [1, alphabet). The array holds all suffixes, the sentinel's first.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace el::gedaechtnis {

// Texts up to this length (with the sentinel): positions are signed 32-bit numbers.
inline constexpr std::size_t kLaengsterSuffixtext = 0x7FFFFFF0;
// The largest alphabet (with the sentinel) sorted as bytes.
inline constexpr std::uint32_t kByteAlphabet = 257;

std::vector<std::int32_t> suffixarray(std::span<const std::uint32_t> text, std::uint32_t alphabet);
// The same for a text of bytes without a sentinel: the array has text.size() + 1 entries,
// the empty suffix (position text.size()) first.
std::vector<std::int32_t> suffixarrayBytes(std::span<const std::uint8_t> text);

}  // namespace el::gedaechtnis
