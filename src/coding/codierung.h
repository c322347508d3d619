// The six coding commands of the menu Codierungsart. Each builds its code (aufbau.h),
// gives every listed symbol its word, computes CodeAufwand and shows the report in mode 5.
// With no listed symbol no word is written and CodeAufwand is 0. Words of unlisted rows
// are left alone. The forms with `p` hand out the record of the construction (replacing
// what p held); the forms without drop it.
#pragma once

#include "coding/schrittprotokoll.h"
#include "state/sitzung.h"
#include "view/view.h"

namespace el {

using el::Schrittprotokoll;

void shannon1_Click(Sitzung& s, View& v, Schrittprotokoll& p);    // two word lengths
void shannon_Click(Sitzung& s, View& v, Schrittprotokoll& p);     // grouped block code
void Lange_Baum_Click(Sitzung& s, View& v, Schrittprotokoll& p);  // long tree
void Fano_Click(Sitzung& s, View& v, Schrittprotokoll& p);
void Huffmann_Click(Sitzung& s, View& v, Schrittprotokoll& p);   // binary Huffman
void Huffmann3_Click(Sitzung& s, View& v, Schrittprotokoll& p);  // ternary Huffman

void shannon1_Click(Sitzung& s, View& v);
void shannon_Click(Sitzung& s, View& v);
void Lange_Baum_Click(Sitzung& s, View& v);
void Fano_Click(Sitzung& s, View& v);
void Huffmann_Click(Sitzung& s, View& v);
void Huffmann3_Click(Sitzung& s, View& v);

}  // namespace el
