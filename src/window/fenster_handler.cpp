#include "window/fenster_handler.h"

namespace el {

void Uebernehmen_Click(Sitzung&, View&) {}
void Feldgroesse_Click(Sitzung&, View&) {}
void Label1_Click(Sitzung&, View&) {}
void VScroll1_Change(Sitzung&, View&) {}
void Label6_Click(Sitzung&, View&) {}

}  // namespace el
