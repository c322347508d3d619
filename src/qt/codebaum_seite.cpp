#include "qt/codebaum_seite.h"

#include <QApplication>
#include <QFormLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "grafik/seiten.h"
#include "qt/qstring.h"

namespace el::qt {
namespace {

constexpr double kKnopf = 5;       // radius of a leaf's dot
constexpr int kSlotMin = 46;       // narrowest leaf slot in pixels (top-down)
constexpr int kSlotMax = 130;      // widest; longer labels are elided in the middle
constexpr double kEbene = 70;      // pixels from one depth to the next (top-down)
constexpr double kEbeneQuer = 90;  // the same, left to right
constexpr double kRand = 24;       // margin around the drawing
constexpr double kZoomMin = 0.05, kZoomMax = 8;
constexpr int kBildSeiteMax = 16384;  // longest side of a copied picture

QToolButton* toolButton(const QString& text, const QString& toolTip, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(toolTip);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

}  // namespace

double TreeView::passenderZoom() const {
  const QRectF r = sceneRect();
  if (r.width() <= 0 || r.height() <= 0) return 1;
  const QSize v = viewport()->size();
  return std::min(v.width() / r.width(), v.height() / r.height());
}

void TreeView::setzeZoom(double z) {
  setTransform(QTransform::fromScale(z, z));
  if (beiZoom) beiZoom();
}

void TreeView::zoomen(double faktor) {
  // However large the tree, zooming out reaches the whole of it.
  const double untergrenze = std::min(kZoomMin, passenderZoom());
  setzeZoom(std::clamp(zoom() * faktor, untergrenze, kZoomMax));
}

void TreeView::einpassen() {
  setzeZoom(std::min(passenderZoom(), kZoomMax));
  centerOn(sceneRect().center());
}

void TreeView::wheelEvent(QWheelEvent* e) {
  if (e->modifiers() & Qt::ControlModifier) {
    const double stufen = e->angleDelta().y() / 120.0;
    if (stufen != 0) zoomen(std::pow(1.15, stufen));
    e->accept();
    return;
  }
  QGraphicsView::wheelEvent(e);
}

CodebaumSeite::CodebaumSeite(QWidget* parent) : QWidget(parent) {
  szene_ = new QGraphicsScene(this);
  // The scene is built anew for every change and never moves an item: an index would be
  // rebuilt each time for the few look-ups of the tooltips.
  szene_->setItemIndexMethod(QGraphicsScene::NoIndex);
  ansicht_ = new TreeView(szene_, this);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->setDragMode(QGraphicsView::ScrollHandDrag);
  ansicht_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  // A tree smaller than the view (fitted, or small at 100 %) stands in its middle.
  ansicht_->setAlignment(Qt::AlignCenter);
  ansicht_->beiZoom = [this] { lesbarkeitAnpassen(); };

  auto* leiste = new QHBoxLayout;
  auto* kleiner =
      toolButton(QStringLiteral("−"), QStringLiteral("Verkleinern (Strg+Mausrad)"), this);
  auto* groesser =
      toolButton(QStringLiteral("+"), QStringLiteral("Vergrößern (Strg+Mausrad)"), this);
  auto* normal = toolButton(QStringLiteral("100 %"),
                            QStringLiteral("Originalgröße, mit der Wurzel im Blick"), this);
  einpassen_ =
      toolButton(QStringLiteral("Einpassen"), QStringLiteral("Den ganzen Baum zeigen"), this);
  zurueck_ =
      toolButton(QStringLiteral("Schritt zurück"), QStringLiteral("Einen Schritt zurück"), this);
  vor_ = toolButton(QStringLiteral("Schritt vor"), QStringLiteral("Einen Schritt weiter"), this);
  alle_ =
      toolButton(QStringLiteral("Alle Schritte"), QStringLiteral("Den fertigen Code zeigen"), this);
  schrittText_ = new QLabel(this);
  for (QWidget* w : {static_cast<QWidget*>(kleiner), static_cast<QWidget*>(groesser),
                     static_cast<QWidget*>(normal), static_cast<QWidget*>(einpassen_)}) {
    leiste->addWidget(w);
  }
  leiste->addSpacing(16);
  for (QWidget* w : {static_cast<QWidget*>(zurueck_), static_cast<QWidget*>(vor_),
                     static_cast<QWidget*>(alle_), static_cast<QWidget*>(schrittText_)}) {
    leiste->addWidget(w);
  }
  leiste->addStretch(1);
  schrittSatz_ = new QLabel(this);
  schrittSatz_->setWordWrap(true);
  connect(kleiner, &QToolButton::clicked, this, [this] { ansicht_->zoomen(1 / 1.25); });
  connect(groesser, &QToolButton::clicked, this, [this] { ansicht_->zoomen(1.25); });
  connect(normal, &QToolButton::clicked, this, &CodebaumSeite::aufWurzel);
  connect(einpassen_, &QAbstractButton::clicked, this, [this] { ansicht_->einpassen(); });
  const std::pair<QAbstractButton*, Aktion> knoepfe[] = {
      {zurueck_, Aktion::Zurueck}, {vor_, Aktion::Vor}, {alle_, Aktion::Alle}};
  for (const auto& [knopf, aktion] : knoepfe) {
    connect(knopf, &QAbstractButton::clicked, this, [this, a = aktion] {
      if (aktion_) aktion_(a);
    });
  }

  kasten_ = new QGroupBox(QStringLiteral("Kennzahlen des Codes"), this);
  auto* form = new QFormLayout(kasten_);
  for (std::size_t i = 0; i < werte_.size(); ++i) {
    namen_[i] = new QLabel(kasten_);
    werte_[i] = new QLabel(kasten_);
    werte_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(namen_[i], werte_[i]);
  }
  warnung_ = new QLabel(kasten_);
  warnung_->setWordWrap(true);
  warnung_->setStyleSheet(QStringLiteral("color: #b00000"));
  form->addRow(warnung_);
  kasten_->setFixedWidth(280);

  auto* unten = new QHBoxLayout;
  unten->addWidget(ansicht_, 1);
  unten->addWidget(kasten_, 0, Qt::AlignTop);
  auto* l = new QVBoxLayout(this);
  l->addLayout(leiste);
  l->addWidget(schrittSatz_);
  l->addLayout(unten, 1);
  knoepfeSetzen();
}

QString CodebaumSeite::hinweis() const {
  return hinweis_;
}

QString CodebaumSeite::schrittSatz() const {
  return schrittSatz_->text();
}

bool CodebaumSeite::zeichnen(const grafik::Codebaumseite& seite) {
  if (gezeichnet_ && seite == stand_) return false;
  const bool neuerCode = !gezeichnet_ || seite.code != stand_.code;
  // A step keeps the zoom and the place the user chose, so labels keep their size.
  const QPointF mitte = ansicht_->mapToScene(ansicht_->viewport()->rect().center());
  stand_ = seite;
  gezeichnet_ = true;
  quer_ = stand_.code && stand_.code->quer;
  if (neuerCode) endUmriss_.reset();
  kennzahlenZeigen();
  baumZeichnen();
  if (neuerCode) {
    aufWurzel();
  } else {
    ansicht_->centerOn(mitte);
  }
  return true;
}

void CodebaumSeite::aufWurzel() {
  ansicht_->resetTransform();
  lesbarkeitAnpassen();
  // The root at the top (top-down) or at the left (left to right), the tree before it.
  const QSize v = ansicht_->viewport()->size();
  if (quer_) {
    ansicht_->centerOn(wurzel_.x() - kRand + v.width() / 2.0, wurzel_.y());
  } else {
    ansicht_->centerOn(wurzel_.x(), wurzel_.y() - kRand + v.height() / 2.0);
  }
}

void CodebaumSeite::knoepfeSetzen() {
  zurueck_->setEnabled(stand_.zurueck);
  vor_->setEnabled(stand_.vor);
  alle_->setEnabled(stand_.alle);
  einpassen_->setEnabled(stand_.einpassen);
  schrittText_->setText(qs(stand_.schrittText));
  schrittSatz_->setText(qs(stand_.satz));
  schrittSatz_->setVisible(!stand_.satz.empty());
}

void CodebaumSeite::kennzahlenZeigen() {
  // No current code: no figures at all.
  kasten_->setVisible(stand_.code.has_value());
  for (std::size_t i = 0; i < werte_.size(); ++i) {
    const bool da = i < stand_.kennzahlen.size();
    namen_[i]->setText(da ? qs(stand_.kennzahlen[i].name) : QString());
    werte_[i]->setText(da ? qs(stand_.kennzahlen[i].wert) : QString());
  }
  warnung_->setText(qs(stand_.warnung));
  warnung_->setVisible(!stand_.warnung.empty());
}

QPointF CodebaumSeite::ort(double slot, int tiefe) const {
  if (quer_) return {kRand + tiefe * ebene_, kRand + slot * slot_ + slot_ / 2};
  return {kRand + slot * slot_ + slot_ / 2, kRand + tiefe * ebene_};
}

void CodebaumSeite::baumZeichnen() {
  knoepfeSetzen();
  szene_->clear();
  texte_.clear();
  hervorgehoben_ = 0;
  blaetter_ = 0;
  knoten_ = 0;
  wurzel_ = QPointF(kRand, kRand);
  hinweis_.clear();

  const QFontMetrics fm(font());
  std::optional<grafik::Wald> wald;
  hinweis_ = qs(stand_.hinweis);
  if (hinweis_.isEmpty() && stand_.code) {
    wald = grafik::wald(*stand_.code, static_cast<std::size_t>(stand_.schritt));
  }
  if (!hinweis_.isEmpty()) {
    auto* t = szene_->addSimpleText(hinweis_, font());
    t->setBrush(palette().color(QPalette::Text));
    t->setPos(kRand, kRand);
    szene_->setSceneRect(szene_->itemsBoundingRect().adjusted(-kRand, -kRand, kRand, kRand));
    return;
  }

  // The finished tree sets the geometry of every step: the scene always holds it, so
  // "Einpassen" fits it and a step never changes the scale. Drawn once for each code.
  const auto breitesteZeile = [&fm](const grafik::Wald& w) {
    int breiteste = 0;
    for (const auto& zeilen : w.zeilen) {
      for (const grafik::Codezeile& z : zeilen) {
        breiteste = std::max({breiteste, fm.horizontalAdvance(qs(z.symbol)),
                              fm.horizontalAdvance(qs(z.wort)),
                              fm.horizontalAdvance(qs(grafik::gewichtText(z.p)))});
      }
    }
    return breiteste;
  };
  // At the last step (where a new code opens) the forest is the finished tree itself:
  // it is laid out and drawn once, and its outline taken from that drawing.
  const bool amEnde = stand_.schritt >= stand_.schritte;
  std::optional<grafik::Wald> ende;
  if (!endUmriss_ && !amEnde) {
    ende = grafik::wald(*stand_.code, static_cast<std::size_t>(stand_.schritte));
    endBreite_ = breitesteZeile(*ende);
  }
  const int breite = quer_ ? 0 : breitesteZeile(*wald);
  if (!endUmriss_ && amEnde) endBreite_ = breite;
  // Leaf slots: wide enough for the labels top-down, one text line left to right.
  if (quer_) {
    slot_ = fm.height() + 6;
    ebene_ = kEbeneQuer;
  } else {
    slot_ = std::clamp(std::max(endBreite_, breite) + 12, kSlotMin, kSlotMax);
    ebene_ = kEbene;
  }
  if (ende) {
    waldMalen(*ende);
    endUmriss_ = szene_->itemsBoundingRect();
    szene_->clear();
    texte_.clear();
    hervorgehoben_ = blaetter_ = knoten_ = 0;
  }
  waldMalen(*wald);
  const QRectF umriss = szene_->itemsBoundingRect();
  if (!endUmriss_) endUmriss_ = umriss;
  // The root of a single tree, or the middle of a forest.
  wurzel_ = wald->baeume.size() == 1 ? ort(wald->versatz[0] + wald->baeume[0].knoten[0].x, 0)
                                     : ort((wald->breite - 1) / 2.0, 0);
  szene_->setSceneRect(umriss.united(*endUmriss_).adjusted(-kRand, -kRand, kRand, kRand));
  lesbarkeitAnpassen();
}

void CodebaumSeite::waldMalen(const grafik::Wald& w) {
  for (std::size_t i = 0; i < w.baeume.size(); ++i) {
    baumMalen(w.baeume[i], w.zeilen[i], w.versatz[i], w.teil);
  }
}

void CodebaumSeite::baumMalen(const grafik::Codebaum& baum,
                              const std::vector<grafik::Codezeile>& zeilen, double versatz,
                              bool teil) {
  const QFont schrift = font();
  const QFontMetrics fm(schrift);
  auto punkt = [&](const grafik::Knoten& n) { return ort(versatz + n.x, n.tiefe); };
  // Colours of the palette, so the tree reads in a light and a dark theme alike.
  const QPalette& pal = palette();
  const QColor schwarz = pal.color(QPalette::Text), grau = pal.color(QPalette::Mid),
               blau = pal.color(QPalette::Link), rot(190, 0, 0);
  auto text = [&](const QString& t, QPointF pos, const QColor& farbe) {
    auto* item = szene_->addSimpleText(t, schrift);
    item->setPos(pos);
    item->setBrush(farbe);
    texte_.push_back(item);
    return item;
  };

  // Edges first, so nodes and labels lie on top.
  for (const grafik::Knoten& n : baum.knoten) {
    if (n.eltern < 0) continue;
    const QPointF a = punkt(baum.knoten[static_cast<std::size_t>(n.eltern)]), b = punkt(n);
    // On the highlighted path: the digits from the root to n begin the path.
    std::string weg;
    for (const grafik::Knoten* k = &n; k->eltern >= 0;
         k = &baum.knoten[static_cast<std::size_t>(k->eltern)]) {
      weg.insert(weg.begin(), k->ziffer);
    }
    const bool aufPfad = !teil && !stand_.pfad.empty() && stand_.pfad.starts_with(weg);
    if (aufPfad) ++hervorgehoben_;
    QPen stift(aufPfad ? QColor(230, 120, 0) : n.fremdeZiffer ? rot : grau, aufPfad ? 4 : 1.2);
    // Edges keep their width on screen, so a fitted large tree stays visible.
    stift.setCosmetic(true);
    if (n.fremdeZiffer) stift.setStyle(Qt::DashLine);
    szene_->addLine(QLineF(a, b), stift);
    const QPointF mitte = (a + b) / 2;
    const QString z(QChar::fromLatin1(n.ziffer));
    // The digit beside its edge: outside the bend top-down, above it left to right.
    const QPointF pos =
        quer_ ? QPointF(mitte.x() - fm.horizontalAdvance(z) / 2.0,
                        mitte.y() - fm.height() - (b.y() < a.y() ? 0 : -2))
              : QPointF(mitte.x() + (b.x() < a.x() ? -fm.horizontalAdvance(z) - 6 : 6),
                        mitte.y() - fm.height() / 2.0);
    text(z, pos, n.fremdeZiffer ? rot : blau);
  }

  for (const grafik::Knoten& n : baum.knoten) {
    ++knoten_;
    const QPointF m = punkt(n);
    // While replaying, shared endings are expected, not faults.
    const bool markiert = n.konflikt && !teil;
    const QColor farbe = markiert ? rot : grau;
    const QString gewicht = qs(grafik::gewichtText(n.p));
    if (!n.kinder.empty()) {
      // Inner node: its summed probability in an ellipse.
      const double rx = fm.horizontalAdvance(gewicht) / 2.0 + 6, ry = fm.height() / 2.0 + 3;
      auto* e = szene_->addEllipse(m.x() - rx, m.y() - ry, 2 * rx, 2 * ry, QPen(farbe, 1.2),
                                   QBrush(pal.color(QPalette::Base)));
      e->setToolTip(QStringLiteral("Summe der Wahrscheinlichkeiten: ") + gewicht);
      text(gewicht, QPointF(m.x() - fm.horizontalAdvance(gewicht) / 2.0, m.y() - fm.height() / 2.0),
           schwarz);
    } else {
      // A leaf's dot keeps its size on screen at any zoom, so a fitted large tree still
      // shows its leaves and their tooltips.
      auto* e = szene_->addEllipse(-kKnopf, -kKnopf, 2 * kKnopf, 2 * kKnopf, QPen(farbe),
                                   QBrush(markiert ? rot : QColor(40, 130, 40)));
      e->setPos(m);
      e->setFlag(QGraphicsItem::ItemIgnoresTransformations);
      QStringList toolTip;
      for (const int i : n.zeilen) {
        const grafik::Codezeile& z = zeilen[static_cast<std::size_t>(i)];
        toolTip << qs(z.symbol) + QStringLiteral(": p = ") + qs(grafik::gewichtText(z.p)) +
                       QStringLiteral(", Wort ") +
                       (z.wort.empty() ? QStringLiteral("(leer)") : qs(z.wort));
      }
      e->setToolTip(toolTip.join(u'\n'));
      if (!n.zeilen.empty()) ++blaetter_;
    }
  }

  // The labels of the rows: symbol, p and word where the word ends.
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const grafik::Codezeile& z = zeilen[i];
    const grafik::Knoten& n = baum.knoten[static_cast<std::size_t>(baum.knotenVon[i])];
    const QColor farbe = n.konflikt && !teil ? rot : schwarz;
    const QPointF m = ort(versatz + baum.xVon[i], n.tiefe);
    if (quer_) {
      // One line to the right of the leaf; a word ending at an inner node, above it.
      const QString zeile = qs(z.symbol) + QStringLiteral("   ") + qs(grafik::gewichtText(z.p)) +
                            QStringLiteral("   ") + fm.elidedText(qs(z.wort), Qt::ElideMiddle, 240);
      const double x = n.kinder.empty() ? m.x() + kKnopf + 6 : m.x() + 6;
      const double y = n.kinder.empty() ? m.y() - fm.height() / 2.0 : m.y() - 1.5 * fm.height();
      text(zeile, QPointF(x, y), farbe);
      continue;
    }
    const double textBreite = slot_ - 6;
    const QString texte[] = {
        fm.elidedText(qs(z.symbol), Qt::ElideMiddle, static_cast<int>(textBreite)),
        qs(grafik::gewichtText(z.p)),
        fm.elidedText(qs(z.wort), Qt::ElideMiddle, static_cast<int>(textBreite))};
    // A word ending at an inner node (no prefix code) is labelled above that node.
    double y = n.kinder.empty() ? m.y() + kKnopf + 4 : m.y() - 3 * fm.height() - 14;
    for (const QString& t : texte) {
      text(t, QPointF(m.x() - fm.horizontalAdvance(t) / 2.0, y), farbe);
      y += fm.height();
    }
  }
}

void CodebaumSeite::lesbarkeitAnpassen() {
  // Smaller than the application's text the labels give way to the bare dots; hovering
  // names them.
  const bool lesbar = QFontMetricsF(font()).height() * ansicht_->zoom() + 0.5 >=
                      QFontMetricsF(QApplication::font()).height();
  beschriftet_ = lesbar;
  for (QGraphicsItem* t : texte_) t->setVisible(lesbar);
}

QImage CodebaumSeite::bild() {
  const QRectF quelle = szene_->sceneRect();
  const double seite = std::max(quelle.width(), quelle.height());
  const double faktor =
      std::min(2 * std::max<qreal>(1, devicePixelRatioF()), kBildSeiteMax / std::max(seite, 1.0));
  QImage b(std::max(1, static_cast<int>(std::ceil(quelle.width() * faktor))),
           std::max(1, static_cast<int>(std::ceil(quelle.height() * faktor))),
           QImage::Format_ARGB32_Premultiplied);
  b.fill(Qt::white);
  QPainter maler(&b);
  malen(maler, QRectF(0, 0, b.width(), b.height()));
  return b;
}

QSizeF CodebaumSeite::bildGroesse() const {
  return szene_->sceneRect().size();
}

void CodebaumSeite::malen(QPainter& maler, const QRectF& ziel) {
  // Every label in the picture, whatever the zoom on screen.
  for (QGraphicsItem* t : texte_) t->setVisible(true);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setRenderHint(QPainter::TextAntialiasing);
  szene_->render(&maler, ziel, szene_->sceneRect());
  for (QGraphicsItem* t : texte_) t->setVisible(beschriftet_);
}

}  // namespace el::qt
