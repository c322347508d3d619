#include "qt/gedaechtnis_seite.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <climits>

#include "qt/qstring.h"
#include "qt/tabellenbreite.h"

namespace el::qt {
namespace {

void fuellen(QTableWidget* t, const std::vector<std::string>& spalten,
             const std::vector<std::vector<std::string>>& zeilen) {
  t->clear();
  t->setColumnCount(static_cast<int>(spalten.size()));
  t->setRowCount(static_cast<int>(zeilen.size()));
  QStringList kopf;
  for (const std::string& s : spalten) kopf << qs(s);
  t->setHorizontalHeaderLabels(kopf);
  for (std::size_t z = 0; z < zeilen.size(); ++z) {
    for (std::size_t c = 0; c < zeilen[z].size(); ++c) {
      auto* zelle = new QTableWidgetItem(qs(zeilen[z][c]));
      zelle->setTextAlignment((c == 0 && spalten.size() == 2 ? Qt::AlignLeft : Qt::AlignRight) |
                              Qt::AlignVCenter);
      t->setItem(static_cast<int>(z), static_cast<int>(c), zelle);
    }
  }
}

// A table shows all its rows and columns without a scroll bar of its own.
void ganzHoch(QTableWidget* t) {
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int h = t->horizontalHeader()->height() + 2 * t->frameWidth();
  for (int r = 0; r < t->rowCount(); ++r) h += t->rowHeight(r);
  t->setFixedHeight(h);
  ganzBreit(t);
}

QValueAxis* achse(const grafik::Achse& a) {
  auto* x = new QValueAxis;
  x->setRange(a.von, a.bis);
  x->setTitleText(qs(a.titel));
  if (a.schritt > 0) {
    x->setTickCount(static_cast<int>((a.bis - a.von) / a.schritt + 1.5));
    x->setLabelFormat(QStringLiteral("%.0f"));
  }
  return x;
}

}  // namespace

GedaechtnisSeite::GedaechtnisSeite(QWidget* parent) : QWidget(parent) {
  quelle_ = new QLabel(this);
  quelle_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_ = new QLabel(this);
  abbrechenKnopf_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechenKnopf_->setToolTip(QStringLiteral("Die Auswertung des Textes anhalten"));
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(quelle_, 1);
  kopf->addWidget(status_);
  for (int i = 0; i < 3; ++i) {
    auto* balken = new QProgressBar(this);
    balken->setRange(0, 1000);
    balken->setTextVisible(true);
    balken->hide();
    kopf->addWidget(balken);
    fortschritt_.push_back(balken);
  }
  kopf->addWidget(abbrechenKnopf_);

  ansicht_ = new QChartView(new QChart, this);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->setMinimumSize(300, 220);
  hinweis_ = new QLabel(this);
  hinweis_->setAlignment(Qt::AlignCenter);
  hinweis_->setWordWrap(true);
  auto* chartFlaeche = new QWidget(this);
  stapel_ = new QStackedLayout(chartFlaeche);
  stapel_->setContentsMargins(0, 0, 0, 0);
  stapel_->addWidget(ansicht_);
  stapel_->addWidget(hinweis_);
  referenz_ = new QLabel(this);
  referenz_->setWordWrap(true);

  ordnung_ = new QSpinBox(this);
  laenge_ = new QSpinBox(this);
  saat_ = new QSpinBox(this);
  saat_->setRange(0, INT_MAX);
  neuKnopf_ = new QPushButton(QStringLiteral("Neu ziehen"), this);
  neuKnopf_->setToolTip(QStringLiteral("Dieselbe Näherung mit der nächsten Saat"));
  naeherung_ = new QPlainTextEdit(this);
  naeherung_->setReadOnly(true);
  auto* wahl = new QHBoxLayout;
  wahl->addWidget(new QLabel(QStringLiteral("Ordnung"), this));
  wahl->addWidget(ordnung_);
  wahl->addWidget(new QLabel(QStringLiteral("Länge"), this));
  wahl->addWidget(laenge_);
  wahl->addWidget(new QLabel(QStringLiteral("Saat"), this));
  wahl->addWidget(saat_);
  wahl->addStretch(1);
  wahl->addWidget(neuKnopf_);
  auto* gruppe =
      new QGroupBox(QStringLiteral("Näherung: Zufallstext aus dem Modell des Textes"), this);
  auto* gl = new QVBoxLayout(gruppe);
  gl->addLayout(wahl);
  gl->addWidget(naeherung_, 1);

  auto* links = new QVBoxLayout;
  links->addWidget(chartFlaeche, 3);
  links->addWidget(referenz_);
  links->addWidget(gruppe, 2);

  tabelle_ = neueTabelle(this);
  duenn_ = new QLabel(this);
  duenn_->setWordWrap(true);
  vergleich_ = neueTabelle(this);
  erklaerung_ = new QLabel(this);
  erklaerung_->setWordWrap(true);
  erklaerung_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(tabelle_);
  rechts->addWidget(duenn_);
  rechts->addWidget(vergleich_);
  rechts->addWidget(erklaerung_, 1);

  auto* mitte = new QHBoxLayout;
  mitte->addLayout(links, 5);
  mitte->addLayout(rechts, 4);
  auto* l = new QVBoxLayout(this);
  l->addLayout(kopf);
  l->addLayout(mitte, 1);

  const auto melden = [this](Wahl w) {
    return [this, w](int v) {
      if (wahl_) wahl_(w, v);
    };
  };
  connect(ordnung_, &QSpinBox::valueChanged, this, melden(Wahl::Ordnung));
  connect(laenge_, &QSpinBox::valueChanged, this, melden(Wahl::Laenge));
  connect(saat_, &QSpinBox::valueChanged, this, melden(Wahl::Saat));
  connect(neuKnopf_, &QPushButton::clicked, this, [this] {
    if (neu_) neu_();
  });
  connect(abbrechenKnopf_, &QPushButton::clicked, this, [this] {
    if (abbrechen_) abbrechen_();
  });
}

QChart* GedaechtnisSeite::chart() const {
  return ansicht_->chart();
}

bool GedaechtnisSeite::zeichnen(const grafik::Gedaechtnisseite& s) {
  if (gezeichnet_ && s == stand_) return false;
  const bool neueZahlen = !gezeichnet_ || s.bild != stand_.bild || s.hinweis != stand_.hinweis;
  stand_ = s;
  gezeichnet_ = true;

  quelle_->setText(qs("Text: " + s.quelle + " · Symbole: " + s.symbole));
  status_->setText(qs(s.stand));
  abbrechenKnopf_->setVisible(s.rechnet);
  abbrechenKnopf_->setEnabled(s.abbrechen);
  for (std::size_t i = 0; i < fortschritt_.size(); ++i) {
    QProgressBar* balken = fortschritt_[i];
    balken->setVisible(i < s.kompressoren.size());
    if (i >= s.kompressoren.size()) continue;
    balken->setFormat(qs(s.kompressoren[i].name) + QStringLiteral(" %p %"));
    balken->setValue(s.kompressoren[i].promille);
  }

  {
    const QSignalBlocker b1(ordnung_), b2(laenge_), b3(saat_);
    ordnung_->setRange(s.wahl.vonOrdnung, s.wahl.bisOrdnung);
    ordnung_->setValue(s.wahl.ordnung);
    laenge_->setRange(1, static_cast<int>(s.wahl.hoechsteLaenge));
    laenge_->setValue(static_cast<int>(s.wahl.laenge));
    saat_->setValue(static_cast<int>(std::min<std::uint32_t>(s.wahl.saat, INT_MAX)));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{ordnung_, laenge_, saat_, neuKnopf_}) {
    w->setEnabled(s.naehern);
  }
  if (naeherung_->toPlainText() != qs(s.naeherung)) naeherung_->setPlainText(qs(s.naeherung));

  if (!neueZahlen) return true;
  chartZeichnen(s);
  if (!s.bild) {
    tabelle_->clear();
    tabelle_->setRowCount(0);
    vergleich_->clear();
    vergleich_->setRowCount(0);
    duenn_->clear();
    erklaerung_->clear();
    referenz_->clear();
    return true;
  }
  const gedaechtnis::Gedaechtnisbild& b = *s.bild;
  fuellen(tabelle_, b.spalten, b.zellen);
  // Rows with too little text behind them: shaded and in italics, the note in a tip.
  for (std::size_t z = 0; z < b.zeilen.size(); ++z) {
    if (!b.zeilen[z].duenn) continue;
    for (int c = 0; c < tabelle_->columnCount(); ++c) {
      QTableWidgetItem* i = tabelle_->item(static_cast<int>(z), c);
      if (i == nullptr) continue;
      QFont f = i->font();
      f.setItalic(true);
      i->setFont(f);
      i->setBackground(palette().color(QPalette::AlternateBase));
      i->setForeground(palette().color(QPalette::Text));
      i->setToolTip(qs(b.duennHinweis));
    }
  }
  ganzHoch(tabelle_);
  duenn_->setText(qs(b.duennHinweis));
  duenn_->setVisible(!b.duennHinweis.empty());
  std::vector<std::vector<std::string>> zeilen;
  for (const gedaechtnis::Vergleichswert& v : b.vergleich) zeilen.push_back({v.name, v.bitsText});
  fuellen(vergleich_, {"Verfahren", "Bit pro Zeichen"}, zeilen);
  ganzHoch(vergleich_);
  erklaerung_->setText(qs(b.erklaerung));
  referenz_->setText(b.referenz ? qs("Bezugspunkte: " + b.referenz->quelle) : QString());
  referenz_->setVisible(b.referenz.has_value());
  return true;
}

void GedaechtnisSeite::chartZeichnen(const grafik::Gedaechtnisseite& s) {
  // A fresh chart each time: nothing of the last text lingers.
  QChart* alt = ansicht_->chart();
  auto* c = new QChart;
  c->setAnimationOptions(QChart::NoAnimation);
  ansicht_->setChart(c);
  delete alt;
  if (!s.bild) {
    hinweis_->setText(qs(s.hinweis.empty() ? s.stand : s.hinweis));
    stapel_->setCurrentWidget(hinweis_);
    return;
  }
  stapel_->setCurrentWidget(ansicht_);
  const gedaechtnis::Gedaechtnisbild& b = *s.bild;
  const QPalette& pal = palette();
  QValueAxis* x = achse(s.x);
  QValueAxis* y = achse(s.y);
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  const auto anhaengen = [&](QAbstractSeries* r) {
    c->addSeries(r);
    r->attachAxis(x);
    r->attachAxis(y);
  };

  // From the first sparse N on, the background is shaded: the values there fall for lack
  // of text.
  if (b.duennAb) {
    auto* oben = new QLineSeries;
    const double von = std::max(0.0, *b.duennAb - 0.5);
    oben->append(von, s.y.bis);
    oben->append(s.x.bis, s.y.bis);
    auto* flaeche = new QAreaSeries(oben);
    flaeche->setName(QStringLiteral("zu wenig Text"));
    QColor f = pal.color(QPalette::Mid);
    f.setAlpha(60);
    flaeche->setBrush(f);
    flaeche->setPen(Qt::NoPen);
    anhaengen(flaeche);
  }
  auto* kurveF = new QLineSeries;
  kurveF->setName(qs(s.kurveFName));
  for (const gedaechtnis::Punkt& p : b.kurveF) kurveF->append(p.x, p.y);
  kurveF->setPen(QPen(pal.color(QPalette::Link), 2.5));
  kurveF->setPointsVisible(true);
  anhaengen(kurveF);
  auto* kurveH = new QLineSeries;
  kurveH->setName(qs(s.kurveHnNName));
  for (const gedaechtnis::Punkt& p : b.kurveHnN) kurveH->append(p.x, p.y);
  kurveH->setPen(QPen(pal.color(QPalette::Text), 2, Qt::DashLine));
  kurveH->setPointsVisible(true);
  anhaengen(kurveH);
  if (b.referenz) {
    auto* ref = new QScatterSeries;
    ref->setName(qs(b.referenz->beschriftung));
    for (const gedaechtnis::Punkt& p : b.referenz->punkte) ref->append(p.x, p.y);
    ref->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    ref->setMarkerSize(9);
    ref->setColor(pal.color(QPalette::Highlight));
    ref->setBorderColor(pal.color(QPalette::Text));
    ref->setPointLabelsVisible(true);
    ref->setPointLabelsFormat(QStringLiteral("@yPoint"));
    ref->setPointLabelsColor(pal.color(QPalette::Text));
    anhaengen(ref);
  }

  // The palette's colours, so the chart reads in a light and a dark theme alike.
  c->setBackgroundBrush(pal.color(QPalette::Base));
  c->legend()->setLabelColor(pal.color(QPalette::Text));
  c->legend()->setAlignment(Qt::AlignTop);
  // On a narrow screen the legend shortens its entries: the whole name as a tooltip.
  c->legend()->setShowToolTips(true);
  for (QAbstractAxis* a : c->axes()) {
    a->setLabelsColor(pal.color(QPalette::Text));
    a->setTitleBrush(pal.color(QPalette::Text));
    a->setLinePenColor(pal.color(QPalette::Mid));
    a->setGridLineColor(pal.color(QPalette::Midlight));
  }
}

QImage GedaechtnisSeite::bild() const {
  const qreal faktor = 2 * std::max<qreal>(1, devicePixelRatioF());
  QWidget* quelle = stapel_->currentWidget();
  QImage b(quelle->size() * faktor, QImage::Format_ARGB32_Premultiplied);
  b.setDevicePixelRatio(faktor);
  b.fill(palette().color(QPalette::Base));
  QPainter maler(&b);
  maler.setRenderHint(QPainter::Antialiasing);
  if (quelle == ansicht_) {
    ansicht_->chart()->scene()->render(&maler, QRectF(QPointF(0, 0), ansicht_->size()),
                                       ansicht_->sceneRect());
  } else {
    quelle->render(&maler);
  }
  return b;
}

}  // namespace el::qt
