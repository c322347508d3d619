#include "qt/intervallbild.h"

#include <QPainter>
#include <algorithm>

#include "qt/qstring.h"

namespace el::qt {
namespace {

constexpr int kAbstand = 6;

std::string kuerzen(const std::string& z) {
  constexpr std::size_t kHoechstens = 40;
  return z.size() <= kHoechstens ? z : z.substr(0, kHoechstens) + "…";
}

QString grenzen(const grafik::Intervallbalken& b) {
  return QStringLiteral("[%1, %2)").arg(qs(kuerzen(b.untenText)), qs(kuerzen(b.obenText)));
}

QString sicher(const grafik::Intervallbalken& b) {
  return QStringLiteral("sicher: 0.") + qs(kuerzen(b.sicher));
}

}  // namespace

void Intervallbild::setzen(std::vector<grafik::Intervallbalken> b) {
  balken_ = std::move(b);
  updateGeometry();
  update();
}

QSize Intervallbild::minimumSizeHint() const {
  const QFontMetrics fm = fontMetrics();
  int text = fm.horizontalAdvance(QStringLiteral("0").repeated(24));
  for (const grafik::Intervallbalken& b : balken_) {
    text = std::max({text, fm.horizontalAdvance(grenzen(b)), fm.horizontalAdvance(sicher(b))});
  }
  return {linkerRand() + text + kAbstand,
          zeilenHoehe() * static_cast<int>(balken_.size()) + 2 * kAbstand};
}

int Intervallbild::zeilenHoehe() const {
  return 3 * fontMetrics().height() + 2 + kAbstand;
}

QString Intervallbild::beschriftung(std::size_t i) const {
  return QString::number(i + 1) + QStringLiteral(". ") + qs(balken_[i].symbol);
}

int Intervallbild::linkerRand() const {
  // The labels' column: as wide as the widest label.
  const QFontMetrics fm = fontMetrics();
  int w = fm.horizontalAdvance(QStringLiteral("30. M"));
  for (std::size_t i = 0; i < balken_.size(); ++i)
    w = std::max(w, fm.horizontalAdvance(beschriftung(i)));
  return w + kAbstand;
}

std::vector<Intervallbild::Stueck> Intervallbild::stuecke() const {
  std::vector<Stueck> s;
  const QFontMetrics fm = fontMetrics();
  const int links = linkerRand();
  const int breite = width() - links - kAbstand;
  const int h = fm.height() + 2;
  int y = kAbstand;
  for (std::size_t i = 0; i < balken_.size(); ++i) {
    const grafik::Intervallbalken& b = balken_[i];
    s.push_back({QRect(0, y, links - kAbstand, h), beschriftung(i)});
    // The interval before the step is the row's whole width, the part after it shaded.
    s.push_back({QRect(links, y, breite, h), {}});
    const int xa = links + static_cast<int>(b.von * breite);
    const int xe =
        std::min(links + breite, std::max(xa + 2, links + static_cast<int>(b.bis * breite)));
    s.push_back({QRect(std::min(xa, xe - 2), y + 1, std::max(2, xe - xa), h - 1), {}});
    s.push_back({QRect(links, y + h, breite, fm.height()), grenzen(b)});
    s.push_back({QRect(links, y + h + fm.height(), breite, fm.height()), sicher(b)});
    y += zeilenHoehe();
  }
  return s;
}

void Intervallbild::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const std::vector<Stueck> s = stuecke();
  for (std::size_t i = 0; i + 4 < s.size(); i += 5) {
    p.setPen(pal.color(QPalette::Text));
    p.drawText(s[i].rechteck, Qt::AlignRight | Qt::AlignVCenter, s[i].text);
    p.setPen(pal.color(QPalette::Mid));
    p.setBrush(pal.color(QPalette::Base));
    p.drawRect(s[i + 1].rechteck);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.color(QPalette::Highlight));
    p.drawRect(s[i + 2].rechteck);
    p.setPen(pal.color(QPalette::Text));
    for (std::size_t j = i + 3; j < i + 5; ++j)
      p.drawText(s[j].rechteck, Qt::AlignLeft | Qt::AlignVCenter, s[j].text);
  }
}

}  // namespace el::qt
