#include "qt/codebaum_seite.h"

#include <QFormLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <variant>

#include "qt/zahltext.h"

namespace el::qt {
namespace {

constexpr double kEbene = 70;  // pixels from one depth to the next
constexpr double kKnopf = 5;   // radius of a leaf's dot
constexpr int kSlotMin = 46;   // narrowest leaf slot in pixels
constexpr int kSlotMax = 130;  // widest; longer labels are elided in the middle
constexpr double kZoomMin = 0.05, kZoomMax = 8;

QString qs(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool gleich(const std::vector<grafik::Codezeile>& a, const std::vector<grafik::Codezeile>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.zeile == y.zeile && x.p == y.p && x.symbol == y.symbol && x.wort == y.wort;
  });
}

// Two records draw alike when their steps give the same digits to the same rows and
// merge the same rows.
bool gleicheSchritte(const std::vector<grafik::Schritt>& a, const std::vector<grafik::Schritt>& b) {
  auto zeilenDerZusammenlegung = [](const grafik::Schritt& s) {
    std::vector<int> z;
    if (const auto* m = std::get_if<grafik::Zusammenlegung>(&s.info)) {
      for (const auto& g : m->gruppen) z.insert(z.end(), g.zeilen.begin(), g.zeilen.end());
    }
    return z;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& x, const auto& y) {
    return x.stelle == y.stelle &&
           std::equal(x.zuteilungen.begin(), x.zuteilungen.end(), y.zuteilungen.begin(),
                      y.zuteilungen.end(),
                      [](const auto& u, const auto& v) {
                        return u.zeile == v.zeile && u.ziffern == v.ziffern;
                      }) &&
           zeilenDerZusammenlegung(x) == zeilenDerZusammenlegung(y);
  });
}

// The record is usable when it covers exactly the listed rows and its steps end in
// their words; a record of an earlier list or code is stale.
bool passt(const grafik::Protokoll* p, const std::vector<grafik::Codezeile>& zeilen) {
  // Nothing recorded.
  if (p == nullptr || p->schritte.empty() || p->zeilen.size() != zeilen.size()) return false;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (p->zeilen[i] != zeilen[i].zeile) return false;
  }
  const std::vector<std::string> worte = grafik::replay(p->schritte, p->schritte.size(), p->zeilen);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (worte[i] != zeilen[i].wort) return false;
  }
  return true;
}

QToolButton* knopf(const QString& text, const QString& tipp, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(tipp);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}

}  // namespace

void BaumAnsicht::zoomen(double faktor) {
  const double ziel = std::clamp(zoom() * faktor, kZoomMin, kZoomMax);
  const double f = ziel / zoom();
  scale(f, f);
}

