// The page "Kompression" of the picture window: the message of the page "Nachricht" coded
// four ways (the current code, arithmetic coding, LZ78, LZW) in a table beside n·H, the
// information and the compressors; a chart of bits per character against the length of
// the message's beginning; and the first steps of each coder: arithmetic coding as nested
// bars with their bounds and certain digits, LZ78 and LZW as phrases shaded alternately
// with what each wrote and added. It paints the lab model's page only.
#pragma once

#include <QWidget>
#include <functional>

#include "grafik/labormodell.h"

class QChart;
class QChartView;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextBrowser;

namespace el::qt {

class Intervallbild;

class KompressionSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit KompressionSeite(QWidget* parent = nullptr);

  // Paints the page unless it shows the same already; true when it did.
  bool zeichnen(const grafik::Kompressionsseite& seite);
  // The chart as "Bild kopieren" takes it.
  QImage bild() const;
  QChart* chart() const;
  QTableWidget* tabelle() const { return tabelle_; }
  QPushButton* abbrechenKnopf() const { return abbrechenKnopf_; }
  // The steps of each coder, a tab each.
  QTabWidget* schritte() const { return schritte_; }
  Intervallbild* intervalle() const { return intervalle_; }
  // "Abbrechen" of the page's computation.
  void beiAbbrechen(std::function<void()> f) { abbrechen_ = std::move(f); }
  const grafik::Kompressionsseite& stand() const { return stand_; }

 private:
  void chartZeichnen(const grafik::Kompressionsseite& s);

  grafik::Kompressionsseite stand_;
  bool gezeichnet_ = false;
  QLabel* hinweis_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* abbrechenKnopf_ = nullptr;
  std::function<void()> abbrechen_;
  QTableWidget* tabelle_ = nullptr;
  QLabel* satz_ = nullptr;
  QWidget* diagramm_ = nullptr;  // the chart and its legend
  QChartView* ansicht_ = nullptr;
  QLabel* legende_ = nullptr;
  QTabWidget* schritte_ = nullptr;
  Intervallbild* intervalle_ = nullptr;
  QPlainTextEdit* bruch_ = nullptr;
  QTextBrowser* lz78_ = nullptr;
  QTextBrowser* lzw_ = nullptr;
};

}  // namespace el::qt
