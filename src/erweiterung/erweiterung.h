// The k-th extension of the current list: its symbols are the k-tuples of the listed
// symbols (their texts joined), its probabilities the products of theirs. Written as entry
// lines by the exact-sum writer, so that the acceptance takes it with the sum exactly 1 and
// every tuple listed; the products are scaled by their total, which is 1 up to rounding for
// a list accepted with the sum 1.
//
// A tuple is known by its number: tuple t of the k-th extension of N symbols holds list
// positions t_1 ... t_k, the digits of t in base N (position 0 first in the order).
// Figures need only the products; the texts are built only for the lines entered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coding/aufbau.h"
#include "state/sitzung.h"
#include "vontext/eingabezeilen.h"

namespace el::erweiterung {

inline constexpr int kTabellenZeilen = 256;

// The largest k with n^k <= 256: 8 for 2 symbols, 5 for 3, 4 for 4, 3 for 5 and 6, 2 for
// 7 to 16, and 1 for more than 16. For n <= 1 there is nothing to extend: 1.
int hoechstesK(int n);

// The products of the tuples in lexicographic order (position 0 first): each the product
// of the single-precision probabilities (a negative one taken as 0), multiplied in double.
// Requires 1 <= k and N^k <= 256.
std::vector<double> tupelGewichte(const Sitzung& s, int k);

// The tuples with their joined texts and products, in the same order.
std::vector<vontext::Posten> tupel(const Sitzung& s, int k);

// The list the acceptance makes of the k-th extension's entry lines, computed from the
// numbers alone: rows in the order of the lines, listed and sorted as the acceptance
// lists and sorts them. For k = 1 the current list itself.
Liste erweiterungsListe(const Sitzung& s, int k);

// The size in bytes of the entry lines of the k-th extension, without building them.
std::uint64_t zeilenGroesse(const Sitzung& s, int k);

// The entry lines of the k-th extension; nothing when they would be longer than `grenze`
// bytes (zeilenGroesse tells by how much).
std::optional<std::string> erweiterungsZeilen(const Sitzung& s, int k, std::uint64_t grenze);

}  // namespace el::erweiterung
