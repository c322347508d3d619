// The page "Erweiterung" of the picture window: L_k / k of the six codes against k with
// the entropy H and the bound H + 1/k as lines, the same figures as a table (copyable),
// and the entry "Erweiterung k" that writes the k-th extension into the input pane. It
// paints the page's data; it computes no figure of its own.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "grafik/labormodell.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace el::qt {

class ErweiterungsKurven;

class ErweiterungSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit ErweiterungSeite(QWidget* parent = nullptr);

  // Paints the page unless it shows the same already; true when it did.
  bool zeichnen(const grafik::Erweiterungsseite& seite);
  // The user chose k in the box, or pressed "Erweiterung k".
  void beiK(std::function<void(int)> f) { k_ = std::move(f); }
  void beiErweiterung(std::function<void()> f) { erweitern_ = std::move(f); }
  // The chart alone at twice the screen's resolution.
  QImage bild() const;

  QTableWidget* tabelle() const { return tabelle_; }
  QSpinBox* kWahl() const { return kWahl_; }
  QPushButton* knopfErweitern() const { return erweitern_knopf_; }
  QPushButton* knopfKopieren() const { return kopieren_; }

 private:
  ErweiterungsKurven* kurven_ = nullptr;
  QTableWidget* tabelle_ = nullptr;
  QLabel* entropie_ = nullptr;
  QSpinBox* kWahl_ = nullptr;
  QPushButton* erweitern_knopf_ = nullptr;
  QPushButton* kopieren_ = nullptr;
  grafik::Erweiterungsseite stand_;
  bool gezeichnet_ = false;
  std::function<void(int)> k_;
  std::function<void()> erweitern_;
};

}  // namespace el::qt
