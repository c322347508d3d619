#include "window/eingabeweg.h"

namespace el {

void eingebenUndAnnehmen(EventSink& fenster, View& v, const std::string& zeilen) {
  fenster.event(Ctl::Nutzen, Event::Click);
  v.setText(Ctl::Wertaendern, zeilen);
  fenster.event(Ctl::Uebernehmen, Event::Click);
}

}  // namespace el
