// Records what the user does in the main window as driver command lines: it stands
// between the window and the event router, takes each outermost event (a click, a
// scroll bar's Change) as one line, and the text typed into a text box as a `type`
// line, compared with the text the box held after the last event, so that what the
// program itself writes into a box is never taken for typing.
#pragma once

#include <QObject>
#include <array>
#include <string>

#include "lektion/aufzeichnung.h"
#include "view/view.h"
#include "window/hauptfenster.h"

namespace el::qt {

class QtView;
class QtWindow;

class Aufnahme final : public QObject, public EventSink {
  Q_OBJECT

 public:
  // Sets itself as the window's event sink; all three must outlive it.
  Aufnahme(QtWindow& fenster, QtView& view, Hauptfenster& logik);

  void event(Ctl c, Event e) override;

  lektion::Aufzeichnung& aufzeichnung() { return aufzeichnung_; }
  // Takes the text boxes' texts as they are now as the user's last ones (after a replay).
  void schnappschuss();
  // Records the text boxes the user changed since the last event.
  void tippenPruefen();

 signals:
  // Something was recorded (the window's title shows the unsaved state).
  void geaendert();

 private:
  QtView& view_;
  Hauptfenster& logik_;
  lektion::Aufzeichnung aufzeichnung_;
  std::array<std::string, kAnzahlCtl> texte_{};
  int tiefe_ = 0;
};

}  // namespace el::qt
