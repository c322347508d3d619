// The menu "Sitzung" and what it does: a lesson saved as the driver's commands, opened
// (replayed from the start state into a fresh window, shown only when every line ran),
// the recently opened lessons, and the question "Änderungen speichern?" before unsaved
// actions are lost. It owns the main window, since opening a lesson replaces it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/arbeitsfenster.h"

class QMenu;
class QWidget;

namespace el::qt {

class Lektionsprogramm final : public QObject {
  Q_OBJECT

 public:
  Lektionsprogramm();
  ~Lektionsprogramm() override;

  Arbeitsfenster& aktiv() { return *aktiv_; }
  const QString& datei() const { return datei_; }

  // Replays the lesson at `pfad` (no question about unsaved actions). On a refused line,
  // an unreadable or foreign file, one message; the window stays as it was. Returns
  // whether the lesson was opened. The message goes to `fehler` where given; with
  // `melden` false it is not shown (the command line's offscreen export), and neither is
  // a progress bar nor is the file added to the recent ones.
  bool oeffnen(const QString& pfad, bool melden = true, QString* fehler = nullptr);
  // Writes the lesson to `pfad`; the reason of a failure in `fehler`.
  bool speichernNach(const QString& pfad, QString* fehler = nullptr);

  // The menu's actions, as the user chooses them.
  void oeffnenFragen();
  bool speichern();
  bool speichernUnter();
  void bildExportieren();
  void tabelleExportieren();

  // "Änderungen speichern?" while something is unsaved: whether to go on.
  bool weiterNachFrage();

  // Lessons of this many lines or more show a progress bar while they are replayed.
  static constexpr int kFortschrittAb = 200;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void einrichten(Arbeitsfenster& a);
  void zuletztFuellen(QMenu* m);
  void zuletztMerken(const QString& pfad);
  QString ordner(const char* schluessel) const;
  void ordnerMerken(const char* schluessel, const QString& pfad);

  std::unique_ptr<Arbeitsfenster> aktiv_;
  QString datei_;
};

// The lines of a lesson run on a window's logic; the first refused one with its number
// and reason. `fortschritt` is called now and then with the lines run; it returns false
// to stop (then the result says so with line 0).
struct Abspielfehler {
  std::uint64_t zeile = 0;  // 0: stopped by the user
  std::string grund;
};
std::optional<Abspielfehler> abspielen(Arbeitsfenster& a, const std::vector<std::string>& zeilen,
                                       const std::function<bool(std::size_t)>& fortschritt = {});

}  // namespace el::qt
