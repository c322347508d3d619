#include "measures/texttemperatur.h"

namespace el {

void Texttemperatur_Click(Sitzung&, View&) {}

}  // namespace el
