// The layout check: a scripted lesson visits every page of both windows in every state
// and, after each step, looks at what the student sees. No visible text wider than its
// widget (unless elided with a tooltip that holds it), no two visible sibling widgets
// overlapping, every control inside the available screen or reachable by scrolling, and
// tree and chart labels at no less than the application font's size where the page shows
// them, and what widgets paint themselves (chart legends, interval bars) whole. A row is
// page / state / screen / palette; a failing row leaves a screenshot in
// layout-fehler/ (or $EL_LAYOUT_FEHLER) and names it.
//
// The screen and its scale factor are the process's own (the offscreen platform's
// configuration and QT_SCALE_FACTOR), so the build runs this class once per screen; see
// cmake/qt.cmake. A new page is one more row set in lektion().
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QValueAxis>
#include <functional>
#include <memory>

#include "grafik/aus_text_quelle.h"
#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/erweiterung_seite.h"
#include "qt/focus_frame.h"
#include "qt/gedaechtnis_seite.h"
#include "qt/grafik_anschluss.h"
#include "qt/grafik_fenster.h"
#include "qt/intervallbild.h"
#include "qt/kanal_seite.h"
#include "qt/kompression_seite.h"
#include "qt/nachricht_seite.h"

namespace el::test {
namespace {

// The program with its picture window, and how far the lesson has come.
struct Lektion {
  // The program under test, whose main window is the one the steps click through.
  QtFenster f;
  // Connects the picture window to the same logic and main window, so the steps can open it and
  // reach its pages through g().
  qt::GrafikAnschluss anschluss{f.logik, f.window};
  // Index into lektion() of the last step done; -1 before the first, so the first step to run is
  // index 0.
  int stand = -1;
  // The palette the lesson was built under; seiten() starts a new lesson when a row asks for the
  // other one.
  bool dunkel = false;
  // Only valid once the window exists; seite() opens it first when needed.
  qt::GrafikFenster& g() { return *anschluss.fenster(); }
};

// One row set of the check: the page and state name the row, and tun brings a running lesson from
// the previous step into this state.
struct Schritt {
  QString seite, zustand;
  // Steps build on the state left by the ones before them, so a step that fails ends the lesson
  // rather than only its own row.
  std::function<bool(Lektion&)> tun;  // false: the lesson cannot go on
  // Steps with false get a light row only; every step still runs in a dark lesson, since the
  // lesson must pass through it.
  bool auchDunkel = true;             // a row in the dark palette too
};

// Each line has the same probability whatever n is; for the one call, with 256, the 256 entries
// sum to 1.
std::string gleichverteilt(int n) {
  // Lines end in "\r\n", as in the other distributions typed into the entry field.
  std::string t;
  for (int i = 0; i < n; ++i) t += "Zeichen " + std::to_string(i) + "\t0.00390625\r\n";
  return t;
}

// Eight symbols with long and short names and falling probabilities that sum to 1 (0.3 + 0.2 +
// 0.15 + 0.12 + 0.1 + 0.06 + 0.04 + 0.03).
const std::string kAcht =
    "Anfang\t0.3\r\nBuchstabe\t0.2\r\nC\t0.15\r\nD\t0.12\r\nEnde\t0.1\r\nF\t0.06\r\n"
    "G\t0.04\r\nH\t0.03\r\n";

// Polls the event loop until fertig() holds; false after 30 seconds, which the steps pass on so
// that the lesson stops.
bool warten(const std::function<bool()>& fertig) {
  return QTest::qWaitFor(fertig, 30000);
}

// A distribution typed into the main window and accepted, then "Beenden".
bool annehmen(Lektion& l, const std::string& eingabe) {
  // The clicks go in the order the main window needs them: open the entry, type, accept, finish;
  // any click that fails ends the chain with false.
  if (!l.f.klick(Ctl::Nutzen)) return false;
  l.f.view.setText(Ctl::Wertaendern, eingabe);
  return l.f.klick(Ctl::Uebernehmen) && l.f.klick(Ctl::Label4);
}

// Opens the picture window through the main window when it does not exist yet or was hidden, then
// selects tab i.
bool seite(Lektion& l, int i) {
  if (l.anschluss.fenster() == nullptr || !l.g().isVisible()) {
    if (!l.f.klick(Ctl::Grafik)) return false;
  }
  // An index the tab widget rejects leaves the current one, so the comparison below turns that
  // into a failed step.
  l.g().seiten()->setCurrentIndex(i);
  return l.g().seiten()->currentIndex() == i;
}

// Moves the tree page to step k by clicking back or forward one step at a time; a button that
// disables itself stops its loop.
bool zumSchritt(Lektion& l, int k) {
  qt::CodebaumSeite& b = *l.g().codebaum();
  while (b.schritt() > k && b.knopfZurueck()->isEnabled()) b.knopfZurueck()->click();
  while (b.schritt() < k && b.knopfVor()->isEnabled()) b.knopfVor()->click();
  // True only if k was reached, so a k past the last step fails the lesson instead of checking the
  // wrong state.
  return b.schritt() == k;
}

// Shows the dialog each time, as a step may come after one that closed it; the dialog belongs to
// the picture window.
qt::AusTextDialog& ausText(Lektion& l) {
  qt::AusTextDialog& d = l.g().ausText();
  d.show();
  return d;
}

// "Übernehmen" of "Aus Text", then the page Gedächtnis once its figures are computed.
bool gedaechtnisNach(Lektion& l) {
  // Waits for the dialog's count to finish before asking whether Übernehmen is enabled, since that
  // depends on the finished count.
  qt::AusTextDialog& d = ausText(l);
  if (!warten([&] { return !d.arbeitet(); }) || !d.knopfUebernehmen()->isEnabled()) return false;
  d.knopfUebernehmen()->click();
  // Closed so that later rows on other pages do not also check a dialog left open on top.
  d.close();
  // Accepting starts the page's computation anew; the wait below covers both the page's own flag
  // and the window's worker.
  if (!seite(l, static_cast<int>(grafik::Seite::Gedaechtnis))) return false;
  return warten([&] { return !l.g().gedaechtnis()->stand().rechnet && !l.g().rechnet(); });
}

// The page "Kompression" on `nachricht` (typed on the page "Nachricht"), with the tab of
// the steps `tab` in front, once its figures are in.
bool kompression(Lektion& l, const QString& nachricht, int tab) {
  // The message is typed on Nachricht first because the Kompression page works on it.
  if (!seite(l, static_cast<int>(grafik::Seite::Nachricht))) return false;
  qt::NachrichtSeite& n = *l.g().nachricht();
  // Only set when it differs, so a second tab of the same message does not start the work again.
  if (n.eingabe()->toPlainText() != nachricht) n.eingabe()->setPlainText(nachricht);
  if (!warten([&] { return !n.arbeitet(); })) return false;
  if (!seite(l, static_cast<int>(grafik::Seite::Kompression))) return false;
  qt::KompressionSeite& k = *l.g().kompression();
  // berechnet excludes the moment before the first result, when rechnet may already be false.
  if (!warten([&] { return !l.g().rechnet() && k.stand().berechnet && !k.stand().rechnet; }))
    return false;
  // The tab is chosen after the figures are in; the step fails unless the page is active and the
  // tab took.
  k.schritte()->setCurrentIndex(tab);
  return k.stand().aktiv && k.schritte()->currentIndex() == tab;
}

// Each tab of the steps of the page "Kompression" as a row, on a message long enough to
// fill them.
void kompressionsZeilen(std::vector<Schritt>& s, const QString& liste, const QString& nachricht) {
  // The three tabs in the order of their indices on the page; the names only label the rows.
  const QStringList tabs{QStringLiteral("Arithmetisch"), QStringLiteral("LZ78"),
                         QStringLiteral("LZW")};
  // Each row's lambda copies the message and its tab index, since the rows outlive this call.
  for (int t = 0; t < tabs.size(); ++t) {
    s.push_back({"Kompression", liste + QStringLiteral(", ") + tabs[t],
                 [nachricht, t](Lektion& l) { return kompression(l, nachricht, t); }});
  }
}

// The lesson: every page in every state, in the order a student could take.
const std::vector<Schritt>& lektion() {
  // Built once and shared by seiten_data() and seiten(), so a row's index always names the same
  // step in both.
  static const std::vector<Schritt> schritte = [] {
    std::vector<Schritt> s;
    // Order matters: each step assumes the state its predecessors left, e.g. Bericht needs the
    // text typed in Eingabe.
    s.push_back({"Hauptfenster", "Start", [](Lektion& l) { return l.f.zeigen(); }});
    s.push_back({"Hauptfenster", "Eingabe", [](Lektion& l) {
                   if (!l.f.klick(Ctl::Nutzen)) return false;
                   l.f.view.setText(Ctl::Wertaendern, kAcht);
                   return true;
                 }});
    s.push_back({"Hauptfenster", "Bericht", [](Lektion& l) {
                   return l.f.klick(Ctl::Uebernehmen) && l.f.klick(Ctl::Label4) &&
                          l.f.klick(Ctl::Huffmann);
                 }});
    // Pages are chosen by index here (0 Verteilung, 1 Codebaum, 2 Erweiterung, 3 Nachricht) and by
    // grafik::Seite further down.
    s.push_back({"Verteilung", "8 Zeichen", [](Lektion& l) { return seite(l, 0); }});
    // Eight rows, steps 0 to 7 of the tree for the eight symbols.
    for (int k = 0; k <= 7; ++k) {
      s.push_back({"Codebaum", QStringLiteral("8 Zeichen, Schritt %1").arg(k),
                   [k](Lektion& l) { return seite(l, 1) && zumSchritt(l, k); }});
    }
    // Runs on the tree page the previous step left open; it does not choose the page itself.
    s.push_back({"Codebaum", "8 Zeichen, eingepasst", [](Lektion& l) {
                   l.g().codebaum()->knopfEinpassen()->click();
                   return true;
                 }});
    s.push_back({"Erweiterung", "8 Zeichen", [](Lektion& l) {
                   return seite(l, 2) && warten([&] { return !l.g().rechnet(); });
                 }});
    // Encodes a short message, feeds its digits back into the decoder and selects the second
    // reading step; the row passes only if the page reports that step.
    s.push_back({"Nachricht", "gelesen", [](Lektion& l) {
                   if (!seite(l, 3)) return false;
                   qt::NachrichtSeite& n = *l.g().nachricht();
                   n.eingabe()->setPlainText(QStringLiteral("Anfang und Ende"));
                   if (!warten([&] { return !n.arbeitet() && !n.stand().ziffern.empty(); }))
                     return false;
                   n.ziffernEingabe()->setText(QString::fromStdString(n.stand().ziffern));
                   n.knopfDecodieren()->click();
                   n.schritte()->setCurrentRow(1);
                   return n.stand().leseschritt == 2;
                 }});
    {
      // A page built only to read the presets' number and names, so a preset added to the box
      // becomes a row here without changing this code.
      qt::KanalSeite probe;
      for (int i = 0; i < probe.art()->count(); ++i) {
        // The last entry needs a typed matrix, which the step after the loop supplies.
        if (i == probe.art()->count() - 1) break;  // "Matrix": typed, below
        s.push_back({"Kanal", probe.art()->itemText(i), [i](Lektion& l) {
                       if (!seite(l, static_cast<int>(grafik::Seite::Kanal))) return false;
                       l.g().kanal()->art()->setCurrentIndex(i);
                       return true;
                     }});
      }
    }
    // Stays on the Kanal page the preset rows opened and enters a three-by-three matrix whose rows
    // each sum to 1.
    s.push_back({"Kanal", "Matrix", [](Lektion& l) {
                   qt::KanalSeite& k = *l.g().kanal();
                   k.matrixEingabe()->setPlainText(
                       QStringLiteral("0.7\t0.2\t0.1\n0.1\t0.8\t0.1\n0.25\t0.25\t0.5"));
                   k.knopfMatrix()->click();
                   return true;
                 }});
    {
      // Reads the dialog's samples, units and switches from the model, so the rows follow it.
      const grafik::AusTextModell m = grafik::AusTextQuelle().modell();
      // Starts at 1: index 0 is the entry the typed-text step chooses further down before it types
      // its own text.
      for (std::size_t i = 1; i < m.proben.size(); ++i) {
        s.push_back({"Aus Text",
                     QStringLiteral("Beispiel %1").arg(QString::fromStdString(m.proben[i])),
                     [i](Lektion& l) {
                       qt::AusTextDialog& d = ausText(l);
                       d.probe()->setCurrentIndex(static_cast<int>(i));
                       return warten([&] { return !d.arbeitet(); });
                     }});
      }
      s.push_back({"Gedächtnis", "Beispiel", [](Lektion& l) { return gedaechtnisNach(l); }});
      s.push_back({"Aus Text", "getippter Text", [](Lektion& l) {
                     qt::AusTextDialog& d = ausText(l);
                     d.probe()->setCurrentIndex(0);
                     d.text()->setPlainText(QStringLiteral(
                         "Der Text, den eine Schülerin tippt: mit Umlauten, Ziffern 1 2 3 "
                         "und Satzzeichen; dazu eine zweite Zeile.\nUnd eine dritte."));
                     // The dialog passes text on only after typing pauses, so without this wait
                     // arbeitet() could still be false from before.
                     QTest::qWait(400);  // passed on once typing pauses
                     return warten([&] { return !d.arbeitet() && d.tabelle()->rowCount() > 0; });
                   }});
      // One row per unit, each leaving its unit chosen for the next one to change.
      for (std::size_t i = 0; i < m.einheiten.size(); ++i) {
        s.push_back({"Aus Text",
                     QStringLiteral("Einheit %1").arg(QString::fromStdString(m.einheiten[i])),
                     [i](Lektion& l) {
                       qt::AusTextDialog& d = ausText(l);
                       d.einheit()->setCurrentIndex(static_cast<int>(i));
                       return warten([&] { return !d.arbeitet(); });
                     }});
      }
      // Each switch row goes back to the first unit and toggles its switch once, so the switches
      // stay toggled for the rows after it.
      for (std::size_t i = 0; i < m.schalter.size(); ++i) {
        s.push_back({"Aus Text",
                     QStringLiteral("Schalter %1").arg(QString::fromStdString(m.schalter[i].text)),
                     [i](Lektion& l) {
                       qt::AusTextDialog& d = ausText(l);
                       d.einheit()->setCurrentIndex(0);
                       QCheckBox* c = d.schalter()[i];
                       // A switch the current state disables is left alone, and the row checks the
                       // dialog as it is.
                       if (c->isEnabled()) c->click();
                       return warten([&] { return !d.arbeitet(); });
                     }});
      }
      s.push_back({"Gedächtnis", "getippter Text", [](Lektion& l) { return gedaechtnisNach(l); }});
      s.push_back({"Aus Text", "Datei", [](Lektion& l) {
                     // Static so that it lives as long as the dialog may read it and is written
                     // only once, even when seiten() starts a second lesson for the dark palette.
                     static QTemporaryFile datei;
                     if (!datei.isOpen()) {
                       if (!datei.open()) return false;
                       QByteArray text;
                       // 400 lines, each holding non-ASCII bytes, enough for the table to fill and
                       // the figures to differ from the typed text.
                       for (int i = 0; i < 400; ++i) {
                         text += "Eine Zeile aus einer Datei, Nummer " + QByteArray::number(i) +
                                 ", mit \xC3\xA4, \xC3\xB6 und \xC3\xBC.\n";
                       }
                       datei.write(text);
                       datei.flush();
                     }
                     qt::AusTextDialog& d = ausText(l);
                     d.dateiLesen(datei.fileName());
                     return warten([&] { return !d.arbeitet() && d.tabelle()->rowCount() > 0; });
                   }});
      s.push_back({"Gedächtnis", "Datei", [](Lektion& l) { return gedaechtnisNach(l); }});
    }
    // Replaces the eight symbols with 256 of equal probability, which makes long tables and a deep
    // tree.
    s.push_back({"Hauptfenster", "256 Zeichen", [](Lektion& l) {
                   return annehmen(l, gleichverteilt(256)) && l.f.klick(Ctl::Huffmann);
                 }});
    // Clicks Texttemperatur in the main window before showing the distribution page.
    s.push_back({"Verteilung", "256 Zeichen, log-log",
                 [](Lektion& l) { return l.f.klick(Ctl::Texttemperatur) && seite(l, 0); }});
    // Every step of the 256 in the light palette; the dark one shows the same geometry,
    // so there the first, middle and last steps stand for them.
    for (int k = 0; k <= 255; ++k) {
      // The dark rows for the 256 steps: k of 0, 1, 127, 254 and 255, five rows in place of 256.
      s.push_back({"Codebaum", QStringLiteral("256 Zeichen, Schritt %1").arg(k),
                   [k](Lektion& l) { return seite(l, 1) && zumSchritt(l, k); },
                   k <= 1 || k == 127 || k >= 254});
    }
    s.push_back({"Codebaum", "256 Zeichen, eingepasst", [](Lektion& l) {
                   l.g().codebaum()->knopfEinpassen()->click();
                   return true;
                 }});
    {
      // Symbols with long names, and more of them than the steps show.
      QString nachricht;
      // Forty symbol names joined without separators; i * 37 % 256 spreads their numbers, e.g. i =
      // 7 gives 259 % 256 = 3.
      for (int i = 0; i < 40; ++i) nachricht += QStringLiteral("Zeichen %1").arg(i * 37 % 256);
      kompressionsZeilen(s, QStringLiteral("256 Zeichen"), nachricht);
    }
    // Goes back to the eight symbols so the Kompression tabs are also checked on a short list.
    s.push_back({"Hauptfenster", "8 Zeichen wieder",
                 [](Lektion& l) { return annehmen(l, kAcht) && l.f.klick(Ctl::Huffmann); }});
    kompressionsZeilen(
        s, QStringLiteral("8 Zeichen"),
        QStringLiteral("Anfang Buchstabe C D Ende F G H, Anfang Anfang Buchstabe Ende C C D H "
                       "Anfang Buchstabe C D Ende F G H, Anfang Anfang Buchstabe Ende C C D H "
                       "Anfang Buchstabe C D Ende F G H, Anfang Anfang Buchstabe Ende C C D H"));
    // The steps in the order they must run; seiten() relies on it, never stepping backwards within
    // one lesson.
    return s;
  }();
  return schritte;
}

// The palette set for the dark rows; seiten() sets it on the application before the windows are
// built.
QPalette dunklePalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(40, 40, 40));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Button, QColor(55, 55, 58));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  p.setColor(QPalette::Link, QColor(120, 170, 255));
  p.setColor(QPalette::Mid, QColor(120, 120, 125));
  p.setColor(QPalette::Midlight, QColor(70, 70, 75));
  return p;
}

