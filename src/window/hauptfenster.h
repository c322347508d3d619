// The main window's logic: owns the program state and the record of the current code,
// and routes each event of a view to its handler. The same object drives the Qt window
// and the headless view.
#pragma once

#include <functional>
#include <optional>

#include "coding/schrittprotokoll.h"
#include "state/sitzung.h"
#include "view/view.h"

namespace el {

using Handler = void (*)(Sitzung&, View&);
using CodierHandler = void (*)(Sitzung&, View&, Schrittprotokoll&);

// The handler of (control, event), or nullptr when that event has none. The coding
// commands are not here: they keep a record and come from codierHandlerFor.
Handler handlerFor(Ctl c, Event e);
// The coding command of (control, event) in its form with a record, or nullptr.
CodierHandler codierHandlerFor(Ctl c, Event e);
// Whether the event changes the list that a code was built on: an acceptance, a
// template (Werte, Verteilung) or the symbol count (the Change of VScroll1).
bool aendertListe(Ctl c, Event e);

class Hauptfenster final : public EventSink {
 public:
  explicit Hauptfenster(View& view) : view_(view) {}

  // Runs the handler of (c, e) to completion; does nothing when there is none. A coding
  // command makes its code current; an event that changes the list ends the current
  // code before its handler runs. After the outermost event the listener, if any, runs.
  void event(Ctl c, Event e) override;

  // The view the handlers write to: for entries of the picture window that enter lines
  // into the input pane the way a user does.
  View& view() { return view_; }
  // Whether such entries may act now: while the menu "Grafik" is shown.
  bool eingabeMoeglich() const { return view_.isShown(Ctl::Grafik); }

  Sitzung& sitzung() { return sitzung_; }
  const Sitzung& sitzung() const { return sitzung_; }

  // The record of the current code: from a coding command until the list changes;
  // empty while no code is current.
  const std::optional<Schrittprotokoll>& code() const { return code_; }

  // Called once after each event from outside has run to completion (events that a
  // handler raises inside it included); one listener, a later one replaces it.
  void nachJedemEreignis(std::function<void()> f) { nachher_ = std::move(f); }

 private:
  View& view_;
  Sitzung sitzung_{};
  std::optional<Schrittprotokoll> code_;
  std::function<void()> nachher_;
  int tiefe_ = 0;  // events running, nested ones included
};

}  // namespace el
