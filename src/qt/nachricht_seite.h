// The page "Nachricht" of the picture window: a message typed or pasted is coded with the
// current code (its pieces with their words, the digit stream shaded symbol by symbol,
// its length against n·H and a block code, unknown characters marked), and a digit
// string is read back step by step; choosing a step highlights its path in the tree of
// the page "Codebaum". It paints the lab model's page; what the user types (once typing
// pauses), reads and chooses goes to the lab session as commands. The pane does not wrap,
// and a paste too long for it goes on without entering it.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "grafik/labormodell.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace el::qt {

class NachrichtSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit NachrichtSeite(QWidget* parent = nullptr);

  // Paints the page unless it shows the same already; true when it did.
  bool zeichnen(const grafik::Nachrichtseite& seite);
  // The user's actions: the message typed, "Decodieren" on a digit string, a read step
  // chosen (1 up; 0: none).
  void beiNachricht(std::function<void(const std::string&)> f) { nachricht_ = std::move(f); }
  void beiDecodieren(std::function<void(const std::string&)> f) { decodieren_f_ = std::move(f); }
  void beiLeseschritt(std::function<void(int)> f) { leseschritt_ = std::move(f); }

  QPlainTextEdit* eingabe() const { return eingabe_; }
  QLineEdit* ziffernEingabe() const { return ziffernEingabe_; }
  QPushButton* knopfDecodieren() const { return decodieren_; }
  QListWidget* schritte() const { return schritte_; }
  const grafik::Nachrichtseite& stand() const { return stand_; }
  QString zusammenfassung() const;
  QString leseergebnis() const;
  // Whether typing has not paused yet or the message shown is not yet coded.
  bool arbeitet() const;

 private:
  grafik::Nachrichtseite stand_;
  bool gezeichnet_ = false;
  QLabel* hinweis_ = nullptr;
  QPlainTextEdit* eingabe_ = nullptr;
  QTextBrowser* stuecke_ = nullptr;
  QTextBrowser* ziffern_ = nullptr;
  QLabel* zusammenfassung_ = nullptr;
  QLineEdit* ziffernEingabe_ = nullptr;
  QPushButton* decodieren_ = nullptr;
  QListWidget* schritte_ = nullptr;
  QLabel* ergebnis_ = nullptr;
  std::function<void(const std::string&)> nachricht_;
  std::function<void(const std::string&)> decodieren_f_;
  std::function<void(int)> leseschritt_;
  QTimer* tippPause_ = nullptr;  // the message goes on once typing pauses
};

}  // namespace el::qt
