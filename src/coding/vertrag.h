// The steps that all six coding commands share: report mode, clearing of the words, the
// mean code length and the report. It builds no word; the code builders do that.
#pragma once

#include <string>

#include "state/sitzung.h"
#include "view/view.h"

namespace el::codierung {

// N, the number of listed symbols (0 when Letzter is -1).
inline int anzahl(const Sitzung& s) {
  return s.Letzter + 1;
}

// The row that position i of the list names.
inline int zeile(const Sitzung& s, int i) {
  return s.Reihe[i];
}

// p(i): the single-precision probability of the symbol at position i.
inline float wahrsch(const Sitzung& s, int i) {
  return s.Wahrsch[zeile(s, i)][0];
}

// The code word of the symbol at position i.
inline std::string& wort(Sitzung& s, int i) {
  return s.Zeichen[zeile(s, i)][1];
}

// Opens a command: Modus := 5; with leeren, the words of positions 0 to Letzter are
// emptied. Touches no other state.
void beginnen(Sitzung& s, bool leeren);

// Closes a command: CodeAufwand := sum over positions 0 to Letzter, in list order, of
// p * length * faktor, each term and the sum in double; then runs the report.
void abschliessen(Sitzung& s, View& v, float faktor = 1.0f);

}  // namespace el::codierung
