// The window's own handlers: the accept label and the symbol-count panel, and
// "Ausblenden".
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

void Uebernehmen_Click(Sitzung& s, View& v);  // runs the acceptance and shows its results
void Feldgroesse_Click(Sitzung& s, View& v);  // opens the symbol-count panel
void Label1_Click(Sitzung& s, View& v);       // "Ende" of the symbol-count panel
void VScroll1_Change(Sitzung& s, View& v);    // writes the bar's value into Wert
void Label6_Click(Sitzung& s, View& v);       // "Ausblenden"

}  // namespace el
