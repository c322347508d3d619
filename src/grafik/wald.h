// The code tree part-way through its construction, and what each step does: computed
// from the compact record when a step is shown. After k recorded steps the words are the
// digits given so far. Codes that put digits behind the words grow their tree from the
// root; codes that put them in front (Huffman) grow a forest from the leaves, one tree
// per group merged so far. Pure data with its layout, for drawing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "grafik/codebaum.h"
#include "grafik/modell.h"

namespace el::grafik {

struct Wald {
  std::vector<Codebaum> baeume;                // each with its own layout
  std::vector<std::vector<Codezeile>> zeilen;  // the rows of each tree, words so far
  std::vector<double> versatz;                 // first leaf slot of each tree
  int breite = 0;                              // slots of all trees, one free between two
  int tiefe = 0;                               // largest depth
  bool teil = false;  // before the last step: shared endings are expected, not faults
};

// The forest after the first `schritt` steps (0: the start); at or beyond the number of
// steps the full code as one tree. Rows that have no digit yet are left out of a tree
// that grows from the root (at the start of such a code there is no tree at all); in a
// forest every row is a tree of its own until it is merged.
Wald wald(const Codebild& c, std::size_t schritt);

// What step `schritt` does, in a short German sentence; step 0 is the start, a step
// beyond the last is the last.
//   0: "Start: 4 Zeichen, jedes ein Baum für sich."
//   1: "0.1000 (0) und 0.2000 (1) werden zu 0.3000 zusammengelegt."
std::string satz(const Codebild& c, std::size_t schritt);

}  // namespace el::grafik