// A short name of w for the messages: class, object name if any, at most 40 characters of its text
// in » «, then its size.
QString beschreibung(const QWidget* w) {
  QString text;
  // The casts are checked in turn, so a later match would replace an earlier text.
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  if (text.size() > 40) text = text.left(40) + QStringLiteral("…");
  return QStringLiteral("%1%2%3 %4x%5")
      .arg(QString::fromLatin1(w->metaObject()->className()),
           w->objectName().isEmpty() ? QString() : QStringLiteral(" ") + w->objectName(),
           text.isEmpty() ? QString() : QStringLiteral(" \u00BB") + text + QStringLiteral("\u00AB"))
      .arg(w->width())
      .arg(w->height());
}

// Widgets whose children are their own business: their parts overlap by design.
bool zusammengesetzt(const QWidget* w) {
  // Spin boxes, combo boxes, tab bars, menu bars and item views lay out their own parts; a
  // QScrollArea is left out so its content is still searched.
  return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
         (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// The widgets of a window that the check looks at: visible, and not parts of a compound.
void sammeln(QWidget* w, std::vector<QWidget*>& aus) {
  // Only direct children are looked at here; the recursion below reaches the rest.
  for (QObject* o : w->children()) {
    auto* k = qobject_cast<QWidget*>(o);
    // Windows of their own, such as dialogs, are checked as separate top-level widgets by
    // seiten().
    if (!k || k->isWindow() || !k->isVisible()) continue;
    if (qobject_cast<qt::FocusFrame*>(k)) continue;  // drawn over a control by design
    aus.push_back(k);
    // A compound is kept itself, so its own size and text are checked, but its parts are not.
    if (!zusammengesetzt(k)) sammeln(k, aus);
  }
}

// An empty label without a picture shows nothing, so it cannot be cut or overlap anything a
// student sees.
bool leer(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    return l->text().isEmpty() && l->pixmap().isNull();
  }
  return false;
}

// True when w is a scroll area's content: its parent is the viewport and that one's parent the
// scroll area.
bool rollInhalt(const QWidget* w) {
  const QWidget* v = w->parentWidget();
  auto* bereich = qobject_cast<const QScrollArea*>(v ? v->parentWidget() : nullptr);
  return bereich && bereich->widget() == w;
}

// The part of w that shows, in its own coordinates: its rectangle cut by every parent up
// to the window, or up to the content of a scroll area, which is reached by scrolling.
QRect sichtbarerTeil(const QWidget* w) {
  // The rectangle is carried up the parents in their coordinates and brought back into w's at each
  // level.
  QRect r = w->rect();
  QPoint versatz;  // w's origin in the coordinates of p's parent
  for (const QWidget* p = w; !p->isWindow() && !rollInhalt(p); p = p->parentWidget()) {
    versatz += p->pos();
    // E.g. w 100x20 at (10,5) in a parent 80x40: (10,5,100,20) & (0,0,80,40) is (10,5,70,20), back
    // in w's coordinates (0,0,70,20), so the check reports it cut.
    r = (r.translated(versatz) & p->parentWidget()->rect()).translated(-versatz);
  }
  return r;
}

// An empty result means the text fits; otherwise a message with what the widget needs and what it
// has, for the first problem found only.
QString textZuBreit(const QWidget* w) {
  const QFontMetrics fm(w->font());
  const auto zuBreit = [&](int noetig, int da) {
    return QStringLiteral("%1: needs %2 px, has %3").arg(beschreibung(w)).arg(noetig).arg(da);
  };
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    // A label showing a picture is skipped, as its text is not what shows.
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    const QRect innen = l->contentsRect();
    // A wrapping label can always narrow its text, so for it only the height it needs at its width
    // counts.
    if (l->wordWrap()) {
      const int hoch = l->heightForWidth(l->width());
      if (hoch > l->height() + 1) {
        return QStringLiteral("%1: needs %2 px of height, has %3")
            .arg(beschreibung(w))
            .arg(hoch)
            .arg(l->height());
      }
      return {};
    }
    // One pixel of slack on each size keeps rounding from failing a fitting label.
    const QSize noetig = l->sizeHint();
    // A label narrower than its text passes when it has a tooltip, taken as holding the whole
    // text.
    if (noetig.width() > l->width() + 1 && l->toolTip().isEmpty()) {
      return zuBreit(noetig.width(), l->width());
    }
    // A label whose contents rectangle has no height is left out of the height check.
    if (noetig.height() > l->height() + 1 && innen.height() > 0) {
      return QStringLiteral("%1: needs %2 px of height, has %3")
          .arg(beschreibung(w))
          .arg(noetig.height())
          .arg(l->height());
    }
    return {};
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    QString t = b->text();
    t.remove(u'&');
    // The text without its mnemonic marker, plus 6 pixels of margin, with no slack.
    const int noetig = fm.horizontalAdvance(t) + 6;
    if (noetig > b->width()) return zuBreit(noetig, b->width());
    return {};
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    // These take the style's minimum, which includes the indicator beside the text.
    const int noetig = w->minimumSizeHint().width();
    if (noetig > w->width() + 1) return zuBreit(noetig, w->width());
    return {};
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    // The title plus 8 pixels, compared with the whole box's width.
    const int noetig = fm.horizontalAdvance(g->title()) + 8;
    if (noetig > g->width()) return zuBreit(noetig, g->width());
    return {};
  }
  if (auto* t = qobject_cast<const QTableWidget*>(w)) {
    const QFontMetrics tf(t->font());
    const QHeaderView* kopf = t->horizontalHeader();
    // A table that can scroll sideways may have columns wider than its viewport; one that cannot
    // must fit them all.
    const bool rollbar = t->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    if (!rollbar && kopf->length() > t->viewport()->width()) {
      return zuBreit(kopf->length(), t->viewport()->width());
    }
    for (int c = 0; c < t->columnCount(); ++c) {
      if (t->isColumnHidden(c)) continue;
      const int breite = t->columnWidth(c);
      QStringList texte;
      if (QTableWidgetItem* h = t->horizontalHeaderItem(c)) {
        // A hidden header is not checked; a shown heading needs its text plus 8 pixels of its
        // section.
        if (!kopf->isHidden() && tf.horizontalAdvance(h->text()) + 8 > kopf->sectionSize(c)) {
          return QStringLiteral("%1: heading \u00BB%2\u00AB needs %3 px, has %4")
              .arg(beschreibung(w), h->text())
              .arg(tf.horizontalAdvance(h->text()) + 8)
              .arg(kopf->sectionSize(c));
        }
      }
      // Only the first 64 rows, to bound the time on long tables; cells with a tooltip may be
      // narrower, as for labels.
      for (int r = 0; r < std::min(t->rowCount(), 64); ++r) {
        const QTableWidgetItem* i = t->item(r, c);
        if (!i || !i->toolTip().isEmpty()) continue;
        const int noetig = tf.horizontalAdvance(i->text()) + 6;
        if (noetig > breite) {
          return QStringLiteral("%1: cell \u00BB%2\u00AB needs %3 px, has %4")
              .arg(beschreibung(w), i->text())
              .arg(noetig)
              .arg(breite);
        }
      }
    }
  }
  return {};
}

