// The page "Kanal" of the picture window: the channel (a preset with its parameter, or a
// typed matrix with one message per bad row), its information figures as two overlapping
// areas, the capacity with its achieving input beside the closed form, the chart of C
// against the preset's parameter with the current point, "Als Liste übernehmen", and the
// message of the page "Nachricht" sent through that channel (when binary) with a code and read back
// with every wrong symbol marked. It paints the lab model's page; every choice goes to the lab
// session.
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "grafik/labormodell.h"

class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextBrowser;

namespace el::qt {

// The information diagram: H(X) and H(Y) as two circles of area in proportion to their
// values, overlapping by I(X;Y) in proportion to the smaller one; H(X|Y), I(X;Y) and
// H(Y|X) named in their regions where they fit, the values of H(X|Y) and H(Y|X) beside the
// circles (their room kept free first), H(X), H(Y) above the circles and I(X;Y), H(X,Y)
// below.
class Informationsdiagramm final : public QWidget {
 public:
  explicit Informationsdiagramm(QWidget* parent);
  void setzen(std::vector<grafik::Diagrammflaeche> f);
  void malen(QPainter& p, const QRect& r) const;
  // The rectangles of the last painting: the value labels of H(X|Y) and H(Y|X), and the
  // bounding boxes of the two circles.
  QRectF linksText() const { return linksText_; }
  QRectF rechtsText() const { return rechtsText_; }
  std::array<QRectF, 2> kreise() const { return kreise_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<grafik::Diagrammflaeche> f_;
  mutable QRectF linksText_, rechtsText_;
  mutable std::array<QRectF, 2> kreise_;
};

class KanalSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit KanalSeite(QWidget* parent = nullptr);

  // Paints the page unless it shows the same already; true when it did.
  bool zeichnen(const grafik::Kanalseite& seite);
  // The user's actions: a preset with its q and parameter, a typed matrix (its text),
  // "Als Liste übernehmen", and the transmission's code, p and seed.
  void beiVorgabe(std::function<void(kanal::Art, int, double)> f) { vorgabe_ = std::move(f); }
  void beiMatrix(std::function<void(const std::string&)> f) { matrix_ = std::move(f); }
  void beiUebernehmen(std::function<void()> f) { uebernehmen_ = std::move(f); }
  void beiSendung(std::function<void(kanal::Code, std::uint32_t)> f) { sendung_ = std::move(f); }
  // The diagram and the chart side by side at twice the screen's resolution.
  QImage bild() const;

  QComboBox* art() const { return art_; }
  QSpinBox* q() const { return q_; }
  QDoubleSpinBox* parameter() const { return parameter_; }
  QPlainTextEdit* matrixEingabe() const { return matrixEingabe_; }
  QPushButton* knopfMatrix() const { return matrixKnopf_; }
  QLabel* matrixFehler() const { return matrixFehler_; }
  QPushButton* knopfUebernehmen() const { return uebernehmenKnopf_; }
  QChartView* kurve() const { return kurve_; }
  Informationsdiagramm* diagramm() const { return diagramm_; }
  QLabel* kapazitaet() const { return kapazitaet_; }
  QComboBox* code() const { return code_; }
  QSpinBox* saat() const { return saat_; }
  QLabel* kennzahlen() const { return kennzahlen_; }
  QTextBrowser* gelesen() const { return gelesen_; }

 private:
  // The choice lists, ranges and steps of the model.
  void wahlSetzen(const grafik::Kanalseite& s);
  void vorgabeGewaehlt();
  void sendungGewaehlt();
  void kurveZeichnen(const grafik::Kanalseite& s);

  grafik::Kanalseite stand_;
  bool gezeichnet_ = false;
  QLabel* hinweis_ = nullptr;
  QComboBox* art_ = nullptr;
  QSpinBox* q_ = nullptr;
  QDoubleSpinBox* parameter_ = nullptr;
  QPlainTextEdit* matrixEingabe_ = nullptr;
  QPushButton* matrixKnopf_ = nullptr;
  QLabel* matrixFehler_ = nullptr;
  QWidget* bildFlaeche_ = nullptr;
  Informationsdiagramm* diagramm_ = nullptr;
  QChartView* kurve_ = nullptr;
  QLabel* titel_ = nullptr;
  QLabel* kapazitaet_ = nullptr;
  QPushButton* uebernehmenKnopf_ = nullptr;
  QComboBox* code_ = nullptr;
  QSpinBox* saat_ = nullptr;
  QLabel* kennzahlen_ = nullptr;
  QTextBrowser* gelesen_ = nullptr;
  std::function<void(kanal::Art, int, double)> vorgabe_;
  std::function<void(const std::string&)> matrix_;
  std::function<void()> uebernehmen_;
  std::function<void(kanal::Code, std::uint32_t)> sendung_;
};

}  // namespace el::qt
