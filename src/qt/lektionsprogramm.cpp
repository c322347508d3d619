/*
 * Adds the menu "Sitzung" to the work window and carries out its actions: opening a saved session
 * by replaying its lines into a fresh hidden Arbeitsfenster that replaces the current one only
 * when every line ran, saving the recording, exporting the front picture or a table, printing, and
 * a list of recent files. QSettings keeps the last folders, the recent files and the window
 * places. aktiv_ is the one window every action works on; einrichten must run on each new one so
 * that its menu, shortcuts and close filter exist. Unsaved changes are asked about before opening
 * another session and before closing.
 */
#include "qt/lektionsprogramm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include "lektion/aufzeichnung.h"
#include "lektion/lektionsdatei.h"
#include "qt/drucken.h"
#include "qt/grafik_fenster.h"
#include "qt/seitenexport.h"
#include "skript/befehlslauf.h"
#include "version.h"

namespace el::qt {
namespace {

// Length of the recent list; zuletztMerken drops the oldest entries beyond it.
constexpr int kZuletztHoechstens = 8;
const char* const kZuletzt = "sitzung/zuletzt";
const char* const kOrdnerSitzung = "ordner/sitzung";
const char* const kPlatz = "fenster/haupt";
const char* const kPlatzGrafik = "fenster/grafik";
const char* const kOrdnerBild = "ordner/bild";
const char* const kOrdnerTabelle = "ordner/tabelle";
const char* const kFilter = "Sitzungen (*.entropie);;Alle Dateien (*)";

QString ohnePfad(const QString& pfad) {
  return QFileInfo(pfad).fileName();
}

// A mnemonic for "Sitzung" that no menu of the bar uses yet.
QString sitzungsTitel(const QMenuBar* bar) {
  // Collects the letter after each '&' in the bar's titles, lowercased: "&Datei" takes 'd'.
  QSet<QChar> belegt;
  for (const QAction* a : bar->actions()) {
    const QString t = a->text();
    const qsizetype i = t.indexOf(u'&');
    if (i >= 0 && i + 1 < t.size()) belegt.insert(t[i + 1].toLower());
  }
  QString titel = QStringLiteral("Sitzung");
  for (qsizetype i = 0; i < titel.size(); ++i) {
    // The first letter of "Sitzung" not yet taken gets the '&': with 's' taken the title becomes
    // "S&itzung"; with every letter taken it stays without a mnemonic.
    if (!belegt.contains(titel[i].toLower())) return titel.left(i) + u'&' + titel.mid(i);
  }
  return titel;
}

}  // namespace

std::optional<Abspielfehler> abspielen(Arbeitsfenster& a, const std::vector<std::string>& zeilen,
                                       const std::function<bool(std::size_t)>& fortschritt) {
  // The replay is no action of the user.
  const lektion::Stumm stumm(a.aufnahme->aufzeichnung());
  Befehlslauf lauf(a.view, a.logik, a.grafik.labor());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (fortschritt && i % 64 == 0 && !fortschritt(i)) return Abspielfehler{0, {}};
    if (std::optional<std::string> grund = lauf.zeile(zeilen[i], i + 1)) {
      return Abspielfehler{i + 1, std::move(*grund)};
    }
  }
  a.aufnahme->schnappschuss();
  return std::nullopt;
}

Lektionsprogramm::Lektionsprogramm() : aktiv_(std::make_unique<Arbeitsfenster>()) {
  einrichten(*aktiv_);
  // Where the window was left; on its first showing it is moved inside the current
  // screen where that place no longer fits.
  const QSettings einstellungen;
  const QVariant platz = einstellungen.value(kPlatz);
  // A missing setting gives an invalid QVariant that does not convert, so the window keeps its
  // default place.
  if (platz.canConvert<QPoint>()) aktiv_->fenster.move(platz.toPoint());
  const QRect grafik = einstellungen.value(kPlatzGrafik).toRect();
  // A missing value gives an invalid rectangle, so no place is set for the picture window.
  if (grafik.isValid()) aktiv_->grafik.platzVorgeben(grafik);
}

Lektionsprogramm::~Lektionsprogramm() = default;