// The labels of a tree or a chart that the page shows, smaller than the application font.
QStringList kleineBeschriftung(QWidget* fenster) {
  QStringList fehler;
  // Chart fonts are compared in pixels through QFontInfo, tree labels by line height, as the
  // tree's text is scaled by its zoom.
  const QFontInfo grund(QApplication::font());
  const qreal grundHoehe = QFontMetricsF(QApplication::font()).height();
  for (auto* b : fenster->findChildren<qt::CodebaumSeite*>()) {
    // Only a visible tree that shows its labels; each tree reports at most one label.
    if (!b->isVisible() || !b->beschriftet()) continue;
    const qreal zoom = b->ansicht()->zoom();
    for (QGraphicsItem* i : b->ansicht()->scene()->items()) {
      auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i);
      if (!t || !t->isVisible()) continue;
      // The label's height on screen is its font's height at the view's zoom.
      const qreal hoehe = QFontMetricsF(t->font()).height() * zoom;
      // Half a pixel of slack keeps rounding from failing a label drawn at the font's size.
      if (hoehe + 0.5 < grundHoehe) {
        fehler << QStringLiteral("tree label \u00BB%1\u00AB %2 px high, the font %3 px")
                      .arg(t->text())
                      .arg(hoehe)
                      .arg(grundHoehe);
        break;
      }
    }
  }
  for (auto* v : fenster->findChildren<QChartView*>()) {
    if (!v->isVisible() || !v->chart()) continue;
    const auto pruefen = [&](const QFont& f, const QString& was) {
      // The chart checks report every font that is too small, not only the first.
      if (QFontInfo(f).pixelSize() < grund.pixelSize()) {
        fehler << QStringLiteral("chart %1 at %2 px, the font at %3 px")
                      .arg(was)
                      .arg(QFontInfo(f).pixelSize())
                      .arg(grund.pixelSize());
      }
    };
    for (QAbstractAxis* a : v->chart()->axes()) {
      if (a->isVisible() && a->labelsVisible())
        pruefen(a->labelsFont(), QStringLiteral("axis labels"));
      if (a->isVisible() && a->isTitleVisible() && !a->titleText().isEmpty())
        pruefen(a->titleFont(), QStringLiteral("axis title ") + a->titleText());
    }
    if (v->chart()->legend()->isVisible())
      pruefen(v->chart()->legend()->font(), QStringLiteral("legend"));
    if (!v->chart()->title().isEmpty()) pruefen(v->chart()->titleFont(), QStringLiteral("title"));
  }
  return fehler;
}

