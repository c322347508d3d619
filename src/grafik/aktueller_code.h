// Whether a code is current, and its words: for every view of the code (the tree, and
// pages that encode with it). A code is current from a coding command until the list
// changes; the owner of the session keeps its record (see Hauptfenster::code).
// It reads only; it decides nothing about when a code ends.
#pragma once

#include <optional>
#include <vector>

#include "coding/schrittprotokoll.h"
#include "grafik/codebaum.h"
#include "state/sitzung.h"

namespace el::grafik {

struct AktuellerCode {
  Codeart art = Codeart::Huffmann;
  int zweige = 2;                 // branches of the tree: 3 for Huffmann3, else 2
  std::vector<Codezeile> zeilen;  // the listed rows in list order, with their words
};

// The current code of s, or nothing while `code` (the record of the current code, as its
// owner keeps it) is empty.
std::optional<AktuellerCode> aktuellerCode(const Sitzung& s,
                                           const std::optional<Schrittprotokoll>& code);

}  // namespace el::grafik
