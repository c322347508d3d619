// The input templates of the menu Eingaben and the factor panel.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

void Werte_Click(Sitzung& s, View& v);       // value table under default names
void Nutzen_Click(Sitzung& s, View& v);      // empty input for free typing
void Verteilung_Click(Sitzung& s, View& v);  // truncated geometric distribution
void VScroll4_Change(Sitzung& s, View& v);   // takes the factor
void Label10_Click(Sitzung& s, View& v);     // "Ende" of the factor panel

}  // namespace el
