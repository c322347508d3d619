// The picture window "Grafik": the pages "Verteilung", "Codebaum", "Erweiterung",
// "Nachricht", "Gedächtnis" and "Kanal" painted from the lab session's model (the slow work
// of every page and of "Aus Text" runs in one worker thread, one job at a time), and "Bild
// kopieren". Every
// user action goes to the session as a command; the window repaints once when the outermost
// command or event has run. Esc and Ctrl+W close it.
#pragma once

#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <thread>

#include "grafik/grafik_sitzung.h"
#include "grafik/labormodell.h"
#include "lektion/aufzeichnung.h"

class QPushButton;
class QTabWidget;

namespace el::qt {

class AusTextDialog;
class CodebaumSeite;
class ErweiterungSeite;
class KanalSeite;
class KompressionSeite;
class GedaechtnisSeite;
class NachrichtSeite;
class QtWindow;
class VerteilungSeite;

class GrafikFenster final : public QWidget {
  Q_OBJECT

 public:
  // `labor` and `haupt` must outlive the window.
  GrafikFenster(grafik::GrafikSitzung& labor, QtWindow& haupt);
  ~GrafikFenster() override;

  // Shows the window (beside the main window the first time, later where the user left
  // it, always inside the screen) and brings it to the front.
  void oeffnen();
  // The state may have changed: repaints the page in front if the window is visible and
  // no command of its own is running; a hidden window catches up when it is shown.
  void aktualisieren();
  // Runs a command of the lab session as a user action, then repaints once.
  void befehl(const std::function<grafik::Ablehnung()>& f);
  // The same, recorded as `zeile` when it ran (see lektion::Aufzeichnung for the key).
  void befehl(const std::function<grafik::Ablehnung()>& f, std::string zeile,
              std::string_view schluessel = {});
  // The frame the window had when the program last ended: it reopens there, moved
  // inside the current screen where that frame no longer fits.
  void platzVorgeben(const QRect& rahmen) { verlassen_ = rahmen; }
  // Where the window's and its dialog's actions are recorded; none by default.
  void aufzeichnen(lektion::Aufzeichnung* a) { aufzeichnung_ = a; }
  // The drawing of the page in front alone (the whole tree or chart) at twice the
  // screen's resolution or more; a null image on a page without a picture.
  QImage bild() const;
  // bild() on the clipboard; nothing on a page without a picture.
  void bildKopieren();

  const grafik::Labormodell& modell() const { return modell_; }
  QTabWidget* seiten() const { return seiten_; }
  VerteilungSeite* verteilung() const { return verteilung_; }
  CodebaumSeite* codebaum() const { return codebaum_; }
  ErweiterungSeite* erweiterung() const { return erweiterung_; }
  NachrichtSeite* nachricht() const { return nachricht_; }
  KanalSeite* kanal() const { return kanal_; }
  KompressionSeite* kompression() const { return kompression_; }
  GedaechtnisSeite* gedaechtnis() const { return gedaechtnis_; }
  // A job of the lab runs in the worker now (for tests: wait until it is done).
  bool rechnet() const { return arbeiter_.joinable(); }
  QPushButton* knopfKopieren() const { return kopieren_; }
  // "Aus Text …": the dialog, created on first use.
  AusTextDialog& ausText();
  // Whether a job runs in the worker or the message's coding is due.
  bool arbeitet() const { return arbeiter_.joinable() || !modell_.nachricht.codiert; }
  // How many times a page really repainted (for tests and the benchmark).
  int neuGezeichnet() const { return neuGezeichnet_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void zeichnen();
  // The size the largest page asks for, with tabs, buttons and margins.
  QSize noetigeGroesse() const;
  // That, but no smaller than the usual first size.
  QSize wunschGroesse() const;
  // Grows the window to what the page in front needs now, inside the screen.
  void mitSeiteWachsen();
  // Hands the lab's next due job (of any page or the dialog "Aus Text") to the one worker
  // thread, if it is free; its result is applied here as a command of the window.
  void rechnen();

  grafik::GrafikSitzung& labor_;
  QtWindow& haupt_;
  grafik::Labormodell modell_;
  QTabWidget* seiten_ = nullptr;
  VerteilungSeite* verteilung_ = nullptr;
  CodebaumSeite* codebaum_ = nullptr;
  ErweiterungSeite* erweiterung_ = nullptr;
  NachrichtSeite* nachricht_ = nullptr;
  KanalSeite* kanal_ = nullptr;
  KompressionSeite* kompression_ = nullptr;
  GedaechtnisSeite* gedaechtnis_ = nullptr;
  std::thread arbeiter_;           // the one worker: the lab's jobs, one at a time
  QTimer* fortschritt_ = nullptr;  // redraws the page Gedächtnis while its job runs
  QPushButton* kopieren_ = nullptr;
  QPushButton* ausTextKnopf_ = nullptr;
  AusTextDialog* ausText_ = nullptr;
  std::optional<QRect> verlassen_;  // frame where the user left the window
  bool platziert_ = false;
  QSize eigeneGroesse_;            // the size the program gave the window last
  bool groesseVomNutzer_ = false;  // the user has sized the window: it keeps that
  int befehle_ = 0;                // commands running, nested ones included
  lektion::Aufzeichnung* aufzeichnung_ = nullptr;
  int neuGezeichnet_ = 0;
};

}  // namespace el::qt
