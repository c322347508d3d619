// The power-law fit of probability against rank ("Texttemperatur"), report mode 4.
// Stores TempKonst, TempExp and TempKorr; the report prints the deviations and totals.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

// Fits p ~ TempKonst * rank^TempExp over the listed rows, sets Modus 4 and rewrites the
// report; does nothing with fewer than four usable rows.
void Texttemperatur_Click(Sitzung& s, View& v);

// The deviation p - TempKonst * (i + 1)^TempExp of list position i, in double, rounded
// to single. The report prints it; the fit checks it before storing its results.
float Abweichung(const Sitzung& s, int i);

}  // namespace el
