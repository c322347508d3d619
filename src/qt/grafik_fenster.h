// The picture window "Grafik": the pages "Verteilung" and "Codebaum" drawn from the
// state, redrawn after every report while it is visible, and "Bild kopieren".
// It reads the state only; it never raises an event of the main window.
#pragma once

#include <QWidget>

#include "grafik/schritte.h"
#include "state/sitzung.h"

class QPushButton;
class QTabWidget;

namespace el::qt {

class CodebaumSeite;
class MainWindow;
class VerteilungSeite;

class GrafikFenster final : public QWidget {
  Q_OBJECT

 public:
  // Follows `haupt`: opens on its menu entry "Grafik", redraws after its reports.
  // `s` must outlive the window.
  GrafikFenster(const Sitzung& s, MainWindow& haupt);
  ~GrafikFenster() override;

  // Shows the window (beside the main window the first time) and brings it to the front.
  void oeffnen();
  // The state changed: redraws the current page if the window is visible, else later.
  void aktualisieren();
  // The current page as an image on the clipboard.
  void bildKopieren();

  QTabWidget* seiten() const { return seiten_; }
  VerteilungSeite* verteilung() const { return verteilung_; }
  CodebaumSeite* codebaum() const { return codebaum_; }
  // How many times a page really redrew (for tests and the benchmark).
  int neuGezeichnet() const { return neuGezeichnet_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void aktuelleSeiteZeichnen();
  const grafik::Protokoll* aufgezeichneteSchritte() const;

  const Sitzung& s_;
  MainWindow& haupt_;
  // ---- Recorded steps of the coding commands --------------------------------------------
  // The window listens to its session for as long as it lives; aufgezeichneteSchritte()
  // is the one place where the record is read.
  grafik::Protokoll protokoll_;
  grafik::Mitschnitt mitschnitt_{s_, protokoll_};
  // -----------------------------------------------------------------------------------------
  QTabWidget* seiten_ = nullptr;
  VerteilungSeite* verteilung_ = nullptr;
  CodebaumSeite* codebaum_ = nullptr;
  QPushButton* kopieren_ = nullptr;
  bool platziert_ = false;
  int neuGezeichnet_ = 0;
};

}  // namespace el::qt
