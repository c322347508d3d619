// The page "Nachricht" of the picture window: a message typed or pasted is coded with the
// current code (its pieces with their words, the digit stream shaded symbol by symbol,
// its length against n·H and a block code, unknown characters marked), and a digit
// string is read back step by step; choosing a step highlights its path in the tree of
// the page "Codebaum". The data comes from the page builders of src/nachricht.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "nachricht/nachrichtbild.h"
#include "nachricht/wortliste.h"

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
  ~NachrichtSeite() override;

  // The words of the current code, or nothing while no code is current.
  void setzen(const std::optional<nachricht::Wortliste>& liste);
  // Called with the path of the chosen step ("" when none), for the code tree.
  void beiPfad(std::function<void(const std::string&)> f) { pfad_ = std::move(f); }

  QPlainTextEdit* eingabe() const { return eingabe_; }
  QLineEdit* ziffernEingabe() const { return ziffernEingabe_; }
  QPushButton* knopfDecodieren() const { return decodieren_; }
  QListWidget* schritte() const { return schritte_; }
  const nachricht::Nachrichtbild& bild() const { return bild_; }
  const nachricht::Lesebild& lesebild() const { return lese_; }
  QString zusammenfassung() const;
  QString leseergebnis() const;
  // Whether the message is being coded (once typing pauses, in a worker thread).
  bool arbeitet() const { return arbeiter_.joinable() || faellig_; }

 private:
  struct Codiert;
  void codieren();
  void zeigen(const Codiert& c);
  void decodieren();

  std::optional<nachricht::Wortliste> liste_;
  nachricht::Nachrichtbild bild_;
  nachricht::Lesebild lese_;
  QLabel* hinweis_ = nullptr;
  QPlainTextEdit* eingabe_ = nullptr;
  QTextBrowser* stuecke_ = nullptr;
  QTextBrowser* ziffern_ = nullptr;
  QLabel* zusammenfassung_ = nullptr;
  QLineEdit* ziffernEingabe_ = nullptr;
  QPushButton* decodieren_ = nullptr;
  QListWidget* schritte_ = nullptr;
  QLabel* ergebnis_ = nullptr;
  std::function<void(const std::string&)> pfad_;
  QTimer* tippPause_ = nullptr;  // the message is coded once typing pauses
  std::thread arbeiter_;         // codes the message; one at a time
  bool faellig_ = false;         // the message or the code changed while it ran
  std::string langeNachricht_;   // a paste too long for the pane; typing replaces it
};

}  // namespace el::qt
