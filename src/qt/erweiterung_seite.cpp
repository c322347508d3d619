#include "qt/erweiterung_seite.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "qt/qstring.h"
#include "qt/tabellenbreite.h"

namespace el::qt {

namespace {

// One colour and marker per code, in the order of erweiterung::kCodes.
const std::array<QColor, 6> kFarben{QColor(0x99, 0x99, 0x99), QColor(0x8c, 0x56, 0x4b),
                                    QColor(0x94, 0x67, 0xbd), QColor(0x2c, 0xa0, 0x2c),
                                    QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e)};

}  // namespace

// The chart: k on the x axis, bits per source symbol on the y axis, ranges, ticks and
// names from the model; colours of text and grid from the palette.
class ErweiterungsKurven final : public QWidget {
 public:
  explicit ErweiterungsKurven(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 260);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
  }
  void setzen(const grafik::Erweiterungsseite& s) {
    s_ = s;
    update();
  }
  void malen(QPainter& p, const QRect& r) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grund = palette().color(QPalette::Base), schrift = palette().color(QPalette::Text);
    p.fillRect(r, grund);
    const QFontMetrics fm(p.font());
    // The legend above the chart: as many columns as its widest entry allows.
    int breitester = 0;
    for (const std::string& e : s_.legende)
      breitester = std::max(breitester, fm.horizontalAdvance(qs(e)));
    const int spalte = breitester + 22 + 12;
    const int proZeile = std::max(1, (r.width() - 16) / std::max(spalte, 1));
    const int legendenZeilen = (static_cast<int>(s_.legende.size()) + proZeile - 1) / proZeile;
    const int links = fm.horizontalAdvance(QStringLiteral("0.00")) + 14;
    const int unten = fm.height() * 2 + 8;
    const int oben = fm.height() * (legendenZeilen + 2) + 12;
    const QRect f(r.left() + links, r.top() + oben, r.width() - links - 16,
                  r.height() - oben - unten);
    p.setPen(schrift);
    if (!s_.hinweis.empty() || s_.k.empty() || f.width() < 20 || f.height() < 20) {
      p.drawText(r, Qt::AlignCenter, qs(s_.hinweis));
      return;
    }
    const auto x = [&](double k) {
      return f.left() + (k - s_.x.von) / (s_.x.bis - s_.x.von) * f.width();
    };
    const auto y = [&](double v) {
      return f.bottom() - (v - s_.y.von) / (s_.y.bis - s_.y.von) * f.height();
    };

    p.setPen(palette().color(QPalette::Midlight));
    for (double v = s_.y.von; v <= s_.y.bis + 1e-9; v += s_.y.schritt) {
      p.drawLine(QPointF(f.left(), y(v)), QPointF(f.right(), y(v)));
    }
    p.setPen(schrift);
    p.drawRect(f);
    for (double v = s_.y.von; v <= s_.y.bis + 1e-9; v += s_.y.schritt) {
      p.drawText(QRectF(r.left(), y(v) - fm.height() / 2.0, links - 6, fm.height()),
                 Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 2));
    }
    for (int k : s_.k) {
      p.drawText(QRectF(x(k) - 20, f.bottom() + 4, 40, fm.height()), Qt::AlignCenter,
                 QString::number(k));
    }
    p.drawText(QRect(f.left(), f.bottom() + 4 + fm.height(), f.width(), fm.height()),
               Qt::AlignCenter, qs(s_.x.titel));

    p.save();
    p.setClipRect(f.adjusted(0, -1, 1, 1));
    const QPen hPen(schrift, 1.5), sPen(schrift, 1.2, Qt::DashLine),
        s3Pen(schrift, 1.2, Qt::DotLine);
    p.setPen(hPen);
    p.drawLine(QPointF(f.left(), y(s_.entropie)), QPointF(f.right(), y(s_.entropie)));
    const auto linie = [&](const std::vector<double>& werte) {
      QPainterPath weg;
      for (std::size_t i = 0; i < s_.k.size() && i < werte.size(); ++i) {
        const QPointF q(x(s_.k[i]), y(werte[i]));
        i == 0 ? weg.moveTo(q) : weg.lineTo(q);
      }
      p.drawPath(weg);
    };
    p.setPen(sPen);
    linie(s_.schranke);
    p.setPen(s3Pen);
    linie(s_.schranke3);
    for (std::size_t c = 0; c < s_.kurven.size(); ++c) {
      p.setPen(QPen(kFarben[c], 2));
      linie(s_.kurven[c].werte);
      p.setBrush(kFarben[c]);
      for (std::size_t i = 0; i < s_.k.size(); ++i) {
        p.drawEllipse(QPointF(x(s_.k[i]), y(s_.kurven[c].werte[i])), 3, 3);
      }
      p.setBrush(Qt::NoBrush);
    }
    p.restore();

    const auto eintrag = [&](int i, const QPen& pen, const QString& text) {
      const int zx = r.left() + 8 + (i % proZeile) * spalte;
      const int zy = r.top() + 6 + (i / proZeile) * fm.height();
      p.setPen(pen);
      p.drawLine(zx, zy + fm.height() / 2, zx + 18, zy + fm.height() / 2);
      p.setPen(schrift);
      p.drawText(QRect(zx + 22, zy, spalte - 22, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 text);
    };
    int i = 0;
    for (std::size_t c = 0; c < s_.kurven.size(); ++c) {
      eintrag(i++, QPen(kFarben[c], 2), qs(s_.kurven[c].name));
    }
    const QPen stifte[] = {hPen, sPen, s3Pen};
    for (std::size_t j = s_.kurven.size(); j < s_.legende.size(); ++j) {
      eintrag(i++, stifte[std::min<std::size_t>(j - s_.kurven.size(), 2)], qs(s_.legende[j]));
    }
    p.drawText(QRect(r.left() + 8, r.top() + oben - 2 * fm.height() + 2, r.width(), fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, qs(s_.ueberschrift));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    malen(p, rect());
  }

 private:
  grafik::Erweiterungsseite s_;
};

