// The same lesson in the window Grafik, clicked and typed as a user does, and headless
// through the lab session must end in the same model of every page: the window adds no
// state and no rule of its own.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "grafik/grafik_sitzung.h"
#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/erweiterung_seite.h"
#include "qt/grafik_anschluss.h"
#include "qt/grafik_fenster.h"
#include "qt/nachricht_seite.h"
#include "support/fenster.h"
#include "vontext/voreinstellungen.h"
#include "window/eingabeweg.h"

namespace el::test {
namespace {

// The headless twin: the main window's logic and the lab session, as the driver has them.
struct KopflosesLabor : Fenster {
  // The third argument is read at each call, so the lab sees whether the headless view currently
  // shows the Grafik entry, not a copy taken at construction.
  grafik::GrafikSitzung labor{fenster.sitzung(), fenster.code(),
                              [this] { return view.isShown(Ctl::Grafik); }};
  KopflosesLabor() {
    // Lines the lab enters go through eingebenUndAnnehmen on this window and view, the same
    // acceptance a typed list takes; this runs in the constructor body, after labor is built.
    labor.eingabewegSetzen(
        [this](const std::string& zeilen) { eingebenUndAnnehmen(fenster, view, zeilen); });
  }
};

// One step of the lesson, in both forms.
struct Schritt {
  // Passed to every QVERIFY2 so a failing comparison names the step it followed.
  const char* was;
  std::function<void(QtFenster&, qt::GrafikFenster&)> imFenster;
  std::function<void(KopflosesLabor&)> kopflos;
};

// Each row is a symbol, a tab and a value, ended by CR LF; four symbols.
const std::string kListe = "A\t.4\r\nB\t.3\r\nC\t.2\r\nD\t1\r\n";
const char* const kText = "Hallo Welt\nhallo";

class GrafikParitaetTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs each step on both sides and compares their models after every step, so the first
  // divergence is reported at the step that caused it.
  void dieselbeLektion() {
    QtFenster f;
    // The Grafik window exists only after the menu click, so fenster() is read after the clicks
    // below.
    qt::GrafikAnschluss anschluss(f.logik, f.window);
    QVERIFY(f.zeigen());
    KopflosesLabor k;

    // The list typed and accepted, "Beenden", then the window opened: before the lesson.
    QVERIFY(f.klick(Ctl::Nutzen));
    f.view.setText(Ctl::Wertaendern, kListe);
    // Order matters: the Grafik entry is shown only once "Beenden" (Label4) has followed the
    // acceptance.
    QVERIFY(f.klick(Ctl::Uebernehmen) && f.klick(Ctl::Label4) && f.klick(Ctl::Grafik));
    // The headless side gets the same acceptance and "Beenden" but opens no window.
    k.annehmen(kListe);
    k.click(Ctl::Label4);
    qt::GrafikFenster& g = *anschluss.fenster();

    using S = grafik::Seite;
    // The enum value is used directly as the tab index, so page and tab order must agree.
    const auto seite = [](S s) {
      return Schritt{"page",
                     [s](QtFenster&, qt::GrafikFenster& w) {
                       w.seiten()->setCurrentIndex(static_cast<int>(s));
                     },
                     [s](KopflosesLabor& h) { (void)h.labor.seite(s); }};
    };
    const std::vector<Schritt> lektion = {
        seite(S::Codebaum),
        {"Huffmann", [](QtFenster& q, qt::GrafikFenster&) { q.klick(Ctl::Huffmann); },
         [](KopflosesLabor& h) { h.click(Ctl::Huffmann); }},
        {"step back",
         [](QtFenster&, qt::GrafikFenster& w) {
           QTest::mouseClick(w.codebaum()->knopfZurueck(), Qt::LeftButton);
         },
         [](KopflosesLabor& h) { (void)h.labor.codebaum().schrittZurueck(); }},
        {"step back again",
         [](QtFenster&, qt::GrafikFenster& w) {
           QTest::mouseClick(w.codebaum()->knopfZurueck(), Qt::LeftButton);
         },
         [](KopflosesLabor& h) { (void)h.labor.codebaum().schrittZurueck(); }},
        {"step on",
         [](QtFenster&, qt::GrafikFenster& w) {
           QTest::mouseClick(w.codebaum()->knopfVor(), Qt::LeftButton);
         },
         [](KopflosesLabor& h) { (void)h.labor.codebaum().schrittVor(); }},
        seite(S::Nachricht),
        {"message",
         [](QtFenster&, qt::GrafikFenster& w) {
           QTest::keyClicks(w.nachricht()->eingabe(), QStringLiteral("ABDAx"));
           // Coding starts after a pause in typing and runs off the GUI thread, hence the wait.
           QTRY_VERIFY(!w.nachricht()->arbeitet());  // typing paused, message coded
         },
         [](KopflosesLabor& h) { (void)h.labor.nachricht().nachricht("ABDAx"); }},
        {"digits with a wrong digit",
         [](QtFenster&, qt::GrafikFenster& w) {
           // Each side reads its own model's digits; they match because the previous step's check
           // passed.
           const std::string z = w.modell().nachricht.ziffern.substr(0, 3) + "2";
           w.nachricht()->ziffernEingabe()->setText(QString::fromStdString(z));
           QTest::mouseClick(w.nachricht()->knopfDecodieren(), Qt::LeftButton);
         },
         [](KopflosesLabor& h) {
           (void)h.labor.nachricht().decodieren(h.labor.modell().nachricht.ziffern.substr(0, 3) +
                                                "2");
         }},
        {"read step",
         [](QtFenster&, qt::GrafikFenster& w) { w.nachricht()->schritte()->setCurrentRow(0); },
         [](KopflosesLabor& h) { (void)h.labor.nachricht().leseschritt(1); }},
        seite(S::Codebaum),
        {"all steps",
         [](QtFenster&, qt::GrafikFenster& w) {
           QTest::mouseClick(w.codebaum()->knopfAlle(), Qt::LeftButton);
         },
         [](KopflosesLabor& h) { (void)h.labor.codebaum().alleSchritte(); }},
        {"Aus Text",
         [](QtFenster&, qt::GrafikFenster& w) {
           // The dialog is shared by both sides only in form; the headless side uses
           // labor.ausText().
           qt::AusTextDialog& d = w.ausText();
           d.text()->setPlainText(QString::fromUtf8(kText));
           // Counted once typing pauses, off the GUI thread.
           QTRY_VERIFY(!d.arbeitet() && d.knopfUebernehmen()->isEnabled());
           // Clicked only once the count is done and the button is enabled.
           d.knopfUebernehmen()->click();
         },
         [](KopflosesLabor& h) {
           h.labor.ausText().textSetzen(kText);
           // Runs the pending count at once, which the window did in a thread while QTRY waited.
           h.labor.sofortAusfuehren();
           (void)h.labor.ausTextUebernehmen();
         }},
        {"Huffmann3", [](QtFenster& q, qt::GrafikFenster&) { q.klick(Ctl::Huffmann3); },
         [](KopflosesLabor& h) { h.click(Ctl::Huffmann3); }},
        seite(S::Erweiterung),
        {"extension list",
         [](QtFenster& q, qt::GrafikFenster&) {
           // Unlike the start, no "Beenden" follows, so the session keeps taking entries for the
           // extension step.
           q.klick(Ctl::Nutzen);
           q.view.setText(Ctl::Wertaendern, "a\t.9\r\nb\t1\r\n");
           q.klick(Ctl::Uebernehmen);
         },
         [](KopflosesLabor& h) { h.annehmen("a\t.9\r\nb\t1\r\n"); }},
        {"k = 3", [](QtFenster&, qt::GrafikFenster& w) { w.erweiterung()->kWahl()->setValue(3); },
         [](KopflosesLabor& h) { (void)h.labor.erweiterung().kWaehlen(3); }},
        {"Erweiterung k",
         [](QtFenster&, qt::GrafikFenster& w) {
           // With k = 3 this enters the 3rd extension of the two-symbol list through the
           // acceptance.
           QTest::mouseClick(w.erweiterung()->knopfErweitern(), Qt::LeftButton);
         },
         [](KopflosesLabor& h) { (void)h.labor.erweiterung().erweitern(); }},
        {"Fano", [](QtFenster& q, qt::GrafikFenster&) { q.klick(Ctl::Fano); },
         [](KopflosesLabor& h) { h.click(Ctl::Fano); }},
    };
    for (const Schritt& s : lektion) {
      // Window first, then headless; neither side touches the other, so order only affects timing.
      s.imFenster(f, g);
      s.kopflos(k);
      // Jobs: the window runs them in a thread, the headless session at once.
      QTRY_VERIFY2(!g.arbeitet(), s.was);
      // Clears the headless queue only after the window's threads are idle, so both sides compare
      // finished states.
      k.labor.sofortAusfuehren();
      // The window shows what the model says.
      QVERIFY2(g.modell() == anschluss.labor().modell(), s.was);
      // Parts are compared one by one first so a failure says which page differs, then the whole.
      const grafik::Labormodell& qt = anschluss.labor().alleSeiten();
      const grafik::Labormodell& ohne = k.labor.alleSeiten();
      QVERIFY2(qt.seite == ohne.seite, s.was);
      QVERIFY2(qt.verteilung == ohne.verteilung, s.was);
      QVERIFY2(qt.codebaum == ohne.codebaum, s.was);
      QVERIFY2(qt.erweiterung == ohne.erweiterung, s.was);
      QVERIFY2(qt.nachricht == ohne.nachricht, s.was);
      QVERIFY2(qt == ohne, s.was);
    }
    // The lesson went where it should: the 3rd extension of (.9, .1), coded with Fano.
    QCOMPARE(k.s().Letzter, 7);
    // Letzter is the symbol count minus one: 2^3 = 8 tuples give 7.
    QCOMPARE(f.logik.sitzung().Letzter, 7);
    // Fano was the last step and must have left a code.
    QVERIFY(k.labor.modell().codebaum.code.has_value());
  }
};

}  // namespace

// Hands the test object to the GUI test runner, which owns it through the unique_ptr.
std::unique_ptr<QObject> grafikParitaetTest() {
  return std::make_unique<GrafikParitaetTest>();
}

}  // namespace el::test

#include "grafik_paritaet_test.moc"
