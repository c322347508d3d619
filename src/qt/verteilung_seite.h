// The page "Verteilung" of the picture window: the listed probabilities by rank with
// their entropy terms, or in report mode 4 the log-log view with the power-law fit.
// It only draws what the state holds; it computes no figure the report prints.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "state/sitzung.h"

class QChart;
class QChartView;

namespace el::qt {

class VerteilungSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit VerteilungSeite(QWidget* parent = nullptr);

  // Draws the state anew unless it shows the same data already; true when it redrew.
  bool zeichnen(const Sitzung& s);

  // Read-outs for tests and tools.
  bool istLogLog() const { return logLog_; }
  int balkenAnzahl() const { return balken_; }  // bars of the probability series
  int punktAnzahl() const { return punkte_; }   // points of the log-log view
  QChart* chart() const;

 private:
  // Everything the picture depends on, to skip redraws when nothing changed.
  struct Stand {
    bool logLog = false;
    std::vector<float> p;
    std::vector<std::string> symbole;
    double konst = 0, exp = 0;
    float korr = 0;
    bool operator==(const Stand&) const = default;
  };

  void balkenZeichnen(const Stand& st);
  void logLogZeichnen(const Stand& st);

  QChartView* ansicht_ = nullptr;
  Stand stand_;
  bool gezeichnet_ = false;
  bool logLog_ = false;
  int balken_ = 0;
  int punkte_ = 0;
};

}  // namespace el::qt
