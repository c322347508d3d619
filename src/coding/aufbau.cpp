#include "coding/aufbau.h"

#include "coding/bauarten.h"

namespace el {

Aufbau begonnen(Codeart art, const Liste& l) {
  Aufbau a;
  a.reihe = l.zeilen;
  a.worte.resize(l.zeilen.size());
  a.protokoll.art = art;
  a.protokoll.zeilen.assign(l.zeilen.begin(), l.zeilen.end());
  return a;
}

void schritt(Aufbau& a, Stelle stelle, Schrittinfo info) {
  a.protokoll.schritte.push_back({stelle, std::move(info)});
}

Aufbau aufbauen(Codeart art, const Liste& l) {
  switch (art) {
    case Codeart::Shannon1:
      return shannon1Aufbau(l);
    case Codeart::Shannon:
      return shannonAufbau(l);
    case Codeart::LangerBaum:
      return langerBaumAufbau(l);
    case Codeart::Fano:
      return fanoAufbau(l);
    case Codeart::Huffmann:
      return huffmannAufbau(l);
    case Codeart::Huffmann3:
      return huffmann3Aufbau(l);
  }
  return begonnen(art, l);
}

}  // namespace el
