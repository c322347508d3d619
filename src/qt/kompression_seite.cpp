/*
 * Builds and repaints the page "Kompression". The constructor lays out a header (hint, status,
 * "Abbrechen"), on the left the comparison table, a sentence and a chart with its own wrapping
 * legend, and on the right three tabs of coder steps. zeichnen takes a whole Kompressionsseite,
 * returns early when it equals the one last painted, and otherwise refills every widget from it
 * before rebuilding the chart through chartZeichnen. phrasenHtml turns the LZ78 or LZW steps into
 * shaded HTML for their two tabs. The abort button only forwards to the callback set by
 * beiAbbrechen.
 */
#include "qt/kompression_seite.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "qt/intervallbild.h"
#include "qt/qstring.h"
#include "qt/tabellenbreite.h"

namespace el::qt {

namespace {

// Two shades for neighbouring phrases, as the page "Nachricht" shades symbols.
const char* schattierung(int s) {
  // Any value other than 0 gets the second shade, so the model's alternating shading always maps
  // to one of exactly two colours.
  return s == 0 ? "#dce8f7" : "#fbe5c8";
}

// Renders the steps twice: first as one paragraph of shaded phrases, so the message reads as it
// was cut, then as a numbered table of phrase, output and new dictionary entry, with ausgabeName
// heading the output column. Every model text goes through toHtmlEscaped, so characters such as <
// or & in the message stay literal.
QString phrasenHtml(const std::vector<grafik::Phrasenschritt>& schritte, bool gekuerzt,
                    const std::string& zurueck, const QString& ausgabeName) {
  QString html = QStringLiteral("<p>");
  for (const grafik::Phrasenschritt& s : schritte) {
    html +=
        QStringLiteral("<span style=\"background:%1;color:#000000\">%2</span>")
            .arg(QString::fromLatin1(schattierung(s.schattierung)), qs(s.phrase).toHtmlEscaped());
  }
  // gekuerzt marks that the model sent only the first steps; the ellipsis shows that the run goes
  // on.
  if (gekuerzt) html += QStringLiteral("…");
  html += QStringLiteral(
              "</p><table cellspacing=\"0\" cellpadding=\"3\"><tr><th>Nr.</th>"
              "<th align=\"left\">Phrase</th><th align=\"left\">%1</th>"
              "<th align=\"left\">neu im Wörterbuch</th></tr>")
              .arg(ausgabeName);
  // Rows are numbered from 1: ++i turns 0 into 1 before its first use.
  int i = 0;
  for (const grafik::Phrasenschritt& s : schritte) {
    html += QStringLiteral(
                "<tr><td align=\"right\">%1</td><td><span style=\"background:%2;"
                "color:#000000\">%3</span></td><td><tt>%4</tt></td><td>%5</td></tr>")
                .arg(QString::number(++i), QString::fromLatin1(schattierung(s.schattierung)),
                     qs(s.phrase).toHtmlEscaped(), qs(s.ausgabe).toHtmlEscaped(),
                     qs(s.eintrag).toHtmlEscaped());
  }
  // The read-back text is cut to its first 2000 bytes plus an ellipsis, which keeps the HTML short
  // for long messages.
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
  // The chart with its legend below it as a wrapping label: the chart's own legend keeps
  // to one line and cuts its entries short when the chart is narrow.
  diagramm_ = new QWidget(this);
  // The view starts with an empty chart; chartZeichnen replaces it on every repaint.
  ansicht_ = new QChartView(new QChart, diagramm_);
  ansicht_->setRenderHint(QPainter::Antialiasing);
  ansicht_->setMinimumSize(300, 200);
  legende_ = new QLabel(diagramm_);
  legende_->setWordWrap(true);
  legende_->setAlignment(Qt::AlignHCenter);
  auto* dl = new QVBoxLayout(diagramm_);
  dl->setContentsMargins(0, 0, 0, 0);
  dl->addWidget(ansicht_, 1);
  dl->addWidget(legende_);
  auto* links = new QVBoxLayout;
  links->addWidget(tabelle_);
  links->addWidget(satz_);
  links->addWidget(diagramm_, 1);

  schritte_ = new QTabWidget(this);
  auto* arith = new QWidget(schritte_);
  intervalle_ = new Intervallbild(arith);
  auto* rollen = new QScrollArea(arith);
  rollen->setWidget(intervalle_);
  rollen->setWidgetResizable(true);
  // The fraction is one long run of digits: a read-only text that breaks it anywhere.
  bruch_ = new QPlainTextEdit(arith);
  bruch_->setReadOnly(true);
  bruch_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Exactly five lines tall: five line spacings plus the document margin and the frame on both
  // sides, so a long fraction scrolls inside the box instead of pushing the interval picture away.
  bruch_->setFixedHeight(5 * bruch_->fontMetrics().lineSpacing() +
                         2 * static_cast<int>(bruch_->document()->documentMargin()) +
                         2 * bruch_->frameWidth());
  auto* al = new QVBoxLayout(arith);
  al->addWidget(rollen, 1);
  al->addWidget(bruch_);
  schritte_->addTab(arith, QStringLiteral("Arithmetisch"));
  lz78_ = new QTextBrowser(schritte_);
  lzw_ = new QTextBrowser(schritte_);
  // Phrase tables hold long unbroken outputs; wrapping anywhere keeps them within the tab's width.
  for (QTextBrowser* b : {lz78_, lzw_})
    b->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  schritte_->addTab(lz78_, QStringLiteral("LZ78"));
  schritte_->addTab(lzw_, QStringLiteral("LZW"));

  auto* mitte = new QHBoxLayout;
  mitte->addLayout(links, 1);
  mitte->addWidget(schritte_, 1);
  status_ = new QLabel(this);
  abbrechenKnopf_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  // Hidden until a page arrives with rechnet set; zeichnen then shows it and enables it from
  // abbrechen.
  abbrechenKnopf_->setVisible(false);
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(hinweis_, 1);
  kopf->addWidget(status_);
  kopf->addWidget(abbrechenKnopf_);
  auto* l = new QVBoxLayout(this);
  l->addLayout(kopf);
  l->addLayout(mitte, 1);
  // The button holds no logic of its own; while no callback is set, a click does nothing.
  connect(abbrechenKnopf_, &QPushButton::clicked, this, [this] {
    if (abbrechen_) abbrechen_();
  });
}

QChart* KompressionSeite::chart() const {
  return ansicht_->chart();
}

// Renders diagramm_, the chart together with its HTML legend, at twice its logical size with a
// device pixel ratio of 2: a 400×300 widget gives an 800×600 image that still paints at 400×300.
// The transparent fill leaves whatever the widget does not paint see-through.
QImage KompressionSeite::bild() const {
  QImage b(diagramm_->size() * 2, QImage::Format_ARGB32_Premultiplied);
  b.setDevicePixelRatio(2);
  b.fill(Qt::transparent);
  QPainter p(&b);
  diagramm_->render(&p);
  return b;
}

bool KompressionSeite::zeichnen(const grafik::Kompressionsseite& s) {
  // gezeichnet_ makes the first call paint even when s equals the default-constructed stand_.
  if (gezeichnet_ && s == stand_) return false;
  stand_ = s;
  gezeichnet_ = true;
  hinweis_->setText(qs(s.hinweis));
  status_->setText(qs(s.stand));
  abbrechenKnopf_->setVisible(s.rechnet);
  abbrechenKnopf_->setEnabled(s.abbrechen);
  // clear() drops items and header labels; the column and row counts and the labels are then set
  // anew from s.spalten and s.zeilen.
  tabelle_->clear();
  tabelle_->setColumnCount(static_cast<int>(s.spalten.size()));
  tabelle_->setRowCount(static_cast<int>(s.zeilen.size()));
  QStringList kopf;
  for (const std::string& k : s.spalten) kopf << qs(k);
  tabelle_->setHorizontalHeaderLabels(kopf);
  for (std::size_t z = 0; z < s.zeilen.size(); ++z) {
    for (std::size_t c = 0; c < s.zeilen[z].size(); ++c) {
      auto* zelle = new QTableWidgetItem(qs(s.zeilen[z][c]));
      // The first column holds names and is left-aligned; the numbers in the other columns line up
      // on the right.
      zelle->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      tabelle_->setItem(static_cast<int>(z), static_cast<int>(c), zelle);
    }
  }
  ganzBreit(tabelle_);
  // Every row shows, with no room below them: the chart takes the rest.
  int hoehe = tabelle_->horizontalHeader()->sizeHint().height() + 2 * tabelle_->frameWidth();
  for (int z = 0; z < tabelle_->rowCount(); ++z) hoehe += tabelle_->rowHeight(z);
  tabelle_->setFixedHeight(hoehe);
  satz_->setText(qs(s.satz));
  intervalle_->setzen(s.intervalle);
  QString bruch = QStringLiteral("Kürzester Binärbruch im Intervall der ganzen Nachricht: ") +
                  qs(s.bruch.size() > 400 ? s.bruch.substr(0, 400) + "…" : s.bruch);
  // The read-back line appears once a decoded text exists or the page is active.
  if (!s.arithmetischZurueck.empty() || s.aktiv) {
    bruch += QStringLiteral("\nZurück gelesen: ") +
             qs(s.arithmetischZurueck.size() > 400 ? s.arithmetischZurueck.substr(0, 400) + "…"
                                                   : s.arithmetischZurueck);
  }
  // On an inactive page all three step views are emptied, so no steps of an earlier message
  // remain.
  bruch_->setPlainText(s.aktiv ? bruch : QString());
  lz78_->setHtml(s.aktiv ? phrasenHtml(s.lz78, s.gekuerzt, s.lz78Zurueck,
                                       QStringLiteral("Paar (Phrase, Zeichen)"))
                         : QString());
  lzw_->setHtml(s.aktiv ? phrasenHtml(s.lzw, s.gekuerzt, s.lzwZurueck, QStringLiteral("Code"))
                        : QString());
  chartZeichnen(s);
  return true;
}

// Builds a fresh chart on each call instead of editing the old one; the old chart is deleted only
// after setChart has handed the view its new one.
void KompressionSeite::chartZeichnen(const grafik::Kompressionsseite& s) {
  QChart* alt = ansicht_->chart();
  auto* c = new QChart;
  c->setAnimationOptions(QChart::NoAnimation);
  ansicht_->setChart(c);
  delete alt;
  // Colours come from the widget's palette, so the chart follows a light or a dark theme.
  const QPalette& pal = palette();
  c->setBackgroundBrush(pal.color(QPalette::Base));
  c->legend()->setVisible(false);
  legende_->clear();
  // With no prefix lengths there is nothing to plot: the chart stays without axes or series and
  // the legend stays blank.
  if (s.praefixe.empty()) return;
  QStringList legende;
  const auto eintrag = [&](const QColor& farbe, const QString& strich, const std::string& name) {
    // Non-breaking spaces keep each entry on one line; lines break between entries.
    legende << QStringLiteral("<b style=\"color:%1\">%2</b>&nbsp;%3")
                   .arg(farbe.name(), strich,
                        qs(name).toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
  };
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
  // Each curve pairs its values with the prefix lengths by index, and the shorter list sets the
  // point count: 3 values over 5 prefixes draw 3 points.
  for (std::size_t k = 0; k < s.kurven.size(); ++k) {
    auto* r = new QLineSeries;
    r->setName(qs(s.kurven[k].name));
    for (std::size_t i = 0; i < s.praefixe.size() && i < s.kurven[k].werte.size(); ++i)
      r->append(s.praefixe[i], s.kurven[k].werte[i]);
    // Colours repeat after four curves: curve 4 takes the colour of curve 0.
    r->setPen(QPen(farben[k % 4], 2));
    r->setPointsVisible(true);
    anhaengen(r);
    eintrag(farben[k % 4], QStringLiteral("━━"), s.kurven[k].name);
  }
  // Draws a horizontal line across the whole x range at a constant value, in the text colour, with
  // a legend sign matching its dash style; entropy is always drawn, bestesF only when the model
  // gives one.
  const auto linie = [&](double wert, const std::string& name, Qt::PenStyle stil) {
    auto* r = new QLineSeries;
    r->setName(qs(name));
    r->append(s.x.von, wert);
    r->append(s.x.bis, wert);
    r->setPen(QPen(pal.color(QPalette::Text), 1.5, stil));
    anhaengen(r);
    eintrag(pal.color(QPalette::Text),
            stil == Qt::DashLine ? QStringLiteral("– –") : QStringLiteral("·····"), name);
  };
  linie(s.entropie, s.hName, Qt::DashLine);
  if (s.bestesF) linie(*s.bestesF, s.fName, Qt::DotLine);
  // Entries are joined by a breakable space, so the label wraps between entries but never inside
  // one.
  legende_->setText(legende.join(QStringLiteral(" &nbsp; ")));
}

}  // namespace el::qt
