// The mode commands of the menu Spezielle and the deviation and alpha panels.
// They set Modus and the parameters and run the report; the report itself computes.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

void Auffaelligkeit_Click(Sitzung& s, View& v);  // mode 1, closes both lower panels
void Bongard_Weiss_Click(Sitzung& s, View& v);   // mode 2, opens the deviation panel
void VScroll3_Change(Sitzung& s, View& v);       // AbweichWert, then the report
void Label8_Click(Sitzung& s, View& v);          // "Ende" of the deviation panel
void AlphaEntropie_Click(Sitzung& s, View& v);   // mode 3, opens the alpha panel
void VScroll2_Change(Sitzung& s, View& v);       // AlphaFix and AlphaKehr, then the report
void Label9_Click(Sitzung& s, View& v);          // "Ende" of the alpha panel

}  // namespace el