void BaumAnsicht::wheelEvent(QWheelEvent* e) {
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
  ansicht_ = new BaumAnsicht(szene_, this);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->setDragMode(QGraphicsView::ScrollHandDrag);
  ansicht_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  ansicht_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto* leiste = new QHBoxLayout;
  auto* kleiner = knopf(QStringLiteral("−"), QStringLiteral("Verkleinern (Strg+Mausrad)"), this);
  auto* groesser = knopf(QStringLiteral("+"), QStringLiteral("Vergrößern (Strg+Mausrad)"), this);
  auto* normal = knopf(QStringLiteral("100 %"), QStringLiteral("Originalgröße"), this);
  auto* passend = knopf(QStringLiteral("Einpassen"), QStringLiteral("Ganzen Baum zeigen"), this);
  zurueck_ = knopf(QStringLiteral("Schritt zurück"), QStringLiteral("Einen Schritt zurück"), this);
  vor_ = knopf(QStringLiteral("Schritt vor"), QStringLiteral("Einen Schritt weiter"), this);
  alle_ = knopf(QStringLiteral("Alle Schritte"), QStringLiteral("Den fertigen Code zeigen"), this);
  schrittText_ = new QLabel(this);
  for (QWidget* w : {static_cast<QWidget*>(kleiner), static_cast<QWidget*>(groesser),
                     static_cast<QWidget*>(normal), static_cast<QWidget*>(passend)}) {
    leiste->addWidget(w);
  }
  leiste->addSpacing(16);
  for (QWidget* w : {static_cast<QWidget*>(zurueck_), static_cast<QWidget*>(vor_),
                     static_cast<QWidget*>(alle_), static_cast<QWidget*>(schrittText_)}) {
    leiste->addWidget(w);
  }
  leiste->addStretch(1);
  connect(kleiner, &QToolButton::clicked, this, [this] { ansicht_->zoomen(1 / 1.25); });
  connect(groesser, &QToolButton::clicked, this, [this] { ansicht_->zoomen(1.25); });
  connect(normal, &QToolButton::clicked, this, [this] { ansicht_->resetTransform(); });
  connect(passend, &QToolButton::clicked, this, [this] {
    ansicht_->fitInView(szene_->itemsBoundingRect(), Qt::KeepAspectRatio);
    ansicht_->zoomen(1);  // keeps the zoom within its bounds
  });
  connect(zurueck_, &QAbstractButton::clicked, this, &CodebaumSeite::schrittZurueck);
  connect(vor_, &QAbstractButton::clicked, this, &CodebaumSeite::schrittVor);
  connect(alle_, &QAbstractButton::clicked, this, &CodebaumSeite::alleSchritte);

  auto* kasten = new QGroupBox(QStringLiteral("Kennzahlen des Codes"), this);
  auto* form = new QFormLayout(kasten);
  const QString namen[] = {
      QStringLiteral("Entropie H"),      QStringLiteral("mittlere Länge L"),
      QStringLiteral("Redundanz L − H"), QStringLiteral("Effizienz H / L"),
      QStringLiteral("Kraft-Summe"),     QStringLiteral("Präfixcode"),
      QStringLiteral("vollständig"),
  };
  for (std::size_t i = 0; i < werte_.size(); ++i) {
    werte_[i] = new QLabel(kasten);
    werte_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(namen[i], werte_[i]);
  }
  hinweis_ = new QLabel(kasten);
  hinweis_->setWordWrap(true);
  hinweis_->setStyleSheet(QStringLiteral("color: #b00000"));
  form->addRow(hinweis_);
  kasten->setFixedWidth(260);

  auto* unten = new QHBoxLayout;
  unten->addWidget(ansicht_, 1);
  unten->addWidget(kasten, 0, Qt::AlignTop);
  auto* l = new QVBoxLayout(this);
  l->addLayout(leiste);
  l->addLayout(unten, 1);
  knoepfeSetzen();
}

bool CodebaumSeite::zeichnen(const Sitzung& s, const grafik::Protokoll* protokoll) {
  std::vector<grafik::Codezeile> zeilen = grafik::gelisteteZeilen(s);
  const bool mitSchritten = passt(protokoll, zeilen);
  const bool gleicherStand = mitSchritten ? art_ == protokoll->art &&
                                                protokollZeilen_ == protokoll->zeilen &&
                                                gleicheSchritte(schritte_, protokoll->schritte)
                                          : schritte_.empty();
  // The same words and the same record: nothing to draw anew.
  if (gezeichnet_ && gleicherStand && gleich(zeilen, zeilen_)) return false;

  zeilen_ = std::move(zeilen);
  if (mitSchritten) {
    art_ = protokoll->art;
    protokollZeilen_ = protokoll->zeilen;
    schritte_ = protokoll->schritte;
  } else {
    protokollZeilen_.clear();
    schritte_.clear();
  }
  schritt_ = schritte_.size();  // a new code shows complete
  zweige_ = grafik::zweigeVon(zeilen_);
  if (mitSchritten && art_ == grafik::Codeart::Huffmann3) zweige_ = 3;
  kennzahlen_ = grafik::berechneKennzahlen(zeilen_, zweige_);
  gezeichnet_ = true;
  kennzahlenZeigen();
  baumZeichnen();
  // The root at the top, in the middle of the view.
  const double halbeHoehe = ansicht_->viewport()->height() / (2 * ansicht_->zoom());
  ansicht_->centerOn(wurzel_.x(), wurzel_.y() - 30 + halbeHoehe);
  return true;
}