// What widgets paint themselves: a chart's legend entries whole (a chart shortens those
// that do not fit), and the interval bars and their texts inside their picture.
QStringList gemalt(QWidget* fenster) {
  // Chart legends first, then every visible interval picture.
  QStringList fehler;
  for (auto* v : fenster->findChildren<QChartView*>()) {
    // As for labels, a shortened entry is whole in its tooltip when the legend shows them.
    if (!v->isVisible() || !v->chart() || !v->chart()->legend()->isVisible() ||
        v->chart()->legend()->showToolTips())
      continue;
    // The full names of the visible entries; a drawn text that is none of them was shortened.
    QStringList namen;
    for (QLegendMarker* m : v->chart()->legend()->markers())
      if (m->isVisible()) namen << m->label();
    // Walks all items below the legend depth-first, since the texts sit at varying depth.
    std::vector<QGraphicsItem*> offen{v->chart()->legend()};
    while (!offen.empty()) {
      QGraphicsItem* i = offen.back();
      offen.pop_back();
      for (QGraphicsItem* k : i->childItems()) offen.push_back(k);
      // A dynamic_cast, as the items are of several graphics item types.
      auto* t = dynamic_cast<QGraphicsTextItem*>(i);
      if (t && t->isVisible() && !namen.contains(t->toPlainText())) {
        fehler << QStringLiteral("chart legend entry cut to \u00BB%1\u00AB").arg(t->toPlainText());
      }
    }
  }
  for (auto* b : fenster->findChildren<qt::Intervallbild*>()) {
    if (!b->isVisible()) continue;
    const QFontMetrics fm(b->font());
    // Each picture reports at most one problem: the first piece that leaves its rectangle or whose
    // text is wider than its bar.
    for (const qt::Intervallbild::Stueck& s : b->stuecke()) {
      if (!b->rect().contains(s.rechteck)) {
        fehler << QStringLiteral("interval picture %1x%2: %3 at %4,%5 %6x%7 past its edge")
                      .arg(b->width())
                      .arg(b->height())
                      .arg(s.text.isEmpty() ? QStringLiteral("bar") : s.text)
                      .arg(s.rechteck.x())
                      .arg(s.rechteck.y())
                      .arg(s.rechteck.width())
                      .arg(s.rechteck.height());
        break;
      }
      if (!s.text.isEmpty() && fm.horizontalAdvance(s.text) > s.rechteck.width()) {
        fehler << QStringLiteral("interval picture: \u00BB%1\u00AB needs %2 px, has %3")
                      .arg(s.text)
                      .arg(fm.horizontalAdvance(s.text))
                      .arg(s.rechteck.width());
        break;
      }
    }
  }
  return fehler;
}

