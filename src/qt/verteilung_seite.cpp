#include "qt/verteilung_seite.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "measures/bericht.h"
#include "qt/zahltext.h"

namespace el::qt {
namespace {

// The largest entropy term: -p ld p at p = 1/e.
constexpr double kMaxTerm = 0.5307378;
// Up to this many ranks the axis names the symbols; beyond, labels would overlap.
constexpr int kMaxBeschriftet = 30;

QString qs(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

VerteilungSeite::VerteilungSeite(QWidget* parent) : QWidget(parent) {
  ansicht_ = new QChartView(new QChart, this);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->chart()->setAnimationOptions(QChart::NoAnimation);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(ansicht_);
}

QChart* VerteilungSeite::chart() const {
  return ansicht_->chart();
}

bool VerteilungSeite::zeichnen(const Sitzung& s) {
  Stand st;
  st.logLog = s.Modus == 4;
  // Letzter == -1: nothing listed, an empty chart.
  for (int i = 0; i <= s.Letzter; ++i) {
    const auto r = static_cast<std::size_t>(s.Reihe[static_cast<std::size_t>(i)]);
    st.p.push_back(s.Wahrsch[r][0]);
    st.symbole.push_back(s.Zeichen[r][0]);
  }
  if (st.logLog) {
    st.konst = s.TempKonst;
    st.exp = s.TempExp;
    st.korr = s.TempKorr;
  }
  if (gezeichnet_ && st == stand_) return false;

  // A fresh chart each time: series and axes of the other view do not linger.
  QChart* alt = ansicht_->chart();
  auto* neu = new QChart;
  neu->setAnimationOptions(QChart::NoAnimation);
  ansicht_->setChart(neu);
  delete alt;
  stand_ = std::move(st);
  gezeichnet_ = true;
  logLog_ = stand_.logLog;
  if (logLog_) {
    logLogZeichnen(stand_);
  } else {
    balkenZeichnen(stand_);
  }
  return true;
}

void VerteilungSeite::balkenZeichnen(const Stand& st) {
  QChart* c = ansicht_->chart();
  c->setTitle(QStringLiteral("Wahrscheinlichkeit p und Entropieterm −p·ld p nach Rang"));
  auto* p = new QBarSet(QStringLiteral("p"));
  auto* term = new QBarSet(QStringLiteral("−p·ld p"));
  const int n = static_cast<int>(st.p.size());
  const bool benannt = n <= kMaxBeschriftet;
  // Many ranks: a value axis of ranks. A first, empty bar at 0 puts bar k at rank k.
  if (!benannt) {
    p->append(0.0);
    term->append(0.0);
  }
  QStringList kategorien;
  double hoechster = kMaxTerm;
  for (int i = 0; i < n; ++i) {
    const float pi = st.p[static_cast<std::size_t>(i)];
    p->append(static_cast<double>(pi));
    // p = 0 (or a stale negative value) has no term: the limit of -p ld p is 0.
    term->append(pi > 0 ? static_cast<double>(H(static_cast<double>(pi))) : 0.0);
    hoechster = std::max(hoechster, static_cast<double>(pi));
    if (benannt) {
      // Categories must differ: a symbol seen before (or none) is told apart by its rank.
      QString name = qs(st.symbole[static_cast<std::size_t>(i)]);
      if (name.isEmpty() || kategorien.contains(name)) {
        name += QStringLiteral(" (") + QString::number(i + 1) + u')';
      }
      kategorien << name;
    }
  }
  if (!benannt) {
    // Thin bars: no outline, so the colour stays visible.
    for (QBarSet* s : {p, term}) s->setPen(Qt::NoPen);
  }
  auto* reihe = new QBarSeries;
  reihe->append(p);
  reihe->append(term);
  reihe->setBarWidth(0.9);
  c->addSeries(reihe);

  QAbstractAxis* achseX = nullptr;
  double links = -0.5, rechts = n - 0.5;
  if (benannt) {
    auto* a = new QBarCategoryAxis;
    a->append(kategorien);
    a->setTitleText(QStringLiteral("Zeichen nach Rang"));
    achseX = a;
  } else {
    auto* a = new QValueAxis;
    links = 0.5;
    rechts = n + 0.5;
    a->setRange(links, rechts);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(n > 128 ? 32 : 16);
    a->setLabelFormat(QStringLiteral("%.0f"));
    a->setGridLineVisible(false);
    a->setTitleText(QStringLiteral("Rang"));
    achseX = a;
  }
  auto* achseY = new QValueAxis;
  achseY->setRange(0, std::min(1.0, hoechster * 1.08));
  achseY->applyNiceNumbers();
  achseY->setLabelFormat(QStringLiteral("%.2f"));
  c->addAxis(achseX, Qt::AlignBottom);
  c->addAxis(achseY, Qt::AlignLeft);
  reihe->attachAxis(achseX);
  reihe->attachAxis(achseY);

  // The largest possible term, over the whole width of the bars.
  auto* linie = new QLineSeries;
  linie->setName(QStringLiteral("max. −p·ld p = ") + zahlText(kMaxTerm));
  linie->append(links, kMaxTerm);
  linie->append(std::max(rechts, links + 1), kMaxTerm);
  QPen stift(Qt::darkRed);
  stift.setStyle(Qt::DashLine);
  stift.setWidthF(1.5);
  linie->setPen(stift);
  c->addSeries(linie);
  linie->attachAxis(achseX);
  linie->attachAxis(achseY);
  balken_ = n;
  punkte_ = 0;
}

void VerteilungSeite::logLogZeichnen(const Stand& st) {
  QChart* c = ansicht_->chart();
  auto* punkte = new QScatterSeries;
  punkte->setName(QStringLiteral("p nach Rang k"));
  punkte->setMarkerSize(7);
  double pMin = 1, pMax = 0;
  const int n = static_cast<int>(st.p.size());
  for (int i = 0; i < n; ++i) {
    const double p = st.p[static_cast<std::size_t>(i)];
    // p = 0 has no logarithm; the fit leaves it out too, the others keep rank i + 1.
    if (!(p > 0)) continue;
    punkte->append(i + 1, p);
    pMin = std::min(pMin, p);
    pMax = std::max(pMax, p);
  }
  punkte_ = static_cast<int>(punkte->count());
  balken_ = 0;

  QString titel = QStringLiteral("log-log: p = A·k^b");
  auto* modell = new QLineSeries;
  // No fit stored (fewer than four usable rows): points only.
  const bool mitFit = st.konst > 0 && std::isfinite(st.konst) && std::isfinite(st.exp);
  if (mitFit) {
    modell->setName(QStringLiteral("A·k^b, A = ") + zahlText(st.konst) + QStringLiteral(", b = ") +
                    zahlText(st.exp));
    const int schritte = 100;
    for (int j = 0; j <= schritte; ++j) {
      const double k = std::pow(std::max(n, 2), static_cast<double>(j) / schritte);
      const double p = st.konst * std::pow(k, st.exp);
      if (p > 0 && std::isfinite(p)) modell->append(k, p);
    }
    // Exponent 0: a flat fit has no temperature.
    const QString temperatur = st.exp != 0 ? zahlText(-1.0 / st.exp) : QStringLiteral("–");
    titel += QStringLiteral("; Temperatur −1/b = ") + temperatur + QStringLiteral("; r² = ") +
             zahlText(static_cast<double>(st.korr));
    for (const QPointF& q : modell->points()) {
      pMin = std::min(pMin, q.y());
      pMax = std::max(pMax, q.y());
    }
  }
  c->setTitle(titel);
  c->addSeries(punkte);
  c->addSeries(modell);
  modell->setPen(QPen(Qt::darkRed, 2));

  auto* achseX = new QLogValueAxis;
  achseX->setBase(10);
  achseX->setTitleText(QStringLiteral("Rang k"));
  achseX->setLabelFormat(QStringLiteral("%g"));
  achseX->setRange(0.8, std::max(n, 2) * 1.25);
  achseX->setMinorTickCount(8);
  auto* achseY = new QLogValueAxis;
  achseY->setBase(10);
  achseY->setTitleText(QStringLiteral("p"));
  achseY->setLabelFormat(QStringLiteral("%g"));
  achseY->setMinorTickCount(8);
  // No positive p at all: any sensible decade, the chart stays empty.
  if (!(pMax > 0) || pMin > pMax) {
    pMin = 0.01;
    pMax = 1;
  }
  achseY->setRange(pMin / 1.5, std::min(1.0, pMax * 1.5));
  c->addAxis(achseX, Qt::AlignBottom);
  c->addAxis(achseY, Qt::AlignLeft);
  for (QAbstractSeries* r :
       {static_cast<QAbstractSeries*>(punkte), static_cast<QAbstractSeries*>(modell)}) {
    r->attachAxis(achseX);
    r->attachAxis(achseY);
  }
}

}  // namespace el::qt
