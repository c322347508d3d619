// The picture window "Grafik": the pages "Verteilung", "Codebaum", "Erweiterung" and
// "Nachricht"
// painted from the picture model, rebuilt after every event while the window is visible,
// and "Bild kopieren". It reads the logic; its entries that write into the input pane
// ("Erweiterung k") go through the callback its owner gives, never past the handlers.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "erweiterung/kennlinie.h"
#include "grafik/modell.h"
#include "nachricht/wortliste.h"
#include "window/hauptfenster.h"

class QPushButton;
class QTabWidget;

namespace el::qt {

class AusTextDialog;
class CodebaumSeite;
class ErweiterungSeite;
class NachrichtSeite;
class QtWindow;
class VerteilungSeite;

class GrafikFenster final : public QWidget {
  Q_OBJECT

 public:
  // `logik` and `haupt` must outlive the window.
  GrafikFenster(const Hauptfenster& logik, QtWindow& haupt);
  ~GrafikFenster() override;

  // Shows the window (beside the main window the first time, later where the user left
  // it, always inside the screen) and brings it to the front.
  void oeffnen();
  // The state may have changed: rebuilds the model and repaints the page in front if
  // the window is visible; a hidden window catches up when it is shown.
  void aktualisieren();
  // The drawing of the page in front alone (the whole tree or chart) at twice the
  // screen's resolution or more.
  QImage bild() const;
  // bild() on the clipboard.
  void bildKopieren();

  // Entry lines to be entered and accepted by the program's own handlers.
  void beiEingabe(std::function<void(const std::string&)> f) { eingeben_ = std::move(f); }

  const grafik::GrafikModell& modell() const { return modell_; }
  QTabWidget* seiten() const { return seiten_; }
  VerteilungSeite* verteilung() const { return verteilung_; }
  CodebaumSeite* codebaum() const { return codebaum_; }
  ErweiterungSeite* erweiterung() const { return erweiterung_; }
  NachrichtSeite* nachricht() const { return nachricht_; }
  // "Aus Text …": the dialog, created on first use.
  AusTextDialog& ausText();
  // How many times a page really repainted (for tests and the benchmark).
  int neuGezeichnet() const { return neuGezeichnet_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void aktuelleSeiteZeichnen();

  const Hauptfenster& logik_;
  QtWindow& haupt_;
  grafik::GrafikModell modell_;
  QTabWidget* seiten_ = nullptr;
  VerteilungSeite* verteilung_ = nullptr;
  CodebaumSeite* codebaum_ = nullptr;
  ErweiterungSeite* erweiterung_ = nullptr;
  NachrichtSeite* nachricht_ = nullptr;
  erweiterung::Kennlinienspeicher kennlinien_;  // the extension's figures of the last list
  std::optional<nachricht::Wortliste> worte_;   // what the page "Nachricht" codes with
  bool worteGesetzt_ = false;
  std::function<void(const std::string&)> eingeben_;
  QPushButton* kopieren_ = nullptr;
  QPushButton* ausTextKnopf_ = nullptr;
  AusTextDialog* ausText_ = nullptr;
  std::optional<QRect> verlassen_;  // frame where the user left the window
  bool platziert_ = false;
  int neuGezeichnet_ = 0;
};

}  // namespace el::qt
