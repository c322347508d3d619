#include "coding/codierung.h"

namespace el {

void shannon1_Click(Sitzung&, View&) {}
void shannon_Click(Sitzung&, View&) {}
void Lange_Baum_Click(Sitzung&, View&) {}
void Fano_Click(Sitzung&, View&) {}
void Huffmann_Click(Sitzung&, View&) {}
void Huffmann3_Click(Sitzung&, View&) {}

}  // namespace el
