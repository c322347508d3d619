// The entropy terms and the report: the only writer of Anzeige and Label5.
// Builds and shows the report text; the mode commands only set parameters and Modus.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

// The entropy term -x * ln x / ln 2 of x > 0, formed in double, rounded to single.
float H(double x);
// The subjective probability x + AbweichWert * sin(x * 6.2831853), rounded to single.
float q(const Sitzung& s, float x);

void Label4_Click(Sitzung& s, View& v);   // "Beenden": terms, SummeH, menus, report
void Ausgabe_Click(Sitzung& s, View& v);  // the report in the current Modus

}  // namespace el
