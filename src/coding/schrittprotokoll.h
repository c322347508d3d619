// The steps by which a coding command builds its words, as compact plain data, and their
// replay. A step names what happens (a merge, a split, a group, a level), not the digits
// each row receives: those follow from the step and the list, so the record of a whole
// construction is O(N). The record knows nothing of pictures or windows.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "coding/codearten.h"

namespace el {

// Where a step puts its digits: in front of the word (Huffman merges) or behind it.
enum class Stelle { Vorne, Hinten };

// Huffman: one merge. The groups in the order of their digits ("0" first: the leader's
// group), each named by the row that leads it, with its weight before the merge. Every
// row of a group (its leader and the rows merged into it before) gets the group's digit.
struct Zusammenlegung {
  struct Gruppe {
    int leiter = -1;
    float gewicht = 0;
    char ziffer = '0';
    bool operator==(const Gruppe&) const = default;
  };
  std::vector<Gruppe> gruppen;
  int leiter = -1;    // row that leads the new group
  float gewicht = 0;  // weight of the new group
  bool operator==(const Zusammenlegung&) const = default;
};

// Fano: one split of the segment of positions anfang to ende - 1. Positions before
// schnitt form the upper part ("1"), the rest the lower part ("0").
struct Teilung {
  int anfang = 0;
  int ende = 0;
  double ziel = 0;   // target t
  double fehlt = 0;  // shortfall t - B
  double ueber = 0;  // excess S - t
  int kreuzung = 0;  // crossing position b
  int schnitt = 0;   // cut d
  bool operator==(const Teilung&) const = default;
};

// Block codes: one group of positions anfang to ende - 1 receiving `stellen` digits of
// its own.
//   shannon, N >= 4: group `nummer` (counted from 0); every position before anfang gets
//     "1", position anfang + q gets the separator "0" (when trenner) and then
//     ende - anfang - 1 - q in `stellen` binary digits. nummer -1 completes the R
//     leftovers at positions 0 to R - 1: R = 2 "0" "1"; R = 3 "1" "00" "01"; R = 4 "11"
//     "10" "01" "00".
//   shannon, N = 2 or 3: nummer 0 gives the words "1" "0" or "1" "01" "00".
//   shannon1: nummer 0 gives the f-digit prefixes (stellen = f, the largest f with
//     2^f <= N): the first u positions count down from 2^f - 1, the rest in pairs on from
//     there (u = 2^g - N for the smallest g >= 1 with 2^g > N - 1; u = N when that is N);
//     nummer 1 gives positions anfang (= u) to ende - 1 the digits "1" "0" "1" "0" ...
struct Blockgruppe {
  int nummer = 0;
  int anfang = 0;
  int ende = 0;
  int stellen = 0;
  bool trenner = false;
  bool operator==(const Blockgruppe&) const = default;
};

// Long tree: at level `stufe` the position of that number gets "1", every later one "0".
struct Baumstufe {
  int stufe = 0;
  bool operator==(const Baumstufe&) const = default;
};

using Schrittinfo = std::variant<std::monostate, Zusammenlegung, Teilung, Blockgruppe, Baumstufe>;

struct Schritt {
  Stelle stelle = Stelle::Hinten;
  Schrittinfo info;
  bool operator==(const Schritt&) const = default;
};

// The record of one run of a coding command: which code, on which list, in which steps.
// Positions in a step count in `zeilen`; rows are table rows.
struct Schrittprotokoll {
  Codeart art = Codeart::Huffmann;
  std::vector<int> zeilen;  // the listed rows in list order when the command started
  std::vector<Schritt> schritte;
  bool operator==(const Schrittprotokoll&) const = default;
};

// The words of `zeilen` (parallel to it) after the first `anzahl` steps, starting from
// empty words, in O(N + digits given). Steps beyond the end are ignored, and so are rows
// and positions that are not listed.
std::vector<std::string> replay(Codeart art, const std::vector<int>& zeilen,
                                const std::vector<Schritt>& schritte, std::size_t anzahl);
std::vector<std::string> replay(const Schrittprotokoll& p, std::size_t anzahl);

}  // namespace el