QStringList pruefen(QWidget* fenster) {
  QStringList fehler;
  // The available geometry excludes what the platform reserves, so the window's frame must fit
  // inside it.
  const QRect schirm = fenster->screen()->availableGeometry();
  if (!schirm.contains(fenster->frameGeometry())) {
    fehler << QStringLiteral("window %1x%2 at %3,%4 outside the screen %5x%6")
                  .arg(fenster->frameGeometry().width())
                  .arg(fenster->frameGeometry().height())
                  .arg(fenster->frameGeometry().x())
                  .arg(fenster->frameGeometry().y())
                  .arg(schirm.width())
                  .arg(schirm.height());
  }
  std::vector<QWidget*> alle;
  // The window itself is not in the list, only what lies under it.
  sammeln(fenster, alle);
  for (QWidget* w : alle) {
    // Empty labels are not checked for being cut or for their text.
    if (leer(w)) continue;
    // Any difference from the full rectangle means part of w is hidden by a parent and not
    // reachable by scrolling.
    if (sichtbarerTeil(w) != w->rect()) {
      fehler << QStringLiteral("%1: cut, %2 of it shown and not reached by scrolling")
                    .arg(beschreibung(w))
                    .arg(QStringLiteral("%1x%2")
                             .arg(sichtbarerTeil(w).width())
                             .arg(sichtbarerTeil(w).height()));
    }
    if (QString t = textZuBreit(w); !t.isEmpty()) fehler << t;
  }
  // Siblings: no two visible ones on the same pixels. The main window's client area is
  // left out: its layout table fixes every place, overlaps included.
  const auto* haupt = qobject_cast<const qt::QtWindow*>(fenster);
  // For each collected widget, every pair of its visible, non-empty children is compared; n
  // children give n(n-1)/2 tests.
  for (QWidget* w : alle) {
    // A tab widget's pages are stacked on the same place, and a compound's parts overlap by
    // design.
    if (zusammengesetzt(w) || qobject_cast<QTabWidget*>(w)) continue;
    if (haupt && w == haupt->clientArea()) continue;
    std::vector<QWidget*> kinder;
    for (QObject* o : w->children()) {
      auto* k = qobject_cast<QWidget*>(o);
      if (k && !k->isWindow() && k->isVisible() && !leer(k) && !qobject_cast<qt::FocusFrame*>(k))
        kinder.push_back(k);
    }
    for (std::size_t i = 0; i < kinder.size(); ++i) {
      for (std::size_t j = i + 1; j < kinder.size(); ++j) {
        // Rectangles that only touch do not intersect in QRect, so adjacent widgets pass.
        if (kinder[i]->geometry().intersects(kinder[j]->geometry())) {
          fehler << QStringLiteral("%1 overlaps %2")
                        .arg(beschreibung(kinder[i]), beschreibung(kinder[j]));
        }
      }
    }
  }
  // The painted checks come last, after every widget check, in the same list.
  fehler << kleineBeschriftung(fenster) << gemalt(fenster);
  return fehler;
}

