#include "qt/grafik_fenster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "erweiterung/erweiterung.h"
#include "erweiterung/erweiterungsbild.h"
#include "erweiterung/kennlinie.h"
#include "grafik/aktueller_code.h"
#include "grafik/fensterplatz.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/erweiterung_seite.h"
#include "qt/nachricht_seite.h"
#include "qt/qt_window.h"
#include "qt/verteilung_seite.h"

namespace el::qt {
namespace {

constexpr int kWunschBreite = 900, kWunschHoehe = 620;

grafik::Rechteck rechteck(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

GrafikFenster::GrafikFenster(const Hauptfenster& logik, QtWindow& haupt)
    : QWidget(nullptr, Qt::Window), logik_(logik), haupt_(haupt) {
  setWindowTitle(QStringLiteral("Grafik"));
  setWindowIcon(haupt.windowIcon());
  // Closing the main window ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  seiten_ = new QTabWidget(this);
  verteilung_ = new VerteilungSeite(seiten_);
  codebaum_ = new CodebaumSeite(seiten_);
  seiten_->addTab(verteilung_, QStringLiteral("Verteilung"));
  seiten_->addTab(codebaum_, QStringLiteral("Codebaum"));
  erweiterung_ = new ErweiterungSeite(seiten_);
  seiten_->addTab(erweiterung_, QStringLiteral("Erweiterung"));
  nachricht_ = new NachrichtSeite(seiten_);
  seiten_->addTab(nachricht_, QStringLiteral("Nachricht"));
  // A step read back shows its path in the code tree.
  nachricht_->beiPfad([this](const std::string& pfad) { codebaum_->pfadHervorheben(pfad); });
  erweiterung_->beiErweiterung([this](int k) {
    const Sitzung& s = logik_.sitzung();
    if (!eingeben_ || k < 2 || k > erweiterung::hoechstesK(s.Letzter + 1)) return;
    // The same bound as one line of a driver session, so that a session can enter what
    // the window enters.
    constexpr std::uint64_t kGrenze = std::uint64_t{64} << 20;
    const std::optional<std::string> zeilen = erweiterung::erweiterungsZeilen(s, k, kGrenze);
    if (!zeilen) {
      QMessageBox::warning(
          this, QStringLiteral("Erweiterung"),
          QStringLiteral("Die %1. Erweiterung ist zu groß: ihre Zeilen wären %2 MB lang, "
                         "erlaubt sind %3 MB.")
              .arg(k)
              .arg(static_cast<double>(erweiterung::zeilenGroesse(s, k)) / 1e6, 0, 'f', 1)
              .arg(static_cast<double>(kGrenze) / 1e6, 0, 'f', 1));
      return;
    }
    eingeben_(*zeilen);
  });
  kopieren_ = new QPushButton(QStringLiteral("Bild kopieren"), this);
  kopieren_->setToolTip(
      QStringLiteral("Die Zeichnung der aktuellen Seite in doppelter Auflösung in die "
                     "Zwischenablage"));

  ausTextKnopf_ = new QPushButton(QStringLiteral("Aus Text …"), this);
  ausTextKnopf_->setToolTip(
      QStringLiteral("Eine Verteilung aus einem Text oder einem Beispiel eingeben"));
  auto* unten = new QHBoxLayout;
  unten->addWidget(ausTextKnopf_);
  unten->addStretch(1);
  unten->addWidget(kopieren_);
  auto* l = new QVBoxLayout(this);
  l->addWidget(seiten_, 1);
  l->addLayout(unten);
  resize(kWunschBreite, kWunschHoehe);

  connect(seiten_, &QTabWidget::currentChanged, this, [this] { aktuelleSeiteZeichnen(); });
  connect(kopieren_, &QPushButton::clicked, this, &GrafikFenster::bildKopieren);
  connect(ausTextKnopf_, &QPushButton::clicked, this, [this] {
    AusTextDialog& d = ausText();
    d.show();
    d.raise();
    d.activateWindow();
  });
}

GrafikFenster::~GrafikFenster() = default;

AusTextDialog& GrafikFenster::ausText() {
  if (ausText_ == nullptr) {
    ausText_ = new AusTextDialog(this);
    ausText_->eingabeErlauben(logik_.eingabeMoeglich());
    ausText_->beiUebernehmen([this](const std::string& zeilen) {
      if (eingeben_) eingeben_(zeilen);
    });
  }
  return *ausText_;
}

void GrafikFenster::oeffnen() {
  const QScreen* schirm = haupt_.screen();
  if (schirm != nullptr) {
    const grafik::Rechteck bereich = rechteck(schirm->availableGeometry());
    // The frame is known once the window was shown; before, the main window's tells.
    const QSize rahmen =
        (isVisible() || platziert_ ? frameGeometry().size() - size()
                                   : haupt_.frameGeometry().size() - haupt_.size());
    grafik::Rechteck ziel;
    if (verlassen_) {
      ziel = grafik::inBereich(rechteck(*verlassen_), bereich);
    } else if (!platziert_) {
      ziel =
          grafik::erstePlatzierung(rechteck(haupt_.frameGeometry()), bereich,
                                   kWunschBreite + rahmen.width(), kWunschHoehe + rahmen.height());
    }
    if (verlassen_ || !platziert_) {
      resize(ziel.breite - rahmen.width(), ziel.hoehe - rahmen.height());
      move(ziel.x, ziel.y);
    }
  }
  platziert_ = true;
  verlassen_.reset();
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

void GrafikFenster::hideEvent(QHideEvent* e) {
  // Closed by the user: reopen where it was left.
  verlassen_ = frameGeometry();
  QWidget::hideEvent(e);
}

void GrafikFenster::aktuelleSeiteZeichnen() {
  modell_ = grafik::grafikModell(logik_.sitzung(), logik_.code());
  if (ausText_ != nullptr) ausText_->eingabeErlauben(logik_.eingabeMoeglich());
  // Only the page in front; the other one catches up when it is chosen.
  bool neu = false;
  if (seiten_->currentWidget() == verteilung_) {
    neu = verteilung_->zeichnen(modell_.verteilung);
  } else if (seiten_->currentWidget() == codebaum_) {
    neu = codebaum_->zeichnen(modell_.code);
  } else if (seiten_->currentWidget() == nachricht_) {
    // The words of the current code; the page keeps its texts while they stay the same.
    std::optional<nachricht::Wortliste> worte;
    if (const auto code = grafik::aktuellerCode(logik_.sitzung(), logik_.code())) {
      worte = nachricht::wortliste(logik_.sitzung(), code->zweige);
    }
    if (!worteGesetzt_ || worte != worte_) {
      worte_ = std::move(worte);
      worteGesetzt_ = true;
      nachricht_->setzen(worte_);
      neu = true;
    }
  } else {
    // Computed again only when the list changed.
    const Sitzung& s = logik_.sitzung();
    erweiterung_->zeichnen(erweiterung::erweiterungsbild(kennlinien_.kennlinie(s)),
                           erweiterung::hoechstesK(s.Letzter + 1),
                           static_cast<bool>(eingeben_) && logik_.eingabeMoeglich());
    neu = true;
  }
  if (neu) ++neuGezeichnet_;
}

QImage GrafikFenster::bild() const {
  if (seiten_->currentWidget() == verteilung_) return verteilung_->bild();
  if (seiten_->currentWidget() == erweiterung_) return erweiterung_->bild();
  return codebaum_->bild();
}

void GrafikFenster::bildKopieren() {
  QGuiApplication::clipboard()->setImage(bild());
}

}  // namespace el::qt
