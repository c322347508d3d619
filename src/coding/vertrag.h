// What all six coding commands share around the construction: the report mode, the words
// and list order the construction left, the mean code length and the report.
#pragma once

#include "coding/aufbau.h"
#include "state/sitzung.h"
#include "view/view.h"

namespace el {

// Applies a built code to s: Modus := 5, every listed row gets its word (rows not listed
// keep theirs), Reihe takes the order the construction left, CodeAufwand its mean length;
// then runs the report. Hands the record to p.
void anwenden(Sitzung& s, View& v, Aufbau&& a, const Liste& l, Schrittprotokoll& p);

}  // namespace el
