// The page "Verteilung" of the picture window: the listed probabilities by rank with
// their entropy terms, or in report mode 4 the log-log view with the power-law fit.
// It paints the lab model's page: ranges, ticks, labels and names come from there.
#pragma once

#include <QImage>
#include <QWidget>

#include "grafik/labormodell.h"

class QChart;
class QChartView;
class QLabel;
class QStackedLayout;

namespace el::qt {

class VerteilungSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit VerteilungSeite(QWidget* parent = nullptr);

  // Paints the page anew unless it shows the same data already; true when it did.
  bool zeichnen(const grafik::Verteilungsseite& v);
  // The chart alone at twice the screen's resolution (or more).
  QImage bild() const;

  // Read-outs for tests and tools.
  bool istLogLog() const { return logLog_; }
  int balkenAnzahl() const { return balken_; }  // bars of the probability series
  int punktAnzahl() const { return punkte_; }   // points of the log-log view
  QChart* chart() const;
  QString hinweis() const;  // the text shown instead of a chart, or ""

 private:
  void balkenZeichnen(const grafik::Verteilungsseite& v);
  void logLogZeichnen(const grafik::Verteilungsseite& v);
  void farbenSetzen(QChart* c) const;

  QStackedLayout* stapel_ = nullptr;
  QChartView* ansicht_ = nullptr;
  QLabel* hinweis_ = nullptr;
  grafik::Verteilungsseite stand_;
  bool gezeichnet_ = false;
  bool logLog_ = false;
  int balken_ = 0;
  int punkte_ = 0;
};

}  // namespace el::qt
