#include "qt/kanal_seite.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "qt/qstring.h"

namespace el::qt {
namespace {

bool dunkel(const QPalette& pal) {
  return pal.color(QPalette::Base).lightnessF() < 0.5;
}

// A red that reads on the palette's ground, light or dark.
QColor fehlerfarbe(const QPalette& pal) {
  return dunkel(pal) ? QColor(0xff, 0x8a, 0x8a) : QColor(0xb0, 0x00, 0x00);
}

}  // namespace

Informationsdiagramm::Informationsdiagramm(QWidget* parent) : QWidget(parent) {
  setMinimumSize(300, 200);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void Informationsdiagramm::setzen(std::vector<grafik::Diagrammflaeche> f) {
  f_ = std::move(f);
  update();
}

void Informationsdiagramm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  malen(p, rect());
}

void Informationsdiagramm::malen(QPainter& p, const QRect& r) const {
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QColor schrift = pal.color(QPalette::Text);
  p.fillRect(r, pal.color(QPalette::Base));
  p.setPen(schrift);
  if (f_.size() < 6) return;
  const QFontMetrics fm(p.font());
  // The values of H(X|Y) and H(Y|X) stand left and right of the circles: their room is
  // kept free first, and the circles get what is left.
  const auto breite = [&fm](const QString& t) {
    int w = 0;
    for (const QString& z : t.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(z));
    return static_cast<double>(w);
  };
  const QString links = qs(f_[0].zeilen), rechts = qs(f_[2].zeilen);
  const double abstand = 8;
  const double wL = breite(links) + abstand, wR = breite(rechts) + abstand;
  const double hx = f_[3].wert, hy = f_[4].wert, i = f_[1].wert;
  const double gross = std::max({hx, hy, 1e-12});
  const double platz = std::max(6.0, std::min((r.width() - wL - wR - 2 * abstand) / 4.0,
                                              (r.height() - 5.0 * fm.height()) / 2.0));
  const double r1 = std::max(6.0, platz * std::sqrt(hx / gross));
  const double r2 = std::max(6.0, platz * std::sqrt(hy / gross));
  const double kleiner = std::min(hx, hy);
  const double anteil = kleiner > 0 ? std::clamp(i / kleiner, 0.0, 1.0) : 0.0;
  const double d = r1 + r2 - 2 * std::min(r1, r2) * anteil;
  // The circles centred in the room between the two value labels.
  const double frei = (r.left() + abstand + wL + r.right() - abstand - wR) / 2.0;
  const double links1 = frei - (r1 + d + r2) / 2.0;
  const QPointF mitte(links1 + r1 + d / 2, r.top() + 2.0 * fm.height() + platz);
  const QPointF m1(mitte.x() - d / 2, mitte.y()), m2(mitte.x() + d / 2, mitte.y());
  QColor fl = pal.color(QPalette::Highlight), fr = pal.color(QPalette::Link);
  fl.setAlpha(90);
  fr.setAlpha(90);
  p.setBrush(fl);
  p.setPen(QPen(schrift, 1.5));
  p.drawEllipse(m1, r1, r1);
  p.setBrush(fr);
  p.drawEllipse(m2, r2, r2);
  p.setBrush(Qt::NoBrush);
  // The names in their regions where they fit between the outlines (the values beside
  // and below name them anyway); the values beside the circles (H(X|Y) left, H(Y|X)
  // right) and below them (I(X;Y), then H(X,Y)).
  const double innenLinks = std::max(m2.x() - r2, m1.x() - r1),
               innenRechts = std::min(m1.x() + r1, m2.x() + r2);
  const auto mitteText = [&](double von, double bis, const QString& t) {
    const double w = fm.horizontalAdvance(t) + 4.0;
    if (bis - von < w) return;
    p.drawText(QRectF((von + bis - w) / 2, mitte.y() - fm.height() / 2.0, w, fm.height()),
               Qt::AlignCenter, t);
  };
  mitteText(m1.x() - r1, innenLinks, qs(f_[0].name));
  mitteText(innenLinks, innenRechts, qs(f_[1].name));
  mitteText(innenRechts, m2.x() + r2, qs(f_[2].name));
  const double hoehe = 2.0 * fm.height();
  p.drawText(QRectF(m1.x() - r1 - wL, mitte.y() - hoehe / 2, wL - abstand, hoehe),
             Qt::AlignRight | Qt::AlignVCenter, links);
  p.drawText(QRectF(m2.x() + r2 + abstand, mitte.y() - hoehe / 2, wR - abstand, hoehe),
             Qt::AlignLeft | Qt::AlignVCenter, rechts);
  p.drawText(QRectF(r.left(), r.top() + 2, r.width() / 2.0, fm.height()), Qt::AlignCenter,
             qs(f_[3].text));
  p.drawText(QRectF(r.center().x(), r.top() + 2, r.width() / 2.0, fm.height()), Qt::AlignCenter,
             qs(f_[4].text));
  p.drawText(QRectF(r.left(), mitte.y() + platz + 4, r.width(), fm.height()), Qt::AlignCenter,
             qs(f_[1].text));
  p.drawText(QRectF(r.left(), mitte.y() + platz + 4 + fm.height(), r.width(), fm.height()),
             Qt::AlignCenter, qs(f_[5].text));
  // Where the labels went, for whoever checks the layout.
  linksText_ = QRectF(m1.x() - r1 - wL, mitte.y() - hoehe / 2, wL - abstand, hoehe);
  rechtsText_ = QRectF(m2.x() + r2 + abstand, mitte.y() - hoehe / 2, wR - abstand, hoehe);
  kreise_ = {QRectF(m1.x() - r1, m1.y() - r1, 2 * r1, 2 * r1),
             QRectF(m2.x() - r2, m2.y() - r2, 2 * r2, 2 * r2)};
}

KanalSeite::KanalSeite(QWidget* parent) : QWidget(parent) {
  hinweis_ = new QLabel(this);
  hinweis_->setWordWrap(true);
  art_ = new QComboBox(this);
  art_->setToolTip(QStringLiteral("Die Übergangsmatrix P(y|x) aus einer Vorgabe oder getippt"));
  q_ = new QSpinBox(this);
  q_->setKeyboardTracking(false);
  parameter_ = new QDoubleSpinBox(this);
  parameter_->setKeyboardTracking(false);
  matrixEingabe_ = new QPlainTextEdit(this);
  matrixEingabe_->setLineWrapMode(QPlainTextEdit::NoWrap);
  matrixEingabe_->setTabChangesFocus(false);
  matrixEingabe_->setPlaceholderText(QStringLiteral("eine Zeile je Eingang, Einträge durch Tab"));
  matrixEingabe_->setMaximumHeight(70);
  matrixKnopf_ = new QPushButton(QStringLiteral("Matrix übernehmen"), this);
  matrixFehler_ = new QLabel(this);
  matrixFehler_->setWordWrap(true);

  diagramm_ = new Informationsdiagramm(this);
  kurve_ = new QChartView(new QChart, this);
  kurve_->setRenderHint(QPainter::Antialiasing);
  kurve_->setMinimumSize(260, 200);
  bildFlaeche_ = new QWidget(this);
  auto* bilder = new QHBoxLayout(bildFlaeche_);
  bilder->setContentsMargins(0, 0, 0, 0);
  bilder->addWidget(diagramm_, 1);
  bilder->addWidget(kurve_, 1);

  titel_ = new QLabel(this);
  kapazitaet_ = new QLabel(this);
  kapazitaet_->setWordWrap(true);
  kapazitaet_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  uebernehmenKnopf_ = new QPushButton(QStringLiteral("Als Liste übernehmen"), this);
  uebernehmenKnopf_->setToolTip(
      QStringLiteral("Die kapazitätserreichende Eingabeverteilung als aktuelle Liste eingeben"));

  code_ = new QComboBox(this);
  code_->setToolTip(QStringLiteral("Die Nachricht geht durch den Kanal oben (er muss binär sein)"));
  saat_ = new QSpinBox(this);
  saat_->setPrefix(QStringLiteral("Saat "));
  saat_->setKeyboardTracking(false);
  kennzahlen_ = new QLabel(this);
  kennzahlen_->setWordWrap(true);
  kennzahlen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  kennzahlen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  gelesen_ = new QTextBrowser(this);
  gelesen_->setMinimumHeight(60);

  // Layout: the choices, the pictures with the capacity beside, the transmission below.
  auto* wahl = new QHBoxLayout;
  wahl->addWidget(art_);
  wahl->addWidget(q_);
  wahl->addWidget(parameter_);
  wahl->addStretch(1);
  auto* matrix = new QHBoxLayout;
  matrix->addWidget(matrixEingabe_, 1);
  auto* matrixRechts = new QVBoxLayout;
  matrixRechts->addWidget(matrixKnopf_);
  matrixRechts->addWidget(matrixFehler_, 1);
  matrix->addLayout(matrixRechts, 1);
  auto* kap = new QHBoxLayout;
  kap->addWidget(kapazitaet_, 1);
  kap->addWidget(uebernehmenKnopf_, 0, Qt::AlignTop);

  auto* sende = new QGroupBox(QStringLiteral("Übertragung der Nachricht"), this);
  auto* sendeWahl = new QHBoxLayout;
  sendeWahl->addWidget(code_);
  sendeWahl->addWidget(saat_);
  sendeWahl->addStretch(1);
  auto* sl = new QVBoxLayout(sende);
  sl->addLayout(sendeWahl);
  auto* sz = new QHBoxLayout;
  sz->addWidget(kennzahlen_, 1);
  sz->addWidget(gelesen_, 1);
  sl->addLayout(sz);

  auto* l = new QVBoxLayout(this);
  l->addWidget(hinweis_);
  l->addLayout(wahl);
  l->addLayout(matrix);
  l->addWidget(titel_);
  l->addWidget(bildFlaeche_, 3);
  l->addLayout(kap);
  l->addWidget(sende, 2);

  // The choice lists and ranges are the same on every model: shown from the start.
  wahlSetzen(grafik::Kanalseite{});

  connect(art_, &QComboBox::activated, this, [this](int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= stand_.arten.size()) return;
    if (stand_.arten[static_cast<std::size_t>(i)].matrix) {
      if (matrix_) matrix_(matrixEingabe_->toPlainText().toStdString());
    } else {
      vorgabeGewaehlt();
    }
  });
  connect(q_, &QSpinBox::valueChanged, this, [this] { vorgabeGewaehlt(); });
  connect(parameter_, &QDoubleSpinBox::valueChanged, this, [this] { vorgabeGewaehlt(); });
  connect(matrixKnopf_, &QPushButton::clicked, this, [this] {
    if (matrix_) matrix_(matrixEingabe_->toPlainText().toStdString());
  });
  connect(uebernehmenKnopf_, &QPushButton::clicked, this, [this] {
    if (uebernehmen_) uebernehmen_();
  });
  connect(code_, &QComboBox::activated, this, [this] { sendungGewaehlt(); });
  connect(saat_, &QSpinBox::valueChanged, this, [this] { sendungGewaehlt(); });
}