void CodebaumSeite::schrittZurueck() {
  if (schritt_ == 0) return;
  --schritt_;
  baumZeichnen();
}

void CodebaumSeite::schrittVor() {
  if (schritt_ >= schritte_.size()) return;
  ++schritt_;
  baumZeichnen();
}

void CodebaumSeite::alleSchritte() {
  if (schritt_ == schritte_.size()) return;
  schritt_ = schritte_.size();
  baumZeichnen();
}

void CodebaumSeite::knoepfeSetzen() {
  const bool mit = !schritte_.empty();
  zurueck_->setEnabled(mit && schritt_ > 0);
  vor_->setEnabled(mit && schritt_ < schritte_.size());
  alle_->setEnabled(mit && schritt_ < schritte_.size());
  schrittText_->setText(
      mit ? QStringLiteral("Schritt %1 von %2").arg(schritt_).arg(schritte_.size())
          : QStringLiteral("keine Schritte aufgezeichnet"));
}

void CodebaumSeite::kennzahlenZeigen() {
  const grafik::Kennzahlen& k = kennzahlen_;
  const QString einheit = zweige_ == 2 ? QStringLiteral(" bit") : QStringLiteral(" Ziffern");
  werte_[0]->setText(zahlText(k.entropie) + QStringLiteral(" bit"));
  QString laenge = zahlText(k.laengeZiffern) + einheit;
  if (zweige_ != 2)
    laenge += QStringLiteral(" = ") + zahlText(k.laengeBit) + QStringLiteral(" bit");
  werte_[1]->setText(laenge);
  werte_[2]->setText(zahlText(k.redundanz) + QStringLiteral(" bit"));
  // Mean length 0: no efficiency to speak of.
  werte_[3]->setText(k.effizienz ? zahlText(*k.effizienz) : QStringLiteral("–"));
  werte_[4]->setText(zahlText(k.kraftSumme));
  werte_[5]->setText(k.praefixfrei ? QStringLiteral("ja") : QStringLiteral("nein"));
  werte_[6]->setText(k.vollstaendig ? QStringLiteral("ja") : QStringLiteral("nein"));
  hinweis_->setText(k.praefixfrei ? QString()
                                  : QStringLiteral("Kein Präfixcode: rot markierte Wörter enden "
                                                   "an einem Knoten, an dem andere weitergehen "
                                                   "oder ebenfalls enden."));
}

