// The construction of a code as a plain function: from the listed rows and their
// probabilities to the words, the list order the command leaves, and the record of its
// steps. It neither reads nor writes the program state or a view; the coding commands
// (codierung.h) apply its result and run the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "coding/codearten.h"
#include "coding/schrittprotokoll.h"
#include "state/sitzung.h"

namespace el {

// The list a code is built on.
struct Liste {
  std::vector<std::int16_t> zeilen;      // the listed rows in list order
  std::array<float, kZeilen> wahrsch{};  // the probability of each row (Wahrsch[row][0])
};

// The list of s: positions 0 to Letzter.
Liste listeVon(const Sitzung& s);

struct Aufbau {
  std::vector<std::int16_t> reihe;  // the list order the command leaves (Huffman reorders)
  std::vector<std::string> worte;   // the word of each row of `reihe`, parallel to it
  Schrittprotokoll protokoll;
  float faktor = 1;  // weight of a code digit in bits: ld 3 in single precision for Huffmann3
};

// Builds the code of kind art on l.
//   aufbauen(Codeart::Huffmann, {rows 0 1 2 3, p .4 .3 .2 .1}).worte -> "0" "11" "101" "100"
Aufbau aufbauen(Codeart art, const Liste& l);

// CodeAufwand of the built code: the sum over `reihe`, in its order, of
// p * length * faktor, each term and the sum in double.
double mittlereLaenge(const Aufbau& a, const Liste& l);

}  // namespace el