void KanalSeite::vorgabeGewaehlt() {
  const int i = art_->currentIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= stand_.arten.size()) return;
  const grafik::Kanalwahl& w = stand_.arten[static_cast<std::size_t>(i)];
  // The parameter of a typed matrix is its text; a changed q or p alone takes no preset.
  if (w.matrix || !vorgabe_) return;
  vorgabe_(w.art, q_->value(), parameter_->value());
}

void KanalSeite::sendungGewaehlt() {
  const int i = code_->currentIndex();
  if (!sendung_ || i < 0 || static_cast<std::size_t>(i) >= stand_.codes.size()) return;
  sendung_(stand_.codes[static_cast<std::size_t>(i)].code,
           static_cast<std::uint32_t>(saat_->value()));
}

namespace {

// Fills a box with the names of a choice list, unless it holds them already.
template <class Wahl>
void auswahlSetzen(QComboBox* box, const std::vector<Wahl>& liste, int gewaehlt) {
  QStringList namen;
  for (const Wahl& w : liste) namen << qs(w.name);
  QStringList jetzt;
  for (int i = 0; i < box->count(); ++i) jetzt << box->itemText(i);
  if (jetzt != namen) {
    box->clear();
    box->addItems(namen);
  }
  box->setCurrentIndex(gewaehlt);
}

}  // namespace

