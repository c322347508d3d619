#include "measures/bericht.h"

namespace el {

float H(double) {
  return 0;
}
float q(const Sitzung&, float x) {
  return x;
}
void Label4_Click(Sitzung&, View&) {}
void Ausgabe_Click(Sitzung&, View&) {}

}  // namespace el
