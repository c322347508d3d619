// The page "Gedächtnis" of the picture window: the N-gram entropies of the source text as
// a table (sparse rows shaded, with the note why) and as a chart of F_N and H_N / N
// against N (with Shannon's values for English where the model has them), the
// approximation drawn from the text's model, and the compressors beside F_1, the best F_N
// and the Huffman code. It paints the lab model's page and forwards the user's actions.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "grafik/labormodell.h"

class QChart;
class QChartView;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedLayout;
class QTableWidget;

namespace el::qt {

class GedaechtnisSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit GedaechtnisSeite(QWidget* parent = nullptr);

  // Paints the page unless it shows the same already; true when it did.
  bool zeichnen(const grafik::Gedaechtnisseite& s);
  // The chart alone at twice the screen's resolution (or more).
  QImage bild() const;

  enum class Wahl { Ordnung, Laenge, Saat };
  void beiWahl(std::function<void(Wahl, int)> f) { wahl_ = std::move(f); }
  void beiNeuZiehen(std::function<void()> f) { neu_ = std::move(f); }
  void beiAbbrechen(std::function<void()> f) { abbrechen_ = std::move(f); }

  // Read-outs for tests and tools.
  QChart* chart() const;
  QTableWidget* tabelle() const { return tabelle_; }
  QTableWidget* vergleich() const { return vergleich_; }
  QSpinBox* ordnung() const { return ordnung_; }
  QSpinBox* laenge() const { return laenge_; }
  QSpinBox* saat() const { return saat_; }
  QPushButton* knopfNeuZiehen() const { return neuKnopf_; }
  QPushButton* knopfAbbrechen() const { return abbrechenKnopf_; }
  QPlainTextEdit* naeherung() const { return naeherung_; }
  QLabel* duennHinweis() const { return duenn_; }
  // One bar per compressor, shown while they run.
  const std::vector<QProgressBar*>& fortschritt() const { return fortschritt_; }
  const grafik::Gedaechtnisseite& stand() const { return stand_; }

 private:
  void chartZeichnen(const grafik::Gedaechtnisseite& s);

  QLabel* quelle_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* abbrechenKnopf_ = nullptr;
  std::vector<QProgressBar*> fortschritt_;
  QStackedLayout* stapel_ = nullptr;
  QChartView* ansicht_ = nullptr;
  QLabel* hinweis_ = nullptr;
  QLabel* referenz_ = nullptr;
  QTableWidget* tabelle_ = nullptr;
  QLabel* duenn_ = nullptr;
  QTableWidget* vergleich_ = nullptr;
  QLabel* erklaerung_ = nullptr;
  QSpinBox* ordnung_ = nullptr;
  QSpinBox* laenge_ = nullptr;
  QSpinBox* saat_ = nullptr;
  QPushButton* neuKnopf_ = nullptr;
  QPlainTextEdit* naeherung_ = nullptr;
  grafik::Gedaechtnisseite stand_;
  bool gezeichnet_ = false;
  std::function<void(Wahl, int)> wahl_;
  std::function<void()> neu_, abbrechen_;
};

}  // namespace el::qt