ErweiterungSeite::ErweiterungSeite(QWidget* parent) : QWidget(parent) {
  kurven_ = new ErweiterungsKurven(this);
  tabelle_ = new QTableWidget(this);
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->verticalHeader()->hide();
  tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  entropie_ = new QLabel(this);
  entropie_->setWordWrap(true);
  kopieren_ = new QPushButton(QStringLiteral("Tabelle kopieren"), this);
  kWahl_ = new QSpinBox(this);
  kWahl_->setPrefix(QStringLiteral("k = "));
  erweitern_knopf_ = new QPushButton(QStringLiteral("Erweiterung k"), this);
  erweitern_knopf_->setToolTip(
      QStringLiteral("Die k-Tupel der Liste mit den Produkten ihrer Wahrscheinlichkeiten "
                     "eingeben und übernehmen"));

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(tabelle_, 1);
  rechts->addWidget(entropie_);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(kopieren_);
  knoepfe->addStretch(1);
  knoepfe->addWidget(kWahl_);
  knoepfe->addWidget(erweitern_knopf_);
  rechts->addLayout(knoepfe);
  auto* l = new QHBoxLayout(this);
  l->addWidget(kurven_, 4);
  l->addLayout(rechts, 5);

  connect(kopieren_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(qs(stand_.tabelle)); });
  connect(kWahl_, &QSpinBox::valueChanged, this, [this](int k) {
    if (k_) k_(k);
  });
  connect(erweitern_knopf_, &QPushButton::clicked, this, [this] {
    if (erweitern_) erweitern_();
  });
}

bool ErweiterungSeite::zeichnen(const grafik::Erweiterungsseite& s) {
  if (gezeichnet_ && s == stand_) return false;
  stand_ = s;
  gezeichnet_ = true;
  kurven_->setzen(s);
  tabelle_->clear();
  tabelle_->setColumnCount(static_cast<int>(s.spalten.size()));
  tabelle_->setRowCount(static_cast<int>(s.zeilen.size()));
  QStringList kopf;
  for (const std::string& name : s.spalten) kopf << qs(name);
  tabelle_->setHorizontalHeaderLabels(kopf);
  for (std::size_t z = 0; z < s.zeilen.size(); ++z) {
    for (std::size_t c = 0; c < s.zeilen[z].size(); ++c) {
      auto* zelle = new QTableWidgetItem(qs(s.zeilen[z][c]));
      zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabelle_->setItem(static_cast<int>(z), static_cast<int>(c), zelle);
    }
  }
  ganzBreit(tabelle_);
  entropie_->setText(qs(s.satz));
  {
    const QSignalBlocker still(kWahl_);
    kWahl_->setRange(2, std::max(s.hoechstesK, 2));
    kWahl_->setValue(s.kWahl);
  }
  kWahl_->setEnabled(s.erweitern);
  erweitern_knopf_->setEnabled(s.erweitern && s.zuGross.empty());
  erweitern_knopf_->setToolTip(
      s.zuGross.empty()
          ? QStringLiteral("Die k-Tupel der Liste mit den Produkten ihrer Wahrscheinlichkeiten "
                           "eingeben und übernehmen")
          : qs(s.zuGross));
  return true;
}

QImage ErweiterungSeite::bild() const {
  const qreal faktor = 2 * std::max<qreal>(1, devicePixelRatioF());
  QImage bild((kurven_->size() * faktor), QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(faktor);
  QPainter p(&bild);
  kurven_->malen(p, QRect(QPoint(0, 0), kurven_->size()));
  return bild;
}

}  // namespace el::qt
