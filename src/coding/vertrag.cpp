#include "coding/vertrag.h"

#include "measures/bericht.h"

namespace el::codierung {

void beginnen(Sitzung& s, bool leeren) {
  s.Modus = 5;
  if (!leeren) return;
  for (int i = 0; i < anzahl(s); ++i) wort(s, i).clear();
}

void abschliessen(Sitzung& s, View& v, float faktor) {
  // The probability is widened exactly; p * length is exact in double (24 + 9 bits),
  // so the factor 1 of the binary codes leaves every term unchanged.
  double summe = 0;
  for (int i = 0; i < anzahl(s); ++i) {
    const double laenge = static_cast<double>(wort(s, i).size());
    summe += static_cast<double>(wahrsch(s, i)) * laenge * static_cast<double>(faktor);
  }
  s.CodeAufwand = summe;
  Ausgabe_Click(s, v);
}

}  // namespace el::codierung