// Screenshots go to EL_LAYOUT_FEHLER if set, else to layout-fehler in the working directory.
QString fehlerOrdner() {
  const QString o = qEnvironmentVariable("EL_LAYOUT_FEHLER");
  return o.isEmpty() ? QDir::current().filePath(QStringLiteral("layout-fehler")) : o;
}

QString schirmName() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // The size in device pixels, e.g. a 1280x720 screen at ratio 1.5 is named 1920x1080 x1.5, so
  // rows of different screens get different names.
  const QSize px = s->geometry().size() * s->devicePixelRatio();
  return QStringLiteral("%1x%2 x%3").arg(px.width()).arg(px.height()).arg(s->devicePixelRatio());
}

// Runs one lesson per palette through all rows, keeping the state between rows so each step runs
// only once per lesson.
class LayoutTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Lektion> lektion_;
  // The application palette before any dark row, restored for light rows and at the end.
  QPalette hell_;

 private slots:
  // Saved before any row can set the dark palette.
  void initTestCase() { hell_ = QApplication::palette(); }
  void cleanupTestCase() {
    // The windows go before the palette is restored, so they are not repainted under the light
    // one.
    lektion_.reset();
    QApplication::setPalette(hell_);
  }

  // All light rows first, then the dark ones, each row naming its step by its index into
  // lektion().
  void seiten_data() {
    QTest::addColumn<int>("schritt");
    QTest::addColumn<bool>("dunkel");
    const QString schirm = schirmName();
    // The dark rows follow the light ones, so the first dark row makes seiten() build a new
    // lesson.
    for (const bool dunkel : {false, true}) {
      const std::vector<Schritt>& s = lektion();
      for (std::size_t i = 0; i < s.size(); ++i) {
        // Only a row is left out; seiten() still runs such a step in the dark lesson to reach the
        // later ones.
        if (dunkel && !s[i].auchDunkel) continue;
        const QString name = QStringLiteral("%1 / %2 / %3 / %4")
                                 .arg(s[i].seite, s[i].zustand, schirm,
                                      dunkel ? QStringLiteral("dunkel") : QStringLiteral("hell"));
        QTest::newRow(qPrintable(name)) << static_cast<int>(i) << dunkel;
      }
    }
  }

  void seiten() {
    QFETCH(int, schritt);
    QFETCH(bool, dunkel);
    // A new lesson when there is none, when the palette changes, or when the row's step was
    // already passed, as after a failed lesson or a skipped row.
    if (!lektion_ || lektion_->dunkel != dunkel || lektion_->stand >= schritt) {
      lektion_.reset();
      // Set before the lesson is built, so every window is made under the palette of this row.
      QApplication::setPalette(dunkel ? dunklePalette() : hell_);
      lektion_ = std::make_unique<Lektion>();
      lektion_->dunkel = dunkel;
    }
    Lektion& l = *lektion_;
    // Runs the steps between the last one done and this row's, e.g. from 4 to 7 it runs 5, 6 and
    // 7.
    while (l.stand < schritt) {
      const Schritt& s = lektion()[static_cast<std::size_t>(++l.stand)];
      // On failure the lesson is dropped, so the next row starts again from the first step.
      if (!s.tun(l)) {
        lektion_.reset();
        QFAIL(qPrintable(QStringLiteral("the lesson stopped at %1 / %2").arg(s.seite, s.zustand)));
      }
    }
    // A page that computes in the worker (a new count of "Aus Text" starts the page
    // Gedächtnis again) is checked once its figures are in.
    if (l.anschluss.fenster() != nullptr) {
      // The wait's result is ignored: a page still computing after 30 seconds is checked as it is.
      warten([&] { return !l.g().rechnet() && !l.g().gedaechtnis()->stand().rechnet; });
    }
    // Layout requests chain (a table grows, its page, the scroll area): let them settle.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QStringList fehler;
    const QList<QWidget*> fenster = QApplication::topLevelWidgets();
    QWidget* erstes = nullptr;
    for (QWidget* w : fenster) {
      // Open menus are skipped, as are hidden windows such as a closed dialog.
      if (!w->isVisible() || w->inherits("QMenu")) continue;
      const QStringList f = pruefen(w);
      for (const QString& t : f) fehler << w->windowTitle() + QStringLiteral(": ") + t;
      // The screenshot shows the first window with a problem; the messages name every window's.
      if (!f.isEmpty() && !erstes) erstes = w;
    }
    if (fehler.isEmpty()) return;
    // The row's name becomes the file name; each run of other characters turns into "_", e.g.
    // "Codebaum / 8 Zeichen" into "Codebaum_8_Zeichen".
    QString datei = QString::fromUtf8(QTest::currentDataTag());
    datei.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9äöüÄÖÜß.,x-]+")),
                  QStringLiteral("_"));
    QDir().mkpath(fehlerOrdner());
    const QString pfad = QDir(fehlerOrdner()).filePath(datei + QStringLiteral(".png"));
    // Saved before failing, since QFAIL returns from the function.
    erstes->grab().save(pfad);
    QFAIL(qPrintable(fehler.join(QStringLiteral("\n    ")) + QStringLiteral("\n    screenshot: ") +
                     pfad));
  }
};

}  // namespace

// The factory gui_main.cpp calls when EL_GUI_NUR is layout, and only then.
std::unique_ptr<QObject> layoutTest() {
  return std::make_unique<LayoutTest>();
}

}  // namespace el::test

#include "layout_test.moc"
