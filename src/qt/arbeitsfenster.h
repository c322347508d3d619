// One main window with all that belongs to it: its view, its logic, the picture window's
// lab and the recording of the lesson. Opening a lesson builds a new one, replays the
// lesson into it while it is hidden, and shows it only when every line ran.
#pragma once

#include "qt/aufnahme.h"
#include "qt/grafik_anschluss.h"
#include "qt/qt_view.h"
#include "qt/qt_window.h"
#include "window/hauptfenster.h"

namespace el::qt {

struct Arbeitsfenster {
  QtWindow fenster;
  QtView view{fenster};
  Hauptfenster logik{view};
  GrafikAnschluss grafik{logik, fenster};
  Aufnahme* aufnahme;  // a child of `fenster`, its event sink

  Arbeitsfenster() : aufnahme(new Aufnahme(fenster, view, logik)) {
    grafik.aufzeichnen(&aufnahme->aufzeichnung());
  }
  ~Arbeitsfenster() {
    // The recording goes first: nothing the window does while it is torn down reaches it.
    grafik.aufzeichnen(nullptr);
    fenster.setEventSink(nullptr);
    delete aufnahme;
  }
  Arbeitsfenster(const Arbeitsfenster&) = delete;
  Arbeitsfenster& operator=(const Arbeitsfenster&) = delete;
};

}  // namespace el::qt
