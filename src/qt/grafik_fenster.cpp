#include "qt/grafik_fenster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "grafik/fensterplatz.h"
#include "lektion/laborzeilen.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/erweiterung_seite.h"
#include "qt/gedaechtnis_seite.h"
#include "qt/kanal_seite.h"
#include "qt/kompression_seite.h"
#include "qt/nachricht_seite.h"
#include "qt/qstring.h"
#include "qt/qt_window.h"
#include "qt/verteilung_seite.h"

namespace el::qt {
namespace {

constexpr int kWunschBreite = 900, kWunschHoehe = 620;  // at least, where the screen allows
constexpr int kRahmen = 2;  // the tab widget's frame around a page, each side

grafik::Rechteck rechteck(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

GrafikFenster::GrafikFenster(grafik::GrafikSitzung& labor, QtWindow& haupt)
    : QWidget(nullptr, Qt::Window), labor_(labor), haupt_(haupt) {
  setWindowTitle(QStringLiteral("Grafik"));
  setWindowIcon(haupt.windowIcon());
  // Closing the main window ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  seiten_ = new QTabWidget(this);
  verteilung_ = new VerteilungSeite(seiten_);
  codebaum_ = new CodebaumSeite(seiten_);
  erweiterung_ = new ErweiterungSeite(seiten_);
  nachricht_ = new NachrichtSeite(seiten_);
  kompression_ = new KompressionSeite(seiten_);
  gedaechtnis_ = new GedaechtnisSeite(seiten_);
  fortschritt_ = new QTimer(this);
  fortschritt_->setInterval(250);
  connect(fortschritt_, &QTimer::timeout, this, [this] {
    if (modell_.seite == grafik::Seite::Gedaechtnis && befehle_ == 0) zeichnen();
  });
  kanal_ = new KanalSeite(seiten_);
  const QWidget* seiten[] = {verteilung_,  codebaum_,    erweiterung_, nachricht_,
                             kompression_, gedaechtnis_, kanal_};
  // Each page in a scroll area: on a screen too small for it, it scrolls instead of
  // being cut.
  for (const grafik::Seite s : grafik::kSeiten) {
    auto* rollen = new QScrollArea(seiten_);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setWidget(const_cast<QWidget*>(seiten[static_cast<int>(s)]));
    seiten_->addTab(rollen, qs(std::string(grafik::seitenName(s))));
  }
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
  resize(wunschGroesse());

  // Every action of a page is a command of the lab session.
  connect(seiten_, &QTabWidget::currentChanged, this, [this](int i) {
    if (i < 0 || i >= static_cast<int>(grafik::kSeiten.size())) return;
    const grafik::Seite seite = grafik::kSeiten[static_cast<std::size_t>(i)];
    befehl([this, seite] { return labor_.seite(seite); }, lektion::seiteZeile(seite));
  });
  codebaum_->beiAktion([this](CodebaumSeite::Aktion a) {
    const char* was = a == CodebaumSeite::Aktion::Zurueck ? "zurueck"
                      : a == CodebaumSeite::Aktion::Vor   ? "vor"
                                                          : "alle";
    befehl(
        [this, a] {
          switch (a) {
            case CodebaumSeite::Aktion::Zurueck:
              return labor_.codebaum().schrittZurueck();
            case CodebaumSeite::Aktion::Vor:
              return labor_.codebaum().schrittVor();
            case CodebaumSeite::Aktion::Alle:
              break;
          }
          return labor_.codebaum().alleSchritte();
        },
        lektion::schrittZeile(was));
  });
  nachricht_->beiNachricht([this](const std::string& t) {
    befehl([this, t] { return labor_.nachricht().nachricht(t); }, lektion::nachrichtZeile(t),
           "nachricht");
  });
  nachricht_->beiDecodieren([this](const std::string& z) {
    befehl([this, z] { return labor_.nachricht().decodieren(z); }, lektion::decodiereZeile(z),
           "decodiere");
  });
  nachricht_->beiLeseschritt([this](int n) {
    befehl([this, n] { return labor_.nachricht().leseschritt(n); }, lektion::leseschrittZeile(n),
           "leseschritt");
  });
  erweiterung_->beiK([this](int k) {
    befehl([this, k] { return labor_.erweiterung().kWaehlen(k); }, lektion::kWahlZeile(k), "kwahl");
  });
  erweiterung_->beiErweiterung([this] {
    befehl([this] { return labor_.erweiterung().erweitern(); },
           lektion::erweiterungZeile(labor_.modell().erweiterung.kWahl));
  });
  kanal_->beiVorgabe([this](kanal::Art a, int q, double p) {
    befehl([this, a, q, p] { return labor_.kanal().vorgabe(a, q, p); },
           lektion::kanalVorgabeZeile(a, q, p), "kanal");
  });
  kanal_->beiMatrix([this](const std::string& t) {
    befehl([this, t] { return labor_.kanal().matrix(t); }, lektion::kanalMatrixZeile(t), "kanal");
  });
  kanal_->beiUebernehmen(
      [this] { befehl([this] { return labor_.kanalUebernehmen(); }, lektion::kanallisteZeile()); });
  kanal_->beiSendung([this](kanal::Code c, std::uint32_t saat) {
    befehl([this, c, saat] { return labor_.kanal().sendung(c, saat); },
           lektion::sendeZeile(c, saat), "sende");
  });
  gedaechtnis_->beiWahl([this](GedaechtnisSeite::Wahl w, int v) {
    const char* feld = w == GedaechtnisSeite::Wahl::Ordnung  ? "ordnung"
                       : w == GedaechtnisSeite::Wahl::Laenge ? "laenge"
                                                             : "saat";
    befehl(
        [this, w, v] {
          switch (w) {
            case GedaechtnisSeite::Wahl::Ordnung:
              return labor_.gedaechtnis().ordnung(v);
            case GedaechtnisSeite::Wahl::Laenge:
              return labor_.gedaechtnis().laenge(v);
            case GedaechtnisSeite::Wahl::Saat:
              break;
          }
          return labor_.gedaechtnis().saat(v);
        },
        lektion::gedaechtnisZeile(feld, v), std::string("gedaechtnisseite ") + feld);
  });
  gedaechtnis_->beiNeuZiehen([this] {
    befehl([this] { return labor_.gedaechtnis().neuZiehen(); }, lektion::neuZiehenZeile());
  });
  gedaechtnis_->beiAbbrechen(
      [this] { befehl([this] { return labor_.gedaechtnis().abbrechen(); }); });
  kompression_->beiAbbrechen(
      [this] { befehl([this] { return labor_.kompression().abbrechen(); }); });
  connect(kopieren_, &QPushButton::clicked, this, &GrafikFenster::bildKopieren);
  connect(ausTextKnopf_, &QPushButton::clicked, this, [this] {
    AusTextDialog& d = ausText();
    d.show();
    d.raise();
    d.activateWindow();
  });
  // Esc and Ctrl+W close the window, as they close other secondary windows (and the
  // platform's own key for closing, where it is another one).
  QList<QKeySequence> tasten{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
  for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Close)) {
    if (!tasten.contains(k)) tasten << k;
  }
  for (const QKeySequence& k : tasten) {
    auto* kurz = new QShortcut(k, this);
    connect(kurz, &QShortcut::activated, this, &QWidget::close);
  }
}

QSize GrafikFenster::noetigeGroesse() const {
  // The largest page at the size its layout asks for, with the tabs, the buttons below
  // and the margins around them.
  QSize seite;
  for (int i = 0; i < seiten_->count(); ++i) {
    if (auto* r = qobject_cast<QScrollArea*>(seiten_->widget(i))) {
      seite = seite.expandedTo(r->widget()->sizeHint());
    }
  }
  const QMargins rand = layout()->contentsMargins();
  const int tabs = seiten_->tabBar()->sizeHint().height() + 2 * kRahmen;
  return {seite.width() + 2 * kRahmen + rand.left() + rand.right(),
          seite.height() + tabs + layout()->spacing() + kopieren_->sizeHint().height() +
              rand.top() + rand.bottom()};
}

QSize GrafikFenster::wunschGroesse() const {
  return noetigeGroesse().expandedTo(QSize(kWunschBreite, kWunschHoehe));
}

GrafikFenster::~GrafikFenster() {
  // The jobs read their stop flags between pieces, so this returns soon.
  labor_.anhalten();
  if (arbeiter_.joinable()) arbeiter_.join();
}

void GrafikFenster::rechnen() {
  if (arbeiter_.joinable()) return;  // one at a time; the next starts when it reports
  std::optional<grafik::Auftrag> a = labor_.auftragNehmen();
  if (!a) {
    fortschritt_->stop();
    return;
  }
  arbeiter_ = std::thread([this, a = std::move(*a)] {
    grafik::Abschluss fertig = a.ausfuehren();
    QMetaObject::invokeMethod(
        this,
        [this, fertig = std::move(fertig)] {
          arbeiter_.join();
          befehl([&fertig] {
            fertig();
            return grafik::Ablehnung();
          });
          if (ausText_ != nullptr) ausText_->auftragFertig();
          rechnen();  // the next due job, also while the window is hidden
        },
        Qt::QueuedConnection);
  });
  fortschritt_->start();
}

AusTextDialog& GrafikFenster::ausText() {
  if (ausText_ == nullptr) {
    ausText_ = new AusTextDialog(labor_.ausText(), this);
    ausText_->eingabeErlauben(modell_.eingabe);
    ausText_->beiUebernehmen([this] {
      befehl([this] { return labor_.ausTextUebernehmen(); }, lektion::uebernehmenZeile());
    });
    // The dialog's own choices edit only its source; they are recorded as they are made.
    ausText_->beiBefehl([this](const std::string& zeile, const std::string& schluessel) {
      if (aufzeichnung_ != nullptr) aufzeichnung_->befehl(zeile, schluessel);
    });
    ausText_->beiNachtrag([this](const std::string& alt, const std::string& neu) {
      if (aufzeichnung_ != nullptr) aufzeichnung_->nachtragen(alt, neu);
    });
    // The dialog's jobs run in this window's worker.
    ausText_->beiArbeit([this] { rechnen(); });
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
      // At the size the pages need where the screen allows, beside the main window or,
      // where no side has room for that, over part of it.
      const QSize wunsch = wunschGroesse() + rahmen;
      ziel = grafik::erstePlatzierung(rechteck(haupt_.frameGeometry()), bereich, wunsch.width(),
                                      wunsch.height(), noetigeGroesse().width() + rahmen.width());
    }
    if (verlassen_ || !platziert_) {
      eigeneGroesse_ = QSize(ziel.breite - rahmen.width(), ziel.hoehe - rahmen.height());
      resize(eigeneGroesse_);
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
  // Hidden: nothing to draw now; showEvent draws the current state. Inside a command of
  // the window: it draws once when the command is done.
  if (!isVisible() || befehle_ > 0) return;
  zeichnen();
}

void GrafikFenster::befehl(const std::function<grafik::Ablehnung()>& f) {
  ++befehle_;
  {
    // The events an entry of the lab raises in the main window are the command's own,
    // not the user's.
    std::optional<lektion::Stumm> stumm;
    if (aufzeichnung_ != nullptr) stumm.emplace(*aufzeichnung_);
    // A refused command changes nothing; the window greys what would be refused.
    (void)f();
  }
  --befehle_;
  if (befehle_ == 0 && isVisible()) zeichnen();
}

void GrafikFenster::befehl(const std::function<grafik::Ablehnung()>& f, std::string zeile,
                           std::string_view schluessel) {
  bool lief = false;
  befehl([&f, &lief] {
    grafik::Ablehnung a = f();
    lief = !a;
    return a;
  });
  if (lief && aufzeichnung_ != nullptr) aufzeichnung_->befehl(std::move(zeile), schluessel);
}

void GrafikFenster::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  zeichnen();
}

void GrafikFenster::hideEvent(QHideEvent* e) {
  // Closed by the user: reopen where it was left.
  verlassen_ = frameGeometry();
  QWidget::hideEvent(e);
}

void GrafikFenster::zeichnen() {
  modell_ = labor_.modell();
  if (ausText_ != nullptr) ausText_->eingabeErlauben(modell_.eingabe);
  {
    const QSignalBlocker still(seiten_);
    seiten_->setCurrentIndex(static_cast<int>(modell_.seite));
  }
  kopieren_->setEnabled(modell_.bild.has_value());
  // Only the page in front; the others catch up when they are chosen.
  bool neu = false;
  switch (modell_.seite) {
    case grafik::Seite::Verteilung:
      neu = verteilung_->zeichnen(modell_.verteilung);
      break;
    case grafik::Seite::Codebaum:
      neu = codebaum_->zeichnen(modell_.codebaum);
      break;
    case grafik::Seite::Erweiterung:
      neu = erweiterung_->zeichnen(modell_.erweiterung);
      break;
    case grafik::Seite::Nachricht:
      neu = nachricht_->zeichnen(modell_.nachricht);
      break;
    case grafik::Seite::Kompression:
      neu = kompression_->zeichnen(modell_.kompression);
      break;
    case grafik::Seite::Kanal:
      neu = kanal_->zeichnen(modell_.kanal);
      break;
    case grafik::Seite::Gedaechtnis:
      neu = gedaechtnis_->zeichnen(modell_.gedaechtnis);
      break;
  }
  if (neu) ++neuGezeichnet_;
  if (neu) mitSeiteWachsen();
  rechnen();
}

void GrafikFenster::mitSeiteWachsen() {
  // A page that now asks for more room (a table filled, a longer text) widens the window
  // as far as the screen allows, until the user sizes the window.
  if (!platziert_ || groesseVomNutzer_ || !isVisible()) return;
  const QScreen* schirm = screen();
  if (schirm == nullptr) return;
  const QSize rahmen = frameGeometry().size() - size();
  const QSize ziel =
      size().expandedTo(wunschGroesse()).boundedTo(schirm->availableGeometry().size() - rahmen);
  if (ziel == size()) return;
  eigeneGroesse_ = ziel;
  resize(ziel);
  const grafik::Rechteck r =
      grafik::inBereich({x(), y(), ziel.width() + rahmen.width(), ziel.height() + rahmen.height()},
                        rechteck(schirm->availableGeometry()));
  move(r.x, r.y);
}

void GrafikFenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Sized by the user (not by the program, nor as it is shown): the window keeps that.
  if (platziert_ && isVisible() && e->spontaneous() && size() != eigeneGroesse_) {
    groesseVomNutzer_ = true;
  }
}

QImage GrafikFenster::bild() const {
  if (!modell_.bild) return {};
  switch (*modell_.bild) {
    case grafik::Seite::Verteilung:
      return verteilung_->bild();
    case grafik::Seite::Erweiterung:
      return erweiterung_->bild();
    case grafik::Seite::Codebaum:
      return codebaum_->bild();
    case grafik::Seite::Kanal:
      return kanal_->bild();
    case grafik::Seite::Kompression:
      return kompression_->bild();
    case grafik::Seite::Gedaechtnis:
      return gedaechtnis_->bild();
    case grafik::Seite::Nachricht:
      break;
  }
  return {};
}

void GrafikFenster::bildKopieren() {
  if (labor_.bildKopieren()) return;
  QGuiApplication::clipboard()->setImage(bild());
}

}  // namespace el::qt
