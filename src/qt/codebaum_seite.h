// The page "Codebaum" of the picture window: the code tree of the listed rows' words,
// top-down, with the figures the report does not print, and the replay of the recorded
// steps. It draws what the state and the record hold; it builds no code itself.
#pragma once

#include <QGraphicsView>
#include <QWidget>
#include <array>
#include <vector>

#include "grafik/codebaum.h"
#include "grafik/kennzahlen.h"
#include "grafik/schritte.h"
#include "state/sitzung.h"

class QAbstractButton;
class QGraphicsScene;
class QLabel;

namespace el::qt {

// The tree's view: scrolls as usual, zooms with Ctrl and the mouse wheel.
class BaumAnsicht final : public QGraphicsView {
 public:
  using QGraphicsView::QGraphicsView;
  double zoom() const { return transform().m11(); }
  void zoomen(double faktor);  // kept between 5 % and 800 %

 protected:
  void wheelEvent(QWheelEvent* e) override;
};

class CodebaumSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit CodebaumSeite(QWidget* parent = nullptr);

  // Draws the words of the listed rows anew unless they, and the record, are the ones
  // shown already; true when it redrew. `protokoll` may be nullptr (nothing recorded);
  // a record that does not end in the words of the list is ignored.
  bool zeichnen(const Sitzung& s, const grafik::Protokoll* protokoll);

  // Replay: the tree as far as step k of the recorded steps; "all" is the full code.
  void schrittZurueck();
  void schrittVor();
  void alleSchritte();
  int schritt() const { return static_cast<int>(schritt_); }
  int schrittAnzahl() const { return static_cast<int>(schritte_.size()); }

  // Read-outs for tests and tools.
  int blattAnzahl() const { return blaetter_; }  // childless nodes with a word
  int knotenAnzahl() const { return knoten_; }
  const grafik::Kennzahlen& kennzahlen() const { return kennzahlen_; }
  BaumAnsicht* ansicht() const { return ansicht_; }
  QAbstractButton* knopfZurueck() const { return zurueck_; }
  QAbstractButton* knopfVor() const { return vor_; }
  QAbstractButton* knopfAlle() const { return alle_; }

 private:
  // The rows with their words as far as the current step, one list per tree: one tree
  // for the full code and for codes that append digits, a forest while a code that
  // prepends digits (Huffman) is replayed.
  std::vector<std::vector<grafik::Codezeile>> teilbaeume() const;
  void baumZeichnen();
  void baumMalen(const grafik::Codebaum& baum, const std::vector<grafik::Codezeile>& zeilen,
                 double links, int slot, bool teil);
  void kennzahlenZeigen();
  void knoepfeSetzen();

  // What is shown: the full list and the record that belongs to it.
  std::vector<grafik::Codezeile> zeilen_;
  grafik::Codeart art_ = grafik::Codeart::Huffmann;
  std::vector<int> protokollZeilen_;
  std::vector<grafik::Schritt> schritte_;
  std::size_t schritt_ = 0;
  bool gezeichnet_ = false;
  int zweige_ = 2;
  grafik::Kennzahlen kennzahlen_;
  int blaetter_ = 0;
  int knoten_ = 0;
  QPointF wurzel_;  // where the root is drawn

  QGraphicsScene* szene_ = nullptr;
  BaumAnsicht* ansicht_ = nullptr;
  QAbstractButton* zurueck_ = nullptr;
  QAbstractButton* vor_ = nullptr;
  QAbstractButton* alle_ = nullptr;
  QLabel* schrittText_ = nullptr;
  QLabel* hinweis_ = nullptr;
  std::array<QLabel*, 7> werte_{};
};

}  // namespace el::qt
