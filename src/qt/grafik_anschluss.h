// Connects the picture window "Grafik" to the main window: holds the lab session from the
// start (its choices live while the window is closed), creates the window on the first
// choice of the menu entry "Grafik", opens it on every later choice, and lets it follow
// the state once after every outermost event. The lab's entries run as the main window's
// own events, through the Qt window's forward, so the focus rules run as after a click.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

#include "grafik/grafik_sitzung.h"
#include "lektion/aufzeichnung.h"
#include "window/hauptfenster.h"

class QAction;

namespace el::qt {

class GrafikFenster;
class QtWindow;

class GrafikAnschluss final : public QObject {
  Q_OBJECT

 public:
  // `logik` and `haupt` must outlive this object.
  GrafikAnschluss(Hauptfenster& logik, QtWindow& haupt);
  ~GrafikAnschluss() override;

  // Creates the window if need be, shows it and brings it to the front.
  GrafikFenster& oeffnen();
  // The window, or nullptr before it was first opened.
  GrafikFenster* fenster() const { return fenster_.get(); }
  grafik::GrafikSitzung& labor() { return labor_; }
  // Where the picture window records the user's actions (it may not exist yet).
  void aufzeichnen(lektion::Aufzeichnung* a);
  // The frame the window is to open in when it is created (a remembered place).
  void platzVorgeben(const QRect& rahmen) { platz_ = rahmen; }
  // Main-window actions whose shortcuts also act while the picture window is in front
  // (the window gets them now or when it is created).
  void tastenTeilen(const QList<QAction*>& aktionen);

 private:
  Hauptfenster& logik_;
  QtWindow& haupt_;
  grafik::GrafikSitzung labor_;
  std::unique_ptr<GrafikFenster> fenster_;
  lektion::Aufzeichnung* aufzeichnung_ = nullptr;
  std::optional<QRect> platz_;
  QList<QAction*> geteilt_;
};

}  // namespace el::qt
