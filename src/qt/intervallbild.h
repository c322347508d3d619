// The arithmetic coder's steps as nested bars: each row spans the interval before the
// step, and its shaded part is the interval after it; below the bar the exact bounds and
// the digits certain from then on, a line each. The widget asks for the width of its
// longest label and text, so that in a scroll area nothing runs past its right edge.
#pragma once

#include <QWidget>
#include <vector>

#include "grafik/labormodell.h"

namespace el::qt {

class Intervallbild final : public QWidget {
  Q_OBJECT

 public:
  explicit Intervallbild(QWidget* parent = nullptr) : QWidget(parent) {}
  void setzen(std::vector<grafik::Intervallbalken> b);
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override { return minimumSizeHint(); }

  // What a row paints at the current width: a text in its box, or a bar (text empty).
  struct Stueck {
    QRect rechteck;
    QString text;
  };
  // Every piece of every row, as paintEvent draws them.
  std::vector<Stueck> stuecke() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int zeilenHoehe() const;
  int linkerRand() const;
  QString beschriftung(std::size_t i) const;

  std::vector<grafik::Intervallbalken> balken_;
};

}  // namespace el::qt
