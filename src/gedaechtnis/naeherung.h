// Approximations of a text: random text drawn from the text's own model of order k.
//   order 0: every symbol of the alphabet equally likely,
//   order 1: symbols by their frequencies,
//   order k: the next symbol by the frequencies of what follows the k-1 symbols before
//            it in the text.
// The first symbols, before k-1 exist, are drawn from the lower orders. A context that
// occurs in the text only at its very end has no successor: the draw then drops its
// oldest symbol and tries again (at worst down to order 1).
//
// The same text, order, length and seed give the same symbols on every machine and with
// every standard library: the generator is std::mt19937 (its output is fixed by the C++
// standard), and numbers become indices by a mapping of our own (the standard
// distributions differ between libraries).
//
// The model is the counter's sorted suffixes themselves: the suffixes that begin with a
// context form one run, sorted by the symbol that follows, so drawing a number below the
// run's length and taking the symbol after the context in that suffix draws by the
// successors' frequencies.
//
// Cost: O(n k) to set up (the rank of every suffix, 4 bytes per symbol, and a bit per
// suffix and context length); each symbol drawn costs a few lookups, at most k.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "gedaechtnis/auswertung.h"

namespace el::gedaechtnis {

inline constexpr int kHoechsteOrdnung = 5;      // for characters and pairs
inline constexpr int kHoechsteWortordnung = 2;  // for words (starting at 1)
inline constexpr std::uint64_t kLaengsteNaeherung = 1'000'000;

// A whole number in [0, n) from the generator, by rejection over 64 bits (two outputs,
// the first the high half): unbiased and the same everywhere. n > 0.
std::uint64_t gleichverteilt(std::mt19937& g, std::uint64_t n);

// `laenge` symbols drawn from the order-`ordnung` model of the counted text (ordnung up to
// the counter's hoechstesN), written out as the symbols are (klartext, with trenner
// between them). Empty when the text held no symbol.
std::string naeherung(const Auswertung& a, int ordnung, std::uint64_t laenge, std::uint32_t saat);

}  // namespace el::gedaechtnis
