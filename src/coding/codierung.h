// The six coding commands of the menu Codierungsart. Each gives every listed symbol a
// code word, computes CodeAufwand and shows the report in mode 5. With no listed symbol
// no word is written and CodeAufwand is 0. Words of unlisted rows are left alone.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

void shannon1_Click(Sitzung& s, View& v);    // block code with two word lengths
void shannon_Click(Sitzung& s, View& v);     // grouped block code
void Lange_Baum_Click(Sitzung& s, View& v);  // long tree
void Fano_Click(Sitzung& s, View& v);
void Huffmann_Click(Sitzung& s, View& v);   // binary Huffman
void Huffmann3_Click(Sitzung& s, View& v);  // ternary Huffman

}  // namespace el
