// The coding theorem as figures: for k = 1 up to the largest k, the mean length per source
// symbol L_k / k of each of the six codes, each built on the k-th extension of the current
// list from its probabilities alone (the user's session is never touched), and the
// entropy H of the list. H <= L_k / k < H + 1/k holds for the binary Huffman code.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "erweiterung/codes.h"
#include "state/sitzung.h"

namespace el::erweiterung {

struct Stufe {
  int k = 1;
  std::array<double, kCodes.size()> proSymbol{};  // L_k / k in bits, in the order of kCodes
  bool operator==(const Stufe&) const = default;
};

struct Kennlinie {
  double entropie = 0;        // H of the list: sum of -p * ld p over p > 0, in bits
  std::vector<Stufe> stufen;  // k = 1 up to hoechstesK(N); empty when nothing is listed
  bool operator==(const Kennlinie&) const = default;
};

Kennlinie kennlinie(const Sitzung& s);

// The figures of the last list asked for, computed again only when the list changed: the
// key is the list itself, each listed row with the bits of its probability (the figures
// depend on nothing else; symbol texts do not enter them).
class Kennlinienspeicher {
 public:
  const Kennlinie& kennlinie(const Sitzung& s);
  // How often the figures were computed, for tests of the cache.
  int berechnungen() const { return berechnungen_; }

 private:
  std::vector<std::pair<std::int16_t, std::uint32_t>> schluessel_;
  bool gueltig_ = false;
  Kennlinie kl_;
  int berechnungen_ = 0;
};

}  // namespace el::erweiterung