void KanalSeite::wahlSetzen(const grafik::Kanalseite& s) {
  auswahlSetzen(art_, s.arten, s.art);
  q_->setRange(s.qVon, s.qBis);
  q_->setPrefix(qs(s.qPraefix));
  parameter_->setRange(s.parameterVon, s.parameterBis);
  parameter_->setDecimals(s.parameterStellen);
  parameter_->setSingleStep(s.parameterSchritt);
  auswahlSetzen(code_, s.codes, s.codeWahl);
  saat_->setRange(0, s.saatBis);
}

bool KanalSeite::zeichnen(const grafik::Kanalseite& s) {
  if (gezeichnet_ && s == stand_) return false;
  const bool neuerText = !gezeichnet_ || s.matrixText != stand_.matrixText;
  stand_ = s;
  gezeichnet_ = true;
  const QPalette& pal = palette();

  hinweis_->setText(qs(s.hinweis));
  hinweis_->setVisible(!s.hinweis.empty());
  {
    const QSignalBlocker a(art_), b(q_), c(parameter_), d(code_), e(saat_);
    wahlSetzen(s);
    q_->setValue(s.q);
    parameter_->setValue(s.parameter);
    parameter_->setPrefix(qs(s.parameterPraefix));
    saat_->setValue(s.saatGezeigt);
  }
  q_->setVisible(s.qSichtbar);
  parameter_->setEnabled(s.parameterAn);
  // The typed text is replaced only when the session's changed, so typing is not lost.
  if (neuerText) matrixEingabe_->setPlainText(qs(s.matrixText));
  matrixFehler_->setText(qs(s.matrixFehlerText));
  QPalette fp = matrixFehler_->palette();
  fp.setColor(QPalette::WindowText, fehlerfarbe(pal));
  matrixFehler_->setPalette(fp);

  titel_->setText(qs(s.titel));
  diagramm_->setzen(s.diagramm);
  kapazitaet_->setText(qs(s.kapazitaetText));
  bildFlaeche_->setVisible(s.bild.has_value());
  uebernehmenKnopf_->setEnabled(s.uebernehmen);
  kurveZeichnen(s);

  QString lesen;
  if (s.gelesenZeigen) {
    // The message read back: wrong symbols on red, out of step ones also underlined.
    const QString rot = fehlerfarbe(pal).name();
    lesen = QStringLiteral("<p>");
    for (const kanal::GelesenesSymbol& g : s.sendung->lesung.gelesen) {
      const QString t = qs(g.text).toHtmlEscaped();
      if (g.falsch) {
        lesen += QStringLiteral("<span style=\"color:%1;font-weight:bold;%2\">%3</span>")
                     .arg(rot, g.ausserTritt ? "text-decoration:underline" : "", t);
      } else {
        lesen += t;
      }
    }
    lesen += qs(s.gelesenMehr) + QStringLiteral("</p><p>") + qs(s.gelesenSatz).toHtmlEscaped() +
             QStringLiteral("</p>");
  }
  kennzahlen_->setText(qs(s.sendungText));
  gelesen_->setHtml(lesen);
  return true;
}

