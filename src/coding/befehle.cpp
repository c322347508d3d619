// The coding commands: build the code from the list, apply it, report.
#include "coding/aufbau.h"
#include "coding/codierung.h"
#include "coding/vertrag.h"

namespace el {

namespace {

void ausfuehren(Codeart art, Sitzung& s, View& v, Schrittprotokoll& p) {
  const Liste l = listeVon(s);
  anwenden(s, v, aufbauen(art, l), l, p);
}

}  // namespace

using el::Codeart;

void shannon1_Click(Sitzung& s, View& v, Schrittprotokoll& p) {
  ausfuehren(Codeart::Shannon1, s, v, p);
}
void shannon_Click(Sitzung& s, View& v, Schrittprotokoll& p) {
  ausfuehren(Codeart::Shannon, s, v, p);
}
void Lange_Baum_Click(Sitzung& s, View& v, Schrittprotokoll& p) {
  ausfuehren(Codeart::LangerBaum, s, v, p);
}
void Fano_Click(Sitzung& s, View& v, Schrittprotokoll& p) {
  ausfuehren(Codeart::Fano, s, v, p);
}
void Huffmann_Click(Sitzung& s, View& v, Schrittprotokoll& p) {
  ausfuehren(Codeart::Huffmann, s, v, p);
}
void Huffmann3_Click(Sitzung& s, View& v, Schrittprotokoll& p) {
  ausfuehren(Codeart::Huffmann3, s, v, p);
}

}  // namespace el