void Lektionsprogramm::einrichten(Arbeitsfenster& a) {
  QMenuBar* bar = a.fenster.menuBar();
  // After the program's own menus, before "Hilfe" (the bar's last entry).
  auto* m = new QMenu(sitzungsTitel(bar), &a.fenster);
  m->setObjectName(QStringLiteral("Sitzung"));
  const QList<QAction*> vorhanden = bar->actions();
  // With an empty bar the menu is appended; otherwise it is inserted before the last entry.
  if (vorhanden.isEmpty()) {
    bar->addMenu(m);
  } else {
    bar->insertMenu(vorhanden.last(), m);
  }
  QAction* oeffnen = m->addAction(QStringLiteral("&Öffnen …"), this, [this] { oeffnenFragen(); });
  oeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  oeffnen->setObjectName(QStringLiteral("SitzungOeffnen"));
  QAction* speichern =
      m->addAction(QStringLiteral("&Speichern"), this, [this] { this->speichern(); });
  speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  speichern->setObjectName(QStringLiteral("SitzungSpeichern"));
  QAction* unter =
      m->addAction(QStringLiteral("Speichern &unter …"), this, [this] { speichernUnter(); });
  unter->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  unter->setObjectName(QStringLiteral("SitzungSpeichernUnter"));
  QMenu* zuletzt = m->addMenu(QStringLiteral("&Zuletzt geöffnet"));
  zuletzt->setObjectName(QStringLiteral("SitzungZuletzt"));
  // Refilled at each opening, so paths remembered since the last one show; the first fill sets the
  // enabled state before the submenu is ever opened.
  connect(zuletzt, &QMenu::aboutToShow, this, [this, zuletzt] { zuletztFuellen(zuletzt); });
  zuletztFuellen(zuletzt);
  m->addSeparator();
  m->addAction(QStringLiteral("&Bild exportieren …"), this, [this] {
     bildExportieren();
   })->setObjectName(QStringLiteral("SitzungBild"));
  m->addAction(QStringLiteral("&Tabelle exportieren …"), this, [this] {
     tabelleExportieren();
   })->setObjectName(QStringLiteral("SitzungTabelle"));
  m->addSeparator();
  QAction* drucken = m->addAction(QStringLiteral("&Drucken …"), this, [this] {
    // The print dialog over the window the user chose it in.
    QWidget* vorn = QApplication::activeWindow();
    // When no window of the program is active, the work window becomes the dialog's parent.
    druckenFragen(*aktiv_, vorn != nullptr ? vorn : &aktiv_->fenster);
  });
  drucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  drucken->setObjectName(QStringLiteral("SitzungDrucken"));
  // The same keys while the window Grafik is in front (Ctrl+Q acts everywhere already).
  a.grafik.tastenTeilen({oeffnen, speichern, unter, drucken});
  // The filter catches the close of this window to ask about unsaved changes and to store the
  // window places.
  a.fenster.installEventFilter(this);
}

