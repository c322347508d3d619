#include "measures/parameter.h"

namespace el {

void Auffaelligkeit_Click(Sitzung&, View&) {}
void Bongard_Weiss_Click(Sitzung&, View&) {}
void VScroll3_Change(Sitzung&, View&) {}
void Label8_Click(Sitzung&, View&) {}
void AlphaEntropie_Click(Sitzung&, View&) {}
void VScroll2_Change(Sitzung&, View&) {}
void Label9_Click(Sitzung&, View&) {}

}  // namespace el
