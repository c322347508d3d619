#include "window/hauptfenster.h"

#include "coding/codierung.h"
#include "input/vorlagen.h"
#include "measures/beenden.h"
#include "measures/bericht.h"
#include "measures/parameter.h"
#include "measures/spezielle.h"
#include "measures/texttemperatur.h"
#include "window/ausblenden.h"
#include "window/uebernehmen.h"
#include "window/zeichenzahl.h"

namespace el {

Handler handlerFor(Ctl c, Event e) {
  if (e == Event::Change) {
    switch (c) {
      case Ctl::VScroll1:
        return VScroll1_Change;
      case Ctl::VScroll2:
        return VScroll2_Change;
      case Ctl::VScroll3:
        return VScroll3_Change;
      case Ctl::VScroll4:
        return VScroll4_Change;
      default:
        return nullptr;
    }
  }
  switch (c) {
    case Ctl::Uebernehmen:
      return Uebernehmen_Click;
    case Ctl::Label4:
      return Label4_Click;
    case Ctl::Label6:
      return Label6_Click;
    case Ctl::Label1:
      return Label1_Click;
    case Ctl::Label10:
      return Label10_Click;
    case Ctl::Label8:
      return Label8_Click;
    case Ctl::Label9:
      return Label9_Click;
    case Ctl::Werte:
      return Werte_Click;
    case Ctl::Verteilung:
      return Verteilung_Click;
    case Ctl::Nutzen:
      return Nutzen_Click;
    case Ctl::Ausgabe:
      return Ausgabe_Click;
    case Ctl::Auffaelligkeit:
      return Auffaelligkeit_Click;
    case Ctl::Bongard_Weiss:
      return Bongard_Weiss_Click;
    case Ctl::AlphaEntropie:
      return AlphaEntropie_Click;
    case Ctl::Texttemperatur:
      return Texttemperatur_Click;
    case Ctl::Feldgroesse:
      return Feldgroesse_Click;
    default:
      return nullptr;
  }
}

CodierHandler codierHandlerFor(Ctl c, Event e) {
  if (e != Event::Click) return nullptr;
  switch (c) {
    case Ctl::shannon1:
      return shannon1_Click;
    case Ctl::shannon:
      return shannon_Click;
    case Ctl::Lange_Baum:
      return Lange_Baum_Click;
    case Ctl::Fano:
      return Fano_Click;
    case Ctl::Huffmann:
      return Huffmann_Click;
    case Ctl::Huffmann3:
      return Huffmann3_Click;
    default:
      return nullptr;
  }
}

bool aendertListe(Ctl c, Event e) {
  if (e == Event::Change) return c == Ctl::VScroll1;
  return c == Ctl::Uebernehmen || c == Ctl::Werte || c == Ctl::Verteilung;
}

void Hauptfenster::event(Ctl c, Event e) {
  // Nested events (the Change of VScroll1 inside the acceptance) run inside this one;
  // the listener hears only of the outermost.
  struct Tiefe {
    int& t;
    explicit Tiefe(int& x) : t(x) { ++t; }
    ~Tiefe() { --t; }
  };
  {
    Tiefe tiefe(tiefe_);
    if (aendertListe(c, e)) code_.reset();
    if (CodierHandler h = codierHandlerFor(c, e)) {
      Schrittprotokoll p;
      h(sitzung_, view_, p);
      code_ = std::move(p);
    } else if (Handler h = handlerFor(c, e)) {
      h(sitzung_, view_);
    }
  }
  if (tiefe_ == 0 && nachher_) nachher_();
}

}  // namespace el