void Lektionsprogramm::bildExportieren() {
  GrafikFenster* g = aktiv_->grafik.fenster();
  // Exports only when the picture window is shown and its model has a picture; otherwise it
  // explains why nothing was written.
  if (g == nullptr || !g->isVisible() || !g->modell().bild) {
    QMessageBox::information(&aktiv_->fenster, QStringLiteral("Bild exportieren"),
                             QStringLiteral("Bild exportieren schreibt das Bild der Seite vorn im "
                                            "Fenster Grafik; dort ist gerade keines zu sehen."));
    return;
  }
  const grafik::Seite seite = g->modell().seite;
  const QString name = QString::fromUtf8(grafik::seitenName(seite).data(),
                                         static_cast<qsizetype>(grafik::seitenName(seite).size()));
  QString filter;
  QString pfad = QFileDialog::getSaveFileName(
      g, QStringLiteral("Bild exportieren"),
      QDir(ordner(kOrdnerBild)).filePath(name + QStringLiteral(".png")),
      QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"), &filter);
  if (pfad.isEmpty()) return;
  // A path without suffix takes it from the chosen filter: the SVG filter gives .svg, the PDF
  // filter .pdf, any other .png; a typed suffix is kept as given.
  if (QFileInfo(pfad).suffix().isEmpty()) {
    pfad += filter.contains(QStringLiteral("svg"))   ? QStringLiteral(".svg")
            : filter.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                     : QStringLiteral(".png");
  }
  ordnerMerken(kOrdnerBild, pfad);
  const QString fehler = bildSchreiben(*aktiv_, seite, pfad);
  if (!fehler.isEmpty()) QMessageBox::warning(g, QStringLiteral("Bild exportieren"), fehler);
}

void Lektionsprogramm::tabelleExportieren() {
  const QStringList namen = tabellenNamen();
  // The page in front when it has a table, else the report.
  int vorschlag = 0;
  if (const GrafikFenster* g = aktiv_->grafik.fenster(); g && g->isVisible()) {
    const std::string_view s = grafik::seitenName(g->modell().seite);
    // indexOf gives -1 when the front page has no table of that name; the max turns that into 0,
    // the first entry.
    vorschlag = std::max<int>(0, static_cast<int>(namen.indexOf(QString::fromUtf8(
                                     s.data(), static_cast<qsizetype>(s.size())))));
  }
  bool ok = false;
  const QString tabelle =
      QInputDialog::getItem(&aktiv_->fenster, QStringLiteral("Tabelle exportieren"),
                            QStringLiteral("Tabelle:"), namen, vorschlag, false, &ok);
  // Cancelling the choice ends the export before any file dialog.
  if (!ok) return;
  QString pfad = QFileDialog::getSaveFileName(
      &aktiv_->fenster, QStringLiteral("Tabelle exportieren"),
      QDir(ordner(kOrdnerTabelle)).filePath(tabelle + QStringLiteral(".csv")),
      QStringLiteral("CSV-Tabelle (*.csv)"));
  if (pfad.isEmpty()) return;
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".csv");
  ordnerMerken(kOrdnerTabelle, pfad);
  const QString fehler = tabelleSchreiben(*aktiv_, tabelle, pfad);
  if (!fehler.isEmpty()) {
    QMessageBox::warning(&aktiv_->fenster, QStringLiteral("Tabelle exportieren"), fehler);
  }
}

void Lektionsprogramm::zuletztFuellen(QMenu* m) {
  m->clear();
  const QStringList liste = QSettings().value(kZuletzt).toStringList();
  for (const QString& pfad : liste) {
    // Each entry shows only the file name, with the full path as tip; choosing it asks about
    // unsaved changes first.
    QAction* a = m->addAction(ohnePfad(pfad), this, [this, pfad] {
      if (weiterNachFrage()) oeffnen(pfad);
    });
    a->setToolTip(pfad);
    a->setStatusTip(pfad);
  }
  // An empty list disables the submenu.
  m->setEnabled(!liste.isEmpty());
}

void Lektionsprogramm::zuletztMerken(const QString& pfad) {
  QSettings s;
  QStringList liste = s.value(kZuletzt).toStringList();
  // The absolute path is the key, so a file reached by different relative paths appears once;
  // removeAll and prepend move a reopened file to the top.
  const QString voll = QFileInfo(pfad).absoluteFilePath();
  liste.removeAll(voll);
  liste.prepend(voll);
  while (liste.size() > kZuletztHoechstens) liste.removeLast();
  s.setValue(kZuletzt, liste);
}

QString Lektionsprogramm::ordner(const char* schluessel) const {
  const QString o = QSettings().value(schluessel).toString();
  // Falls back to the home folder when nothing is stored or the stored folder no longer exists.
  return o.isEmpty() || !QDir(o).exists() ? QDir::homePath() : o;
}

void Lektionsprogramm::ordnerMerken(const char* schluessel, const QString& pfad) {
  QSettings().setValue(schluessel, QFileInfo(pfad).absolutePath());
}

