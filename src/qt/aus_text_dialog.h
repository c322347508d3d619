// "Aus Text …" of the picture window: widgets and painting only. Every user action goes
// to the lab session's source (grafik::AusTextQuelle), which decides; the dialog shows its
// model after each, runs its jobs (counting, reading a file) in a worker thread, and
// passes "Übernehmen" to its owner, which runs it as the session's command. Typed text is passed on
// once typing pauses, and the pane does not wrap, so a long pasted line stays quick.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grafik/aus_text_quelle.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace el::qt {

class AusTextDialog final : public QDialog {
  Q_OBJECT

 public:
  // `quelle` (the lab session's) must outlive the dialog.
  explicit AusTextDialog(grafik::AusTextQuelle& quelle, QWidget* parent = nullptr);
  ~AusTextDialog() override;

  // Called on "Übernehmen".
  void beiUebernehmen(std::function<void()> f) { uebernehmen_ = std::move(f); }
  // Called when the source may have a job due: the owner's worker takes it from the lab
  // session and calls auftragFertig() once its result is applied.
  void beiArbeit(std::function<void()> f) { arbeit_ = std::move(f); }
  void auftragFertig();
  // Called with the driver's line of each choice the source took (and the key under
  // which a later line of the same kind replaces it while the user goes on typing).
  using Befehlsmeldung =
      std::function<void(const std::string& zeile, const std::string& schluessel)>;
  void beiBefehl(Befehlsmeldung f) { melden_ = std::move(f); }
  // Called when the read of a file has hashed it: the line reported for the file
  // (`alt`) is to read `neu`, which names the file with its SHA-256.
  using Nachtrag = std::function<void(const std::string& alt, const std::string& neu)>;
  void beiNachtrag(Nachtrag f) { nachtragen_ = std::move(f); }
  // Reads a file in the worker thread; the table follows when it is done.
  void dateiLesen(const QString& pfad);
  // Whether the program takes entries now; "Übernehmen" is greyed while it does not.
  void eingabeErlauben(bool ja);
  // Whether a job (counting or reading) is running or due.
  bool arbeitet() const { return quelle_.modell().zaehlt; }

  QPlainTextEdit* text() const { return text_; }
  QComboBox* einheit() const { return einheit_; }
  QComboBox* probe() const { return probe_; }
  const std::vector<QCheckBox*>& schalter() const { return schalter_; }
  QTableWidget* tabelle() const { return tabelle_; }
  QLabel* summe() const { return summe_; }
  QLabel* hinweis() const { return hinweis_; }
  // Says that a pasted text too long for the pane is counted without it.
  QLabel* langerText() const { return langerText_; }
  QPushButton* knopfUebernehmen() const { return uebernehmenKnopf_; }
  QPushButton* knopfAbbrechen() const { return abbrechen_; }
  QProgressBar* fortschritt() const { return fortschritt_; }
  const grafik::AusTextQuelle& quelle() const { return quelle_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void anwenden();
  void starten();
  void melden(const std::string& zeile, const std::string& schluessel = {});

  grafik::AusTextQuelle& quelle_;
  QPlainTextEdit* text_ = nullptr;
  QComboBox* einheit_ = nullptr;
  std::vector<QCheckBox*> schalter_;
  QComboBox* probe_ = nullptr;
  QLabel* quelleText_ = nullptr;
  QTableWidget* tabelle_ = nullptr;
  QLabel* summe_ = nullptr;
  QLabel* hinweis_ = nullptr;
  QLabel* langerText_ = nullptr;
  QPushButton* datei_ = nullptr;
  QPushButton* abbrechen_ = nullptr;
  QProgressBar* fortschritt_ = nullptr;
  QPushButton* uebernehmenKnopf_ = nullptr;
  QTimer* tippPause_ = nullptr;  // typed text goes on once typing pauses
  QTimer* anzeige_ = nullptr;    // progress while a file is read
  std::function<void()> uebernehmen_;
  std::function<void()> arbeit_;
  Befehlsmeldung melden_;
  Nachtrag nachtragen_;
  // The line reported for the file being read, until its read yields the hash.
  std::string dateiPfad_, dateiZeile_;
  std::uint64_t gezeigterStand_ = 0;
};

}  // namespace el::qt