void KanalSeite::kurveZeichnen(const grafik::Kanalseite& s) {
  QChart* alt = kurve_->chart();
  auto* c = new QChart;
  c->setAnimationOptions(QChart::NoAnimation);
  kurve_->setChart(c);
  delete alt;
  const QPalette& pal = palette();
  c->setBackgroundBrush(pal.color(QPalette::Base));
  c->setTitleBrush(pal.color(QPalette::Text));
  c->legend()->setLabelColor(pal.color(QPalette::Text));
  if (!s.kurveTitel.empty()) {
    c->setTitle(qs(s.kurveTitel));
    return;
  }
  const kanal::Kanalbild& b = *s.bild;
  auto* linie = new QLineSeries;
  linie->setName(qs(s.kurveName));
  for (const kanal::Kurvenpunkt& pt : b.kurve) linie->append(pt.parameter, pt.c);
  linie->setPen(QPen(pal.color(QPalette::Link), 2));
  c->addSeries(linie);
  auto* punkt = new QScatterSeries;
  punkt->setName(qs(s.punktName));
  punkt->setMarkerSize(10);
  punkt->setColor(pal.color(QPalette::Text));
  punkt->setBorderColor(pal.color(QPalette::Text));
  if (b.punkt) punkt->append(b.punkt->parameter, b.punkt->c);
  c->addSeries(punkt);
  const auto achse = [](const grafik::Achse& a) {
    auto* q = new QValueAxis;
    q->setRange(a.von, a.bis);
    if (a.schritt > 0)
      q->setTickCount(static_cast<int>(std::lround((a.bis - a.von) / a.schritt)) + 1);
    q->setTitleText(qs(a.titel));
    return q;
  };
  QValueAxis* x = achse(s.x);
  QValueAxis* y = achse(s.y);
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* r : c->series()) {
    r->attachAxis(x);
    r->attachAxis(y);
  }
  for (QAbstractAxis* a : c->axes()) {
    a->setLabelsColor(pal.color(QPalette::Text));
    a->setTitleBrush(pal.color(QPalette::Text));
    a->setLinePenColor(pal.color(QPalette::Mid));
    a->setGridLineColor(pal.color(QPalette::Midlight));
  }
}

QImage KanalSeite::bild() const {
  const qreal faktor = 2 * std::max<qreal>(1, devicePixelRatioF());
  QImage b(bildFlaeche_->size() * faktor, QImage::Format_ARGB32_Premultiplied);
  b.setDevicePixelRatio(faktor);
  b.fill(palette().color(QPalette::Base));
  QPainter maler(&b);
  maler.setRenderHint(QPainter::Antialiasing);
  diagramm_->malen(maler, QRect(QPoint(0, 0), diagramm_->size()));
  kurve_->chart()->scene()->render(
      &maler, QRectF(QPointF(kurve_->x(), kurve_->y()), kurve_->size()), kurve_->sceneRect());
  return b;
}

}  // namespace el::qt
