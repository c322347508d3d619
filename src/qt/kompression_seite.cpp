#include "qt/kompression_seite.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "qt/qstring.h"
#include "qt/tabellenbreite.h"

namespace el::qt {

// The arithmetic coder's steps as nested bars: each row spans the interval before the
// step, and its shaded part is the interval after it, with the exact bounds and the
// digits certain from then on.
class Intervallbild final : public QWidget {
 public:
  explicit Intervallbild(QWidget* parent) : QWidget(parent) {}
  void setzen(std::vector<grafik::Intervallbalken> b) {
    balken_ = std::move(b);
    setMinimumHeight(zeilenHoehe() * static_cast<int>(balken_.size()) + 8);
    update();
  }
  QSize sizeHint() const override {
    return {420, zeilenHoehe() * static_cast<int>(balken_.size()) + 8};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QFontMetrics fm = fontMetrics();
    const int links = fm.horizontalAdvance(QStringLiteral("30. MMMM")) + 6;
    const int breite = std::max(40, width() - links - 6);
    int y = 4;
    for (std::size_t i = 0; i < balken_.size(); ++i) {
      const grafik::Intervallbalken& b = balken_[i];
      const int h = fm.height() + 2;
      p.setPen(pal.color(QPalette::Text));
      p.drawText(QRect(0, y, links - 6, h), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(i + 1) + QStringLiteral(". ") + qs(b.symbol));
      // The interval before the step is the row's whole width.
      const QRect ganz(links, y, breite, h);
      p.setPen(pal.color(QPalette::Mid));
      p.setBrush(pal.color(QPalette::Base));
      p.drawRect(ganz);
      const int xa = links + static_cast<int>(b.von * breite);
      const int xe = std::max(xa + 2, links + static_cast<int>(b.bis * breite));
      const QColor farbe = pal.color(QPalette::Highlight);
      p.setBrush(farbe);
      p.setPen(Qt::NoPen);
      p.drawRect(QRect(xa, y + 1, xe - xa, h - 1));
      // Bounds and certain digits under the bar.
      p.setPen(pal.color(QPalette::Text));
      const QString text =
          QStringLiteral("[%1, %2)   sicher: 0.%3")
              .arg(qs(kuerzen(b.untenText)), qs(kuerzen(b.obenText)), qs(kuerzen(b.sicher)));
      p.drawText(QRect(links, y + h, breite, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
      y += zeilenHoehe();
    }
  }

 private:
  int zeilenHoehe() const { return 2 * fontMetrics().height() + 8; }
  static std::string kuerzen(const std::string& z) {
    constexpr std::size_t kHoechstens = 40;
    return z.size() <= kHoechstens ? z : z.substr(0, kHoechstens) + "…";
  }
  std::vector<grafik::Intervallbalken> balken_;
};

namespace {

// Two shades for neighbouring phrases, as the page "Nachricht" shades symbols.
const char* schattierung(int s) {
  return s == 0 ? "#dce8f7" : "#fbe5c8";
}

QString phrasenHtml(const std::vector<grafik::Phrasenschritt>& schritte, bool gekuerzt,
                    const std::string& zurueck, const QString& ausgabeName) {
  QString html = QStringLiteral("<p>");
  for (const grafik::Phrasenschritt& s : schritte) {
    html +=
        QStringLiteral("<span style=\"background:%1;color:#000000\">%2</span>")
            .arg(QString::fromLatin1(schattierung(s.schattierung)), qs(s.phrase).toHtmlEscaped());
  }
  if (gekuerzt) html += QStringLiteral("…");
  html += QStringLiteral(
              "</p><table cellspacing=\"0\" cellpadding=\"3\"><tr><th>Nr.</th>"
              "<th align=\"left\">Phrase</th><th align=\"left\">%1</th>"
              "<th align=\"left\">neu im Wörterbuch</th></tr>")
              .arg(ausgabeName);
  int i = 0;
  for (const grafik::Phrasenschritt& s : schritte) {
    html += QStringLiteral(
                "<tr><td align=\"right\">%1</td><td><span style=\"background:%2;"
                "color:#000000\">%3</span></td><td><tt>%4</tt></td><td>%5</td></tr>")
                .arg(QString::number(++i), QString::fromLatin1(schattierung(s.schattierung)),
                     qs(s.phrase).toHtmlEscaped(), qs(s.ausgabe).toHtmlEscaped(),
                     qs(s.eintrag).toHtmlEscaped());
  }
  html +=
      QStringLiteral("</table><p>Zurück gelesen: %1</p>")
          .arg(qs(zurueck.size() > 2000 ? zurueck.substr(0, 2000) + "…" : zurueck).toHtmlEscaped());
  return html;
}

}  // namespace

KompressionSeite::KompressionSeite(QWidget* parent) : QWidget(parent) {
  hinweis_ = new QLabel(this);
  hinweis_->setWordWrap(true);
  tabelle_ = neueTabelle(this);
  satz_ = new QLabel(this);
  satz_->setWordWrap(true);
  satz_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ansicht_ = new QChartView(new QChart, this);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->setMinimumSize(300, 200);
  auto* links = new QVBoxLayout;
  links->addWidget(tabelle_, 2);
  links->addWidget(satz_);
  links->addWidget(ansicht_, 3);

  schritte_ = new QTabWidget(this);
  auto* arith = new QWidget(schritte_);
  intervalle_ = new Intervallbild(arith);
  auto* rollen = new QScrollArea(arith);
  rollen->setWidget(intervalle_);
  rollen->setWidgetResizable(true);
  bruch_ = new QLabel(arith);
  bruch_->setWordWrap(true);
  bruch_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* al = new QVBoxLayout(arith);
  al->addWidget(rollen, 1);
  al->addWidget(bruch_);
  schritte_->addTab(arith, QStringLiteral("Arithmetisch"));
  lz78_ = new QTextBrowser(schritte_);
  lzw_ = new QTextBrowser(schritte_);
  schritte_->addTab(lz78_, QStringLiteral("LZ78"));
  schritte_->addTab(lzw_, QStringLiteral("LZW"));

  auto* mitte = new QHBoxLayout;
  mitte->addLayout(links, 1);
  mitte->addWidget(schritte_, 1);
  status_ = new QLabel(this);
  abbrechenKnopf_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechenKnopf_->setVisible(false);
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(hinweis_, 1);
  kopf->addWidget(status_);
  kopf->addWidget(abbrechenKnopf_);
  auto* l = new QVBoxLayout(this);
  l->addLayout(kopf);
  l->addLayout(mitte, 1);
  connect(abbrechenKnopf_, &QPushButton::clicked, this, [this] {
    if (abbrechen_) abbrechen_();
  });
}

QChart* KompressionSeite::chart() const {
  return ansicht_->chart();
}

QImage KompressionSeite::bild() const {
  QImage b(ansicht_->size() * 2, QImage::Format_ARGB32_Premultiplied);
  b.setDevicePixelRatio(2);
  b.fill(Qt::transparent);
  QPainter p(&b);
  ansicht_->render(&p);
  return b;
}

bool KompressionSeite::zeichnen(const grafik::Kompressionsseite& s) {
  if (gezeichnet_ && s == stand_) return false;
  stand_ = s;
  gezeichnet_ = true;
  hinweis_->setText(qs(s.hinweis));
  status_->setText(qs(s.stand));
  abbrechenKnopf_->setVisible(s.rechnet);
  abbrechenKnopf_->setEnabled(s.abbrechen);
  tabelle_->clear();
  tabelle_->setColumnCount(static_cast<int>(s.spalten.size()));
  tabelle_->setRowCount(static_cast<int>(s.zeilen.size()));
  QStringList kopf;
  for (const std::string& k : s.spalten) kopf << qs(k);
  tabelle_->setHorizontalHeaderLabels(kopf);
  for (std::size_t z = 0; z < s.zeilen.size(); ++z) {
    for (std::size_t c = 0; c < s.zeilen[z].size(); ++c) {
      auto* zelle = new QTableWidgetItem(qs(s.zeilen[z][c]));
      zelle->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      tabelle_->setItem(static_cast<int>(z), static_cast<int>(c), zelle);
    }
  }
  satz_->setText(qs(s.satz));
  intervalle_->setzen(s.intervalle);
  QString bruch = QStringLiteral("Kürzester Binärbruch im Intervall der ganzen Nachricht: ") +
                  qs(s.bruch.size() > 400 ? s.bruch.substr(0, 400) + "…" : s.bruch);
  if (!s.arithmetischZurueck.empty() || s.aktiv) {
    bruch += QStringLiteral("\nZurück gelesen: ") +
             qs(s.arithmetischZurueck.size() > 400 ? s.arithmetischZurueck.substr(0, 400) + "…"
                                                   : s.arithmetischZurueck);
  }
  bruch_->setText(s.aktiv ? bruch : QString());
  lz78_->setHtml(s.aktiv ? phrasenHtml(s.lz78, s.gekuerzt, s.lz78Zurueck,
                                       QStringLiteral("Paar (Phrase, Zeichen)"))
                         : QString());
  lzw_->setHtml(s.aktiv ? phrasenHtml(s.lzw, s.gekuerzt, s.lzwZurueck, QStringLiteral("Code"))
                        : QString());
  chartZeichnen(s);
  return true;
}

void KompressionSeite::chartZeichnen(const grafik::Kompressionsseite& s) {
  QChart* alt = ansicht_->chart();
  auto* c = new QChart;
  c->setAnimationOptions(QChart::NoAnimation);
  ansicht_->setChart(c);
  delete alt;
  const QPalette& pal = palette();
  c->setBackgroundBrush(pal.color(QPalette::Base));
  c->legend()->setLabelColor(pal.color(QPalette::Text));
  if (s.praefixe.empty()) return;
  // The prefixes grow geometrically: a logarithmic length axis spaces them evenly.
  auto* x = new QLogValueAxis;
  x->setBase(10);
  x->setRange(s.x.von, s.x.bis);
  x->setTitleText(qs(s.x.titel));
  x->setLabelFormat(QStringLiteral("%g"));
  auto* y = new QValueAxis;
  y->setRange(s.y.von, s.y.bis);
  y->setTitleText(qs(s.y.titel));
  for (QAbstractAxis* a : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) {
    a->setLabelsColor(pal.color(QPalette::Text));
    a->setTitleBrush(pal.color(QPalette::Text));
    a->setLinePenColor(pal.color(QPalette::Mid));
    a->setGridLineColor(pal.color(QPalette::Midlight));
  }
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  const auto anhaengen = [&](QLineSeries* r) {
    c->addSeries(r);
    r->attachAxis(x);
    r->attachAxis(y);
  };
  const QColor farben[] = {pal.color(QPalette::Text), pal.color(QPalette::Link),
                           QColor(0xd9, 0x5f, 0x02), QColor(0x1b, 0x9e, 0x77)};
  for (std::size_t k = 0; k < s.kurven.size(); ++k) {
    auto* r = new QLineSeries;
    r->setName(qs(s.kurven[k].name));
    for (std::size_t i = 0; i < s.praefixe.size() && i < s.kurven[k].werte.size(); ++i)
      r->append(s.praefixe[i], s.kurven[k].werte[i]);
    r->setPen(QPen(farben[k % 4], 2));
    r->setPointsVisible(true);
    anhaengen(r);
  }
  const auto linie = [&](double wert, const std::string& name, Qt::PenStyle stil) {
    auto* r = new QLineSeries;
    r->setName(qs(name));
    r->append(s.x.von, wert);
    r->append(s.x.bis, wert);
    r->setPen(QPen(pal.color(QPalette::Text), 1.5, stil));
    anhaengen(r);
  };
  linie(s.entropie, s.hName, Qt::DashLine);
  if (s.bestesF) linie(*s.bestesF, s.fName, Qt::DotLine);
}

}  // namespace el::qt
