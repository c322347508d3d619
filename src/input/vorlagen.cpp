#include "input/vorlagen.h"

namespace el {

void Werte_Click(Sitzung&, View&) {}
void Nutzen_Click(Sitzung&, View&) {}
void Verteilung_Click(Sitzung&, View&) {}
void VScroll4_Change(Sitzung&, View&) {}
void Label10_Click(Sitzung&, View&) {}

}  // namespace el