// Opens the session at pfad and returns true only when its window took over. melden enables the
// warning, the progress dialog and the recent list; fehler, when given, receives the reason of a
// failure.
bool Lektionsprogramm::oeffnen(const QString& pfad, bool melden, QString* fehler) {
  const auto scheitern = [&](const QString& text) {
    if (fehler) *fehler = text;
    if (melden) {
      QMessageBox::warning(&aktiv_->fenster, QStringLiteral("Sitzung öffnen"),
                           QStringLiteral("Die Sitzung „%1“ wurde nicht geöffnet.\n\n%2\n\n"
                                          "Das Fenster zeigt weiter den Stand vor dem Öffnen.")
                               .arg(ohnePfad(pfad), text));
    }
    return false;
  };
  const lektion::Gelesen g = lektion::lektionLesen(QFile::encodeName(pfad).toStdString());
  // A file that cannot be read leaves aktiv_ untouched.
  if (!g.fehler.empty()) return scheitern(QString::fromStdString(g.fehler));

  // Replayed into a window of its own, hidden; the current one stays until every line ran.
  auto neu = std::make_unique<Arbeitsfenster>();
  std::unique_ptr<QProgressDialog> balken;
  // A progress dialog only when reporting and the file has at least kFortschrittAb lines; it
  // appears no sooner than 300 ms.
  if (melden && g.zeilen.size() >= static_cast<std::size_t>(kFortschrittAb)) {
    balken = std::make_unique<QProgressDialog>(
        QStringLiteral("Die Sitzung „%1“ wird abgespielt …").arg(ohnePfad(pfad)),
        QStringLiteral("Abbrechen"), 0, static_cast<int>(g.zeilen.size()), &aktiv_->fenster);
    balken->setWindowTitle(QStringLiteral("Sitzung öffnen"));
    balken->setWindowModality(Qt::WindowModal);
    balken->setMinimumDuration(300);
  }
  const std::optional<Abspielfehler> f = abspielen(*neu, g.zeilen, [&balken](std::size_t n) {
    // Without a dialog the replay always goes on.
    if (!balken) return true;
    balken->setValue(static_cast<int>(n));
    return !balken->wasCanceled();
  });
  // The dialog closes before any warning is shown.
  balken.reset();
  if (f) {
    if (f->zeile == 0) return false;  // stopped: nothing changed, nothing to say
    return scheitern(QStringLiteral("Zeile %1 wird abgelehnt: %2")
                         .arg(f->zeile)
                         .arg(QString::fromStdString(f->grund)));
  }
  // Only after a full replay are the file's lines handed to the new window's recording.
  neu->aufnahme->aufzeichnung().uebernehmen(g.zeilen);

  // The new window takes the old one's place.
  std::unique_ptr<Arbeitsfenster> alt = std::move(aktiv_);
  aktiv_ = std::move(neu);
  // einrichten gives the new window its menu, shortcuts and close filter; without it the window
  // would lack the menu "Sitzung".
  einrichten(*aktiv_);
  datei_ = QFileInfo(pfad).absoluteFilePath();
  if (melden) zuletztMerken(datei_);
  // The new window is shown, at the old one's place, only when the old window was visible.
  if (alt->fenster.isVisible()) {
    aktiv_->fenster.move(alt->fenster.pos());
    aktiv_->fenster.show();
    // The picture window opens where it was open, or where the lesson opened it.
    const GrafikFenster* g2 = alt->grafik.fenster();
    bool grafikOffen = g2 != nullptr && g2->isVisible();
    // The picture window also opens when any replayed line is exactly "click Grafik", and only if
    // the view shows Ctl::Grafik.
    for (const std::string& z : g.zeilen) grafikOffen = grafikOffen || z == "click Grafik";
    if (g2 != nullptr) aktiv_->grafik.platzVorgeben(g2->frameGeometry());
    if (grafikOffen && aktiv_->view.isShown(Ctl::Grafik)) aktiv_->grafik.oeffnen();
  }
  // The old window no longer reaches eventFilter once it is replaced.
  alt->fenster.removeEventFilter(this);
  if (alt->grafik.fenster()) alt->grafik.fenster()->hide();
  alt->fenster.hide();
  // Deleted once the event that chose "Öffnen" in it has returned.
  Arbeitsfenster* weg = alt.release();
  // A zero-delay single shot runs the delete on a later pass of the event loop.
  QTimer::singleShot(0, [weg] { delete weg; });
  return true;
}

