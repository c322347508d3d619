// The suffix array of a sequence of whole numbers, by induced sorting (SA-IS): linear
// time, and beside the text and the array itself only a bit per symbol and the bucket
// counts; the reduced problem of each round lives in the array's own space.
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

std::vector<std::int32_t> suffixarray(std::span<const std::uint32_t> text, std::uint32_t alphabet);

}  // namespace el::gedaechtnis
