#include "qt/verteilung_seite.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QValueAxis>
#include <algorithm>

#include "qt/qstring.h"

namespace el::qt {

VerteilungSeite::VerteilungSeite(QWidget* parent) : QWidget(parent) {
  ansicht_ = new QChartView(new QChart, this);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->chart()->setAnimationOptions(QChart::NoAnimation);
  hinweis_ = new QLabel(this);
  hinweis_->setAlignment(Qt::AlignCenter);
  stapel_ = new QStackedLayout(this);
  stapel_->setContentsMargins(0, 0, 0, 0);
  stapel_->addWidget(ansicht_);
  stapel_->addWidget(hinweis_);
}

QChart* VerteilungSeite::chart() const {
  return ansicht_->chart();
}

QString VerteilungSeite::hinweis() const {
  return stapel_->currentWidget() == hinweis_ ? hinweis_->text() : QString();
}

bool VerteilungSeite::zeichnen(const grafik::Verteilungsseite& v) {
  if (gezeichnet_ && v == stand_) return false;
  stand_ = v;
  gezeichnet_ = true;

  // A fresh chart each time: series and axes of the other view do not linger.
  QChart* alt = ansicht_->chart();
  auto* neu = new QChart;
  neu->setAnimationOptions(QChart::NoAnimation);
  ansicht_->setChart(neu);
  delete alt;
  balken_ = 0;
  punkte_ = 0;
  logLog_ = v.bild.anpassung.has_value();
  // Nothing listed: a sentence instead of empty axes.
  if (!v.hinweis.empty()) {
    hinweis_->setText(qs(v.hinweis));
    stapel_->setCurrentWidget(hinweis_);
    return true;
  }
  stapel_->setCurrentWidget(ansicht_);
  if (logLog_) {
    logLogZeichnen(v);
  } else {
    balkenZeichnen(v);
  }
  farbenSetzen(neu);
  return true;
}

void VerteilungSeite::farbenSetzen(QChart* c) const {
  // The palette's colours, so the chart reads in a light and a dark theme alike.
  const QPalette& pal = palette();
  c->setBackgroundBrush(pal.color(QPalette::Base));
  c->setTitleBrush(pal.color(QPalette::Text));
  c->legend()->setLabelColor(pal.color(QPalette::Text));
  for (QAbstractAxis* a : c->axes()) {
    a->setLabelsColor(pal.color(QPalette::Text));
    a->setTitleBrush(pal.color(QPalette::Text));
    a->setLinePenColor(pal.color(QPalette::Mid));
    a->setGridLineColor(pal.color(QPalette::Midlight));
  }
}

QImage VerteilungSeite::bild() const {
  const qreal faktor = 2 * std::max<qreal>(1, devicePixelRatioF());
  QWidget* quelle = stapel_->currentWidget();
  QImage b(quelle->size() * faktor, QImage::Format_ARGB32_Premultiplied);
  b.setDevicePixelRatio(faktor);
  b.fill(Qt::white);
  QPainter maler(&b);
  maler.setRenderHint(QPainter::Antialiasing);
  if (quelle == ansicht_) {
    // The chart's scene, vector by vector, at the higher resolution.
    ansicht_->chart()->scene()->render(&maler, QRectF(QPointF(0, 0), ansicht_->size()),
                                       ansicht_->sceneRect());
  } else {
    quelle->render(&maler);
  }
  return b;
}

void VerteilungSeite::balkenZeichnen(const grafik::Verteilungsseite& v) {
  QChart* c = ansicht_->chart();
  c->setTitle(qs(v.titel));
  auto* p = new QBarSet(qs(v.pName));
  auto* term = new QBarSet(qs(v.termName));
  const int n = static_cast<int>(v.bild.balken.size());
  // Many ranks: a value axis of ranks. A first, empty bar at 0 puts bar k at rank k.
  if (!v.benannt) {
    p->append(0.0);
    term->append(0.0);
  }
  for (const grafik::Balken& b : v.bild.balken) {
    p->append(static_cast<double>(b.p));
    term->append(static_cast<double>(b.term));
  }
  if (!v.benannt) {
    // Thin bars: no outline, so the colour stays visible.
    for (QBarSet* s : {p, term}) s->setPen(Qt::NoPen);
  }
  auto* reihe = new QBarSeries;
  reihe->append(p);
  reihe->append(term);
  reihe->setBarWidth(0.9);
  c->addSeries(reihe);

  QAbstractAxis* achseX = nullptr;
  if (v.benannt) {
    auto* a = new QBarCategoryAxis;
    QStringList kategorien;
    for (const std::string& k : v.kategorien) kategorien << qs(k);
    a->append(kategorien);
    a->setTitleText(qs(v.x.titel));
    achseX = a;
  } else {
    auto* a = new QValueAxis;
    a->setRange(v.x.von, v.x.bis);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(v.x.schritt);
    a->setLabelFormat(QStringLiteral("%.0f"));
    a->setGridLineVisible(false);
    a->setTitleText(qs(v.x.titel));
    achseX = a;
  }
  auto* achseY = new QValueAxis;
  achseY->setRange(v.y.von, v.y.bis);
  achseY->setTickType(QValueAxis::TicksDynamic);
  achseY->setTickAnchor(0);
  achseY->setTickInterval(v.y.schritt);
  achseY->setLabelFormat(QStringLiteral("%.2f"));
  c->addAxis(achseX, Qt::AlignBottom);
  c->addAxis(achseY, Qt::AlignLeft);
  reihe->attachAxis(achseX);
  reihe->attachAxis(achseY);

  // The largest possible term, over the whole width of the bars.
  auto* linie = new QLineSeries;
  linie->setName(qs(v.linieName));
  linie->append(v.x.von, static_cast<double>(v.bild.maxTerm));
  linie->append(std::max(v.x.bis, v.x.von + 1), static_cast<double>(v.bild.maxTerm));
  QPen stift(Qt::darkRed);
  stift.setStyle(Qt::DashLine);
  stift.setWidthF(1.5);
  linie->setPen(stift);
  c->addSeries(linie);
  linie->attachAxis(achseX);
  linie->attachAxis(achseY);
  balken_ = n;
}

void VerteilungSeite::logLogZeichnen(const grafik::Verteilungsseite& v) {
  const grafik::Anpassung& a = *v.bild.anpassung;
  QChart* c = ansicht_->chart();
  auto* punkte = new QScatterSeries;
  punkte->setName(qs(v.punkteName));
  punkte->setMarkerSize(7);
  // The border in the fill's colour: the default white border makes small markers fade.
  const QColor farbe(31, 119, 180);
  punkte->setColor(farbe);
  punkte->setBorderColor(farbe);
  for (const grafik::Punkt& q : a.punkte) punkte->append(q.x, q.y);
  punkte_ = static_cast<int>(punkte->count());

  auto* modell = new QLineSeries;
  modell->setName(qs(v.modellName));
  for (const grafik::Punkt& q : a.linie) modell->append(q.x, q.y);
  modell->setPen(QPen(Qt::darkRed, 2));
  c->setTitle(qs(v.titel));
  c->addSeries(punkte);
  c->addSeries(modell);

  // Decade ranges from the model: every power of ten inside is a labelled major tick.
  auto* achseX = new QLogValueAxis;
  achseX->setBase(10);
  achseX->setTitleText(qs(v.x.titel));
  achseX->setLabelFormat(QStringLiteral("%g"));
  // A hair beyond the decades, so that rounding in the axis never drops the outer label.
  constexpr double kHaar = 1e-9;
  achseX->setRange(v.x.von * (1 - kHaar), v.x.bis * (1 + kHaar));
  achseX->setMinorTickCount(8);
  auto* achseY = new QLogValueAxis;
  achseY->setBase(10);
  achseY->setTitleText(qs(v.y.titel));
  achseY->setLabelFormat(QStringLiteral("%g"));
  achseY->setRange(v.y.von * (1 - kHaar), v.y.bis * (1 + kHaar));
  achseY->setMinorTickCount(8);
  c->addAxis(achseX, Qt::AlignBottom);
  c->addAxis(achseY, Qt::AlignLeft);
  for (QAbstractSeries* r :
       {static_cast<QAbstractSeries*>(punkte), static_cast<QAbstractSeries*>(modell)}) {
    r->attachAxis(achseX);
    r->attachAxis(achseY);
  }
}

}  // namespace el::qt
