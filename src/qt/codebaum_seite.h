// The page "Codebaum" of the picture window: the tree of the current code with its
// figures, and the replay of its steps. It paints the lab model's code page and the
// forest that src/grafik lays out for the step shown; its step buttons go to the lab
// session as commands. Zoom and scrolling are the view's own.
#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grafik/labormodell.h"
#include "grafik/wald.h"

class QAbstractButton;
class QGraphicsScene;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QPainter;

namespace el::qt {

// The tree's view: scrolls as usual, zooms with Ctrl and the mouse wheel, down to
// whatever shows the whole tree.
class TreeView final : public QGraphicsView {
 public:
  using QGraphicsView::QGraphicsView;
  double zoom() const { return transform().m11(); }
  // The zoom that shows the whole scene in the viewport.
  double passenderZoom() const;
  // Kept between the smaller of 5 % and the fitting zoom, and 800 %.
  void zoomen(double faktor);
  // The whole tree in the view, however large.
  void einpassen();
  // Told after every change of the zoom.
  std::function<void()> beiZoom;

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  void setzeZoom(double z);
};

class CodebaumSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit CodebaumSeite(QWidget* parent = nullptr);

  enum class Aktion { Zurueck, Vor, Alle };
  // Called with the step button the user pressed.
  void beiAktion(std::function<void(Aktion)> f) { aktion_ = std::move(f); }

  // Paints the page unless it shows the same already; true when it did. A new code opens
  // at 100 % on the root; a step keeps the zoom and the place in view, and the scene holds
  // the finished tree at every step, so "Einpassen" fits that.
  bool zeichnen(const grafik::Codebaumseite& seite);
  // The whole tree alone, labels included, at twice the screen's resolution (less only
  // where the picture would exceed 16384 pixels on a side).
  QImage bild();
  // The same drawing on any device (a vector file keeps its text as text), scaled into
  // `ziel`; its own size is bildGroesse().
  void malen(QPainter& maler, const QRectF& ziel);
  QSizeF bildGroesse() const;

  int schritt() const { return stand_.schritt; }
  int schrittAnzahl() const { return stand_.schritte; }
  // The view at 100 % on the root, as a new code opens.
  void aufWurzel();

  // Read-outs for tests and tools.
  int blattAnzahl() const { return blaetter_; }  // leaves that carry a word
  int knotenAnzahl() const { return knoten_; }
  int hervorgehobeneKanten() const { return hervorgehoben_; }
  bool beschriftet() const { return beschriftet_; }  // labels shown (not only dots)
  QString hinweis() const;                           // the sentence shown instead of a tree
  QPointF wurzel() const { return wurzel_; }         // where the root is drawn (scene)
  const std::optional<grafik::Codebild>& code() const { return stand_.code; }
  QString schrittSatz() const;  // the sentence of the step shown
  QGroupBox* kennzahlenKasten() const { return kasten_; }
  TreeView* ansicht() const { return ansicht_; }
  QAbstractButton* knopfZurueck() const { return zurueck_; }
  QAbstractButton* knopfVor() const { return vor_; }
  QAbstractButton* knopfAlle() const { return alle_; }
  QAbstractButton* knopfEinpassen() const { return einpassen_; }

 private:
  void baumZeichnen();
  void waldMalen(const grafik::Wald& w);
  void baumMalen(const grafik::Codebaum& baum, const std::vector<grafik::Codezeile>& zeilen,
                 double versatz, bool teil);
  QPointF ort(double slot, int tiefe) const;
  void kennzahlenZeigen();
  void knoepfeSetzen();
  void lesbarkeitAnpassen();

  grafik::Codebaumseite stand_;
  bool gezeichnet_ = false;
  std::function<void(Aktion)> aktion_;
  int hervorgehoben_ = 0;
  int blaetter_ = 0;
  int knoten_ = 0;
  bool beschriftet_ = true;
  // Geometry of the drawing: pixels per leaf slot and per level, and the direction.
  bool quer_ = false;
  double slot_ = 46;
  double ebene_ = 70;
  QPointF wurzel_;
  std::optional<QRectF> endUmriss_;    // where the finished tree lies, once drawn for this code
  int endBreite_ = 0;                  // its widest label, in pixels
  std::vector<QGraphicsItem*> texte_;  // labels that give way to dots when too small

  QGraphicsScene* szene_ = nullptr;
  TreeView* ansicht_ = nullptr;
  QAbstractButton* zurueck_ = nullptr;
  QAbstractButton* vor_ = nullptr;
  QAbstractButton* alle_ = nullptr;
  QAbstractButton* einpassen_ = nullptr;
  QLabel* schrittText_ = nullptr;
  QLabel* schrittSatz_ = nullptr;
  QGroupBox* kasten_ = nullptr;
  QLabel* warnung_ = nullptr;  // red note under the figures: no prefix code
  QString hinweis_;            // the sentence shown instead of a tree
  std::array<QLabel*, 7> werte_{};
  std::array<QLabel*, 7> namen_{};
};

}  // namespace el::qt
