// The main window's logic: owns the program state and routes each event of a view to
// its handler. The same object drives the Qt window and the headless view.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

using Handler = void (*)(Sitzung&, View&);

// The handler of (control, event), or nullptr when that event has none.
Handler handlerFor(Ctl c, Event e);

class Hauptfenster final : public EventSink {
 public:
  explicit Hauptfenster(View& view) : view_(view) {}

  // Runs the handler of (c, e) to completion; does nothing when there is none.
  void event(Ctl c, Event e) override;

  Sitzung& sitzung() { return sitzung_; }
  const Sitzung& sitzung() const { return sitzung_; }

 private:
  View& view_;
  Sitzung sitzung_{};
};

}  // namespace el