std::vector<std::vector<grafik::Codezeile>> CodebaumSeite::teilbaeume() const {
  // The full code: one tree of all words.
  if (schritt_ >= schritte_.size()) return {zeilen_};

  const std::vector<std::string> worte = grafik::replay(schritte_, schritt_, protokollZeilen_);
  const bool vorne = schritte_.front().stelle == grafik::Stelle::Vorne;
  if (!vorne) {
    // Digits behind: the words so far are the top of the final tree. Rows without a
    // digit yet are left out.
    std::vector<grafik::Codezeile> zeilen;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
      if (worte[i].empty()) continue;
      zeilen.push_back(zeilen_[i]);
      zeilen.back().wort = worte[i];
    }
    return {zeilen};
  }

  // Digits in front: the tree grows from the leaves, a forest until the last merge. The
  // rows that took part in one step (or one merge) belong to one tree from then on.
  std::vector<std::size_t> gruppe(zeilen_.size());
  for (std::size_t i = 0; i < gruppe.size(); ++i) gruppe[i] = i;
  auto wurzel = [&gruppe](std::size_t i) {
    while (gruppe[i] != i) i = gruppe[i] = gruppe[gruppe[i]];
    return i;
  };
  std::array<int, kZeilen> stelleVon{};
  stelleVon.fill(-1);
  for (std::size_t i = 0; i < protokollZeilen_.size(); ++i) {
    const int r = protokollZeilen_[i];
    if (r >= 0 && r < kZeilen) stelleVon[static_cast<std::size_t>(r)] = static_cast<int>(i);
  }
  for (std::size_t k = 0; k < schritt_; ++k) {
    std::vector<int> reihen;
    for (const grafik::Zuteilung& z : schritte_[k].zuteilungen) reihen.push_back(z.zeile);
    if (const auto* m = std::get_if<grafik::Zusammenlegung>(&schritte_[k].info)) {
      for (const auto& g : m->gruppen)
        reihen.insert(reihen.end(), g.zeilen.begin(), g.zeilen.end());
    }
    int erste = -1;
    for (const int r : reihen) {
      // Rows outside the table or the list take no part.
      if (r < 0 || r >= kZeilen || stelleVon[static_cast<std::size_t>(r)] < 0) continue;
      const int i = stelleVon[static_cast<std::size_t>(r)];
      if (erste < 0) {
        erste = i;
      } else {
        gruppe[wurzel(static_cast<std::size_t>(i))] = wurzel(static_cast<std::size_t>(erste));
      }
    }
  }
  // Trees in the order of their first row in the list.
  std::vector<std::vector<grafik::Codezeile>> baeume;
  std::vector<int> baumVon(zeilen_.size(), -1);
  for (std::size_t i = 0; i < zeilen_.size(); ++i) {
    const std::size_t w = wurzel(i);
    if (baumVon[w] < 0) {
      baumVon[w] = static_cast<int>(baeume.size());
      baeume.emplace_back();
    }
    baeume[static_cast<std::size_t>(baumVon[w])].push_back(zeilen_[i]);
    baeume[static_cast<std::size_t>(baumVon[w])].back().wort = worte[i];
  }
  return baeume;
}

void CodebaumSeite::baumZeichnen() {
  knoepfeSetzen();
  szene_->clear();
  blaetter_ = 0;
  knoten_ = 0;
  wurzel_ = QPointF(0, 0);

  const bool teil = schritt_ < schritte_.size();
  const std::vector<std::vector<grafik::Codezeile>> baeume = teilbaeume();
  const QFont schrift = font();
  const QFontMetrics fm(schrift);
  std::size_t anzahl = 0;
  bool ohneWort = true;
  int breiteste = 0;
  for (const auto& zeilen : baeume) {
    anzahl += zeilen.size();
    for (const grafik::Codezeile& z : zeilen) {
      ohneWort = ohneWort && z.wort.empty();
      breiteste =
          std::max({breiteste, fm.horizontalAdvance(qs(z.symbol)), fm.horizontalAdvance(qs(z.wort)),
                    fm.horizontalAdvance(zahlText(static_cast<double>(z.p), 4))});
    }
  }
  // Nothing to draw: no rows listed, no digit given yet, or no row has a word.
  if (anzahl == 0 || (ohneWort && !teil)) {
    const QString text = teil              ? QStringLiteral("Noch keine Ziffer vergeben.")
                         : zeilen_.empty() ? QStringLiteral("Keine Zeichen gelistet.")
                                           : QStringLiteral(
                                                 "Noch keine Codewörter: eine "
                                                 "Codierungsart wählen.");
    szene_->addSimpleText(text, schrift);
    szene_->setSceneRect(szene_->itemsBoundingRect());
    return;
  }

  const int slot = std::clamp(breiteste + 12, kSlotMin, kSlotMax);
  double versatz = 0;  // in slots: trees of a forest stand side by side, one slot apart
  for (const auto& zeilen : baeume) {
    const grafik::Codebaum baum = grafik::baueCodebaum(zeilen, zweige_);
    baumMalen(baum, zeilen, versatz * slot, slot, teil);
    if (baeume.size() == 1) wurzel_ = QPointF(baum.knoten[0].x * slot + slot / 2.0, 0);
    versatz += baum.breite + 1;
  }
  if (baeume.size() > 1) wurzel_ = QPointF((versatz - 1) * slot / 2.0, 0);
  wurzel_.ry() = 24;
  szene_->setSceneRect(szene_->itemsBoundingRect().adjusted(-10, -10, 10, 10));
}

