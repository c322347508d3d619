#include "qt/grafik_fenster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "qt/codebaum_seite.h"
#include "qt/main_window.h"
#include "qt/verteilung_seite.h"

namespace el::qt {

GrafikFenster::GrafikFenster(const Sitzung& s, MainWindow& haupt)
    : QWidget(nullptr, Qt::Window), s_(s), haupt_(haupt) {
  setWindowTitle(QStringLiteral("Grafik"));
  setWindowIcon(haupt.windowIcon());
  // Closing the main window ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  seiten_ = new QTabWidget(this);
  verteilung_ = new VerteilungSeite(seiten_);
  codebaum_ = new CodebaumSeite(seiten_);
  seiten_->addTab(verteilung_, QStringLiteral("Verteilung"));
  seiten_->addTab(codebaum_, QStringLiteral("Codebaum"));
  kopieren_ = new QPushButton(QStringLiteral("Bild kopieren"), this);
  kopieren_->setToolTip(QStringLiteral("Die aktuelle Seite als Bild in die Zwischenablage"));

  auto* unten = new QHBoxLayout;
  unten->addStretch(1);
  unten->addWidget(kopieren_);
  auto* l = new QVBoxLayout(this);
  l->addWidget(seiten_, 1);
  l->addLayout(unten);
  resize(900, 620);

  connect(seiten_, &QTabWidget::currentChanged, this, [this] { aktuelleSeiteZeichnen(); });
  connect(kopieren_, &QPushButton::clicked, this, &GrafikFenster::bildKopieren);
  connect(&haupt, &MainWindow::grafikAngefordert, this, &GrafikFenster::oeffnen);
  connect(&haupt, &MainWindow::berichtGeschrieben, this, &GrafikFenster::aktualisieren);
}

GrafikFenster::~GrafikFenster() = default;

const grafik::Protokoll* GrafikFenster::aufgezeichneteSchritte() const {
  // The record of the last coding command on this session, as the Mitschnitt above
  // collected it; the Codebaum page checks that it belongs to the words shown.
  return &protokoll_;
}

void GrafikFenster::oeffnen() {
  if (!platziert_) {
    // First opening: to the right of the main window when the screen has room.
    platziert_ = true;
    const QRect haupt = haupt_.frameGeometry();
    const QScreen* schirm = haupt_.screen();
    const QPoint ziel(haupt.right() + 8, haupt.top());
    if (schirm && schirm->availableGeometry().contains(QRect(ziel, QSize(200, 200)))) move(ziel);
  }
  show();
  raise();
  activateWindow();
}

void GrafikFenster::aktualisieren() {
  // Hidden: nothing to draw now; showEvent draws the current state.
  if (!isVisible()) return;
  aktuelleSeiteZeichnen();
}

void GrafikFenster::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  aktuelleSeiteZeichnen();
}

void GrafikFenster::aktuelleSeiteZeichnen() {
  // Only the page in front; the other one catches up when it is chosen.
  bool neu = false;
  if (seiten_->currentWidget() == verteilung_) {
    neu = verteilung_->zeichnen(s_);
  } else {
    neu = codebaum_->zeichnen(s_, aufgezeichneteSchritte());
  }
  if (neu) ++neuGezeichnet_;
}

void GrafikFenster::bildKopieren() {
  QGuiApplication::clipboard()->setPixmap(seiten_->currentWidget()->grab());
}

}  // namespace el::qt