bool Lektionsprogramm::speichernNach(const QString& pfad, QString* fehler) {
  Aufnahme& a = *aktiv_->aufnahme;
  a.tippenPruefen();
  const std::string text = a.aufzeichnung().dateiText(kVersion);
  const std::string grund = lektion::lektionSchreiben(QFile::encodeName(pfad).toStdString(), text);
  if (!grund.empty()) {
    if (fehler) *fehler = QString::fromStdString(grund);
    return false;
  }
  // Only a successful write marks the recording as saved and updates datei_ and the recent list.
  a.aufzeichnung().gespeichert();
  datei_ = QFileInfo(pfad).absoluteFilePath();
  zuletztMerken(datei_);
  return true;
}

void Lektionsprogramm::oeffnenFragen() {
  if (!weiterNachFrage()) return;
  const QString pfad =
      QFileDialog::getOpenFileName(&aktiv_->fenster, QStringLiteral("Sitzung öffnen"),
                                   ordner(kOrdnerSitzung), QString::fromUtf8(kFilter));
  if (pfad.isEmpty()) return;
  ordnerMerken(kOrdnerSitzung, pfad);
  oeffnen(pfad);
}

bool Lektionsprogramm::speichern() {
  // Without a file yet, saving asks for one.
  if (datei_.isEmpty()) return speichernUnter();
  QString fehler;
  if (speichernNach(datei_, &fehler)) return true;
  QMessageBox::warning(
      &aktiv_->fenster, QStringLiteral("Sitzung speichern"),
      QStringLiteral("Die Sitzung „%1“ wurde nicht gespeichert: %2").arg(ohnePfad(datei_), fehler));
  return false;
}

bool Lektionsprogramm::speichernUnter() {
  const QString vorschlag =
      datei_.isEmpty() ? QDir(ordner(kOrdnerSitzung)).filePath(QStringLiteral("lektion.entropie"))
                       : datei_;
  QString pfad = QFileDialog::getSaveFileName(&aktiv_->fenster, QStringLiteral("Sitzung speichern"),
                                              vorschlag, QString::fromUtf8(kFilter));
  if (pfad.isEmpty()) return false;
  // A path without suffix gets .entropie.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".entropie");
  ordnerMerken(kOrdnerSitzung, pfad);
  // datei_ is set before speichern, so the write goes to the new path; it keeps that path even
  // when the write fails.
  datei_ = pfad;
  return speichern();
}

bool Lektionsprogramm::weiterNachFrage() {
  Aufnahme& a = *aktiv_->aufnahme;
  a.tippenPruefen();
  // Without unsaved changes, the caller goes on without asking.
  if (!a.aufzeichnung().geaendert()) return true;
  QMessageBox frage(QMessageBox::Question, QStringLiteral("Entropielabor"),
                    QStringLiteral("Änderungen speichern?"), QMessageBox::NoButton,
                    &aktiv_->fenster);
  frage.setInformativeText(
      QStringLiteral("Die Sitzung enthält Schritte, die noch nicht gespeichert sind."));
  QPushButton* ja = frage.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
  QPushButton* nein = frage.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
  QPushButton* abbrechen = frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  frage.setDefaultButton(ja);
  frage.setEscapeButton(abbrechen);
  frage.exec();
  // "Speichern" goes on only when saving succeeded; "Verwerfen" goes on; "Abbrechen" or Escape
  // stops.
  if (frage.clickedButton() == ja) return speichern();
  return frage.clickedButton() == nein;
}

bool Lektionsprogramm::eventFilter(QObject* o, QEvent* e) {
  // Handles only the close of the active window; when the user cancels, the event is ignored and
  // consumed, so the window stays open.
  if (e->type() == QEvent::Close && o == &aktiv_->fenster) {
    if (!weiterNachFrage()) {
      e->ignore();
      return true;
    }
    // Each accepted close stores the work window's position and, when it exists, the picture
    // window's frame, read by the constructor at the next start.
    QSettings einstellungen;
    einstellungen.setValue(kPlatz, aktiv_->fenster.pos());
    if (const GrafikFenster* g = aktiv_->grafik.fenster()) {
      einstellungen.setValue(kPlatzGrafik, g->frameGeometry());
    }
  }
  // An accepted close goes on to the base class, so the window closes.
  return QObject::eventFilter(o, e);
}

}  // namespace el::qt