void CodebaumSeite::baumMalen(const grafik::Codebaum& baum,
                              const std::vector<grafik::Codezeile>& zeilen, double links, int slot,
                              bool teil) {
  const QFont schrift = font();
  const QFontMetrics fm(schrift);
  auto xVon = [slot, links](double x) { return links + x * slot + slot / 2.0; };
  auto yVon = [](int tiefe) { return 24 + tiefe * kEbene; };
  const QColor grau(90, 90, 90), rot(190, 0, 0);

  // Edges first, so nodes and labels lie on top.
  for (const grafik::Knoten& n : baum.knoten) {
    if (n.eltern < 0) continue;
    const grafik::Knoten& e = baum.knoten[static_cast<std::size_t>(n.eltern)];
    const QPointF a(xVon(e.x), yVon(e.tiefe)), b(xVon(n.x), yVon(n.tiefe));
    QPen stift(n.fremdeZiffer ? rot : grau, 1.2);
    if (n.fremdeZiffer) stift.setStyle(Qt::DashLine);
    szene_->addLine(QLineF(a, b), stift);
    auto* ziffer = szene_->addSimpleText(QString(QChar::fromLatin1(n.ziffer)), schrift);
    ziffer->setBrush(n.fremdeZiffer ? rot : QColor(0, 70, 160));
    const QPointF mitte = (a + b) / 2;
    const double seite = b.x() < a.x() ? -fm.horizontalAdvance(u'0') - 6 : 6;
    ziffer->setPos(mitte.x() + seite, mitte.y() - fm.height() / 2.0);
  }

  for (const grafik::Knoten& n : baum.knoten) {
    ++knoten_;
    const QPointF m(xVon(n.x), yVon(n.tiefe));
    // While replaying a partial tree, shared endings are expected, not faults.
    const bool markiert = n.konflikt && !teil;
    const QColor farbe = markiert ? rot : grau;
    if (!n.kinder.empty()) {
      // Inner node: its summed probability in an ellipse.
      const QString t = zahlText(n.p, 3);
      const double rx = fm.horizontalAdvance(t) / 2.0 + 6, ry = fm.height() / 2.0 + 3;
      szene_->addEllipse(m.x() - rx, m.y() - ry, 2 * rx, 2 * ry, QPen(farbe, 1.2),
                         QBrush(QColor(235, 242, 255)));
      auto* text = szene_->addSimpleText(t, schrift);
      text->setPos(m.x() - fm.horizontalAdvance(t) / 2.0, m.y() - fm.height() / 2.0);
    } else {
      szene_->addEllipse(m.x() - kKnopf, m.y() - kKnopf, 2 * kKnopf, 2 * kKnopf, QPen(farbe),
                         QBrush(markiert ? rot : QColor(40, 130, 40)));
      if (!n.zeilen.empty()) ++blaetter_;
    }
  }

  // The labels of the rows: symbol, p and word below the node where the word ends.
  const int textBreite = slot - 6;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const grafik::Codezeile& z = zeilen[i];
    const grafik::Knoten& n = baum.knoten[static_cast<std::size_t>(baum.knotenVon[i])];
    const QString texte[] = {fm.elidedText(qs(z.symbol), Qt::ElideMiddle, textBreite),
                             zahlText(static_cast<double>(z.p), 4),
                             fm.elidedText(qs(z.wort), Qt::ElideMiddle, textBreite)};
    const double mitte = xVon(baum.xVon[i]);
    // A word ending at an inner node (no prefix code) is labelled above that node.
    double y = n.kinder.empty() ? yVon(n.tiefe) + kKnopf + 4 : yVon(n.tiefe) - 3 * fm.height() - 14;
    for (const QString& zeile : texte) {
      auto* text = szene_->addSimpleText(zeile, schrift);
      text->setPos(mitte - fm.horizontalAdvance(zeile) / 2.0, y);
      if (n.konflikt && !teil) text->setBrush(rot);
      y += fm.height();
    }
  }
}

}  // namespace el::qt
