// The picture window "Grafik" over a real session: opening from the menu inside the
// screen, the pages, repainting after events, the step controls, the copied picture,
// large and faulty codes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/erweiterung_seite.h"
#include "qt/gedaechtnis_seite.h"
#include "qt/grafik_anschluss.h"
#include "qt/grafik_fenster.h"
#include "qt/kontrast.h"
#include "qt/nachricht_seite.h"
#include "qt/verteilung_seite.h"

namespace el::test {
namespace {

// The Qt window with its picture window, as the program starts them.
struct MitGrafik {
  QtFenster f;
  qt::GrafikAnschluss anschluss{f.logik, f.window};

  qt::GrafikFenster& g() { return *anschluss.fenster(); }
  // A distribution typed and accepted, then "Beenden".
  bool annehmen(const std::string& eingabe) {
    if (!f.klick(Ctl::Nutzen)) return false;
    f.view.setText(Ctl::Wertaendern, eingabe);
    return f.klick(Ctl::Uebernehmen) && f.klick(Ctl::Label4);
  }
  // The picture window opened by its menu entry, on the page `seite` (0 or 1).
  bool oeffnen(int seite) {
    if (!f.klick(Ctl::Grafik) || anschluss.fenster() == nullptr) return false;
    g().seiten()->setCurrentIndex(seite);
    return true;
  }
  qt::CodebaumSeite& baum() { return *g().codebaum(); }
  qt::VerteilungSeite& verteilung() { return *g().verteilung(); }
};

std::string gleichverteilt(int n, const char* p) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "S" + std::to_string(i) + "\t" + p + "\r\n";
  return t;
}

const std::string kAbc = "A\t0.5\r\nB\t0.3\r\nC\t0.2\r\n";
const std::string kFuenf = "A\t0.4\r\nB\t0.25\r\nC\t0.15\r\nD\t0.12\r\nE\t0.08\r\n";

class GrafikTest : public QObject {
  Q_OBJECT

 private slots:
  // Hidden at start, shown by "Beenden"; its Click reaches the logic as a Click that
  // changes nothing there; the window is created only then.
  void oeffnenNachSitzung() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(!m.f.view.isShown(Ctl::Grafik));
    QVERIFY(!m.f.klick(Ctl::Grafik));
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.anschluss.fenster() == nullptr);
    const std::string bericht = m.f.view.text(Ctl::Anzeige);
    QVERIFY(m.oeffnen(0));
    QCOMPARE(m.f.eventLog.count(Ctl::Grafik, Event::Click), 1);
    QVERIFY(m.g().isVisible());
    QCOMPARE(m.g().windowTitle(), QStringLiteral("Grafik"));
    QCOMPARE(m.f.view.text(Ctl::Anzeige), bericht);
    QCOMPARE(m.g().seiten()->tabText(0), QStringLiteral("Verteilung"));
    QCOMPARE(m.g().seiten()->tabText(1), QStringLiteral("Codebaum"));

    // Three bars of p and three of -p ld p, and the line at the largest term.
    QVERIFY(!m.verteilung().istLogLog());
    QCOMPARE(m.verteilung().balkenAnzahl(), 3);
    auto* balken = qobject_cast<QBarSeries*>(m.verteilung().chart()->series().at(0));
    QVERIFY(balken);
    QCOMPARE(balken->count(), 2);
    QCOMPARE(balken->barSets().at(0)->at(0), 0.5);
    QCOMPARE(balken->barSets().at(1)->at(0), 0.5);  // -0.5 ld 0.5
    QCOMPARE(m.verteilung().chart()->series().size(), 2);

    // Regression: before any code the page claimed a mean length of 0 bit, a redundancy
    // and a Kraft sum. Now: a sentence, no tree, no figures, nothing to step through.
    m.g().seiten()->setCurrentIndex(1);
    QVERIFY(!m.baum().hinweis().isEmpty());
    QCOMPARE(m.baum().blattAnzahl(), 0);
    QVERIFY(m.baum().kennzahlenKasten()->isHidden());
    QVERIFY(!m.baum().knopfVor()->isEnabled());

    // A Huffman code: A 0, B and C below the other branch.
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QVERIFY(m.baum().hinweis().isEmpty());
    QVERIFY(!m.baum().kennzahlenKasten()->isHidden());
    QCOMPARE(m.baum().blattAnzahl(), 3);
    QCOMPARE(m.baum().knotenAnzahl(), 5);
    const grafik::Codekennzahlen& k = m.baum().code()->kennzahlen;
    QVERIFY(k.praefixfrei);
    QVERIFY(k.vollstaendig);
    QCOMPARE(k.kraft, 1.0);
    QCOMPARE(k.laengeText, std::string("1.50000002980232"));  // the report's Code-Aufwand
  }

  // The window opens inside the available screen geometry, beside the main window
  // where there is room, and reopens where the user left it.
  void imBildschirm() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    QVERIFY(QTest::qWaitForWindowExposed(&m.g()));
    const QRect bereich = m.f.window.screen()->availableGeometry();
    QVERIFY2(bereich.contains(m.g().frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(m.g().frameGeometry().x())
                            .arg(m.g().frameGeometry().y())
                            .arg(m.g().frameGeometry().width())
                            .arg(m.g().frameGeometry().height())
                            .arg(bereich.width())
                            .arg(bereich.height())));
    m.g().resize(400, 300);
    m.g().move(bereich.topLeft() + QPoint(20, 30));
    const QPoint verlassen = m.g().pos();
    m.g().close();
    QVERIFY(!m.g().isVisible());
    QVERIFY(m.oeffnen(0));
    QCOMPARE(m.g().pos(), verlassen);
    QVERIFY(bereich.contains(m.g().frameGeometry()));
  }

  // While visible the front page follows every event, but repaints only what changed;
  // hidden, it does nothing until it is shown again.
  void nachEreignisNeuZeichnen() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.oeffnen(0));
    QVERIFY(m.f.klick(Ctl::Bongard_Weiss));
    const int vorher = m.g().neuGezeichnet();
    for (int v : {30, 35, 40}) m.f.ziehen(Ctl::VScroll3, v);  // the p do not change
    QCOMPARE(m.g().neuGezeichnet(), vorher);
    m.g().seiten()->setCurrentIndex(1);
    QCOMPARE(m.g().neuGezeichnet(), vorher + 1);
    QVERIFY(m.f.klick(Ctl::Fano));
    QCOMPARE(m.g().neuGezeichnet(), vorher + 2);
    QCOMPARE(m.baum().blattAnzahl(), 5);

    m.g().hide();
    QVERIFY(m.f.klick(Ctl::Huffmann3));
    QCOMPARE(m.g().neuGezeichnet(), vorher + 2);
    QVERIFY(m.oeffnen(1));
    QCOMPARE(m.g().neuGezeichnet(), vorher + 3);
    QCOMPARE(m.baum().blattAnzahl(), 5);
  }

  // Regression: after a new acceptance the page drew the old words against the new
  // list. An acceptance ends the code at once, before any report.
  void neueAnnahmeBeendetDenCode() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.oeffnen(1));
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QCOMPARE(m.baum().blattAnzahl(), 5);
    QVERIFY(m.f.klick(Ctl::Nutzen));
    m.f.view.setText(Ctl::Wertaendern, "x\t0\r\ny\t1\r\n");
    QVERIFY(m.f.klick(Ctl::Uebernehmen));
    QVERIFY(!m.baum().hinweis().isEmpty());
    QCOMPARE(m.baum().blattAnzahl(), 0);
    QVERIFY(m.baum().kennzahlenKasten()->isHidden());
  }

  // Mode 4: p against rank on logarithmic axes with the fitted power law; the title
  // carries the report's temperature and correlation.
  void logLogInModus4() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.oeffnen(0));
    QVERIFY(m.f.klick(Ctl::Texttemperatur));
    QVERIFY(m.verteilung().istLogLog());
    QCOMPARE(m.verteilung().punktAnzahl(), 5);
    QCOMPARE(m.verteilung().chart()->series().size(), 2);
    for (QAbstractAxis* a : m.verteilung().chart()->axes()) {
      auto* log = qobject_cast<QLogValueAxis*>(a);
      QVERIFY(log);
      // At least two labelled decades on each axis.
      int dekaden = 0;
      for (double d = 1e-9; d <= 1e9; d *= 10) {
        dekaden += d >= log->min() * (1 - 1e-9) && d <= log->max() * (1 + 1e-9);
      }
      QVERIFY(dekaden >= 2);
    }
    const grafik::Anpassung& a = *m.g().modell().verteilung.bild.anpassung;
    const QString titel = m.verteilung().chart()->title();
    QVERIFY2(titel.contains(QString::fromStdString(a.temperaturText)), qPrintable(titel));
    QVERIFY2(titel.contains(QString::fromStdString(a.r2Text)), qPrintable(titel));
    QVERIFY(m.f.klick(Ctl::Auffaelligkeit));
    QVERIFY(!m.verteilung().istLogLog());
    QCOMPARE(m.verteilung().balkenAnzahl(), 5);
  }

  // Regression: Huffman on equal probabilities had no replay. Every code replays from
  // its first step to the full tree, which holds every symbol.
  void jedeCodierungSchrittweise() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(gleichverteilt(4, "0.25")));
    QVERIFY(m.oeffnen(1));
    for (Ctl c :
         {Ctl::shannon1, Ctl::shannon, Ctl::Lange_Baum, Ctl::Fano, Ctl::Huffmann, Ctl::Huffmann3}) {
      const char* name = steuerelement(c).name.data();
      QVERIFY2(m.f.klick(c), name);
      qt::CodebaumSeite& b = m.baum();
      QVERIFY2(b.schrittAnzahl() > 0, name);
      QVERIFY2(b.schritt() == b.schrittAnzahl(), name);
      QVERIFY2(b.knopfZurueck()->isEnabled(), name);
      for (int k = b.schrittAnzahl(); k > 0; --k)
        QTest::mouseClick(b.knopfZurueck(), Qt::LeftButton);
      QVERIFY2(b.schritt() == 0, name);
      QVERIFY2(!b.knopfZurueck()->isEnabled(), name);
      for (int k = 0; k < b.schrittAnzahl(); ++k) QTest::mouseClick(b.knopfVor(), Qt::LeftButton);
      QVERIFY2(b.blattAnzahl() == 4, name);
      QVERIFY2(b.code()->kennzahlen.praefixfrei, name);
    }
    // Huffman: before the first merge, four trees of one node each.
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QCOMPARE(m.baum().schrittAnzahl(), 3);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(m.baum().knopfZurueck(), Qt::LeftButton);
    QCOMPARE(m.baum().knotenAnzahl(), 4);
    QCOMPARE(m.baum().blattAnzahl(), 4);
  }

  // "Bild kopieren" puts the drawing alone on the clipboard, the whole tree or chart,
  // at twice the resolution.
  void bildKopieren() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(gleichverteilt(64, "0.015625")));
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QVERIFY(m.oeffnen(0));
    QApplication::clipboard()->clear();
    m.g().bildKopieren();
    QImage bild = QApplication::clipboard()->image();
    QVERIFY(!bild.isNull());
    QVERIFY(bild.width() >= 2 * m.verteilung().chart()->size().width() - 1);

    m.g().seiten()->setCurrentIndex(1);
    m.g().bildKopieren();
    bild = QApplication::clipboard()->image();
    const QRectF szene = m.baum().ansicht()->sceneRect();
    // The whole tree, not only its visible part, and no buttons or scroll bars.
    QVERIFY(szene.height() > m.baum().ansicht()->viewport()->height());
    QCOMPARE(bild.height(), static_cast<int>(std::ceil(szene.height() * 2)));
    QCOMPARE(bild.width(), static_cast<int>(std::ceil(szene.width() * 2)));
  }

  // 256 symbols: every leaf; "Einpassen" shows the whole tree however small that makes
  // it, labels give way to dots and come back at 100 % on the root.
  void grosseBaeume() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(gleichverteilt(256, "0.00390625")));
    QVERIFY(m.oeffnen(0));
    QCOMPARE(m.verteilung().balkenAnzahl(), 256);
    m.g().seiten()->setCurrentIndex(1);
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QCOMPARE(m.baum().blattAnzahl(), 256);
    QCOMPARE(m.baum().knotenAnzahl(), 511);
    QVERIFY(m.baum().code()->kennzahlen.vollstaendig);
    QVERIFY(m.baum().beschriftet());
    qt::TreeView* a = m.baum().ansicht();
    // A new code opens at 100 % on the root.
    QCOMPARE(a->zoom(), 1.0);
    QVERIFY(a->viewport()->rect().contains(a->mapFromScene(m.baum().wurzel())));
    QVERIFY(m.f.klick(Ctl::Huffmann3));
    QCOMPARE(m.baum().blattAnzahl(), 256);
    QVERIFY(m.f.klick(Ctl::Lange_Baum));  // words up to 256 digits long
    QCOMPARE(m.baum().blattAnzahl(), 256);

    QTest::mouseClick(m.baum().knopfEinpassen(), Qt::LeftButton);
    const QRect ganz = a->mapFromScene(a->sceneRect()).boundingRect();
    QVERIFY2(a->viewport()->rect().adjusted(-1, -1, 1, 1).contains(ganz),
             qPrintable(QStringLiteral("zoom %1").arg(a->zoom())));
    QVERIFY(a->zoom() < 0.05);
    QVERIFY(!m.baum().beschriftet());
    for (int i = 0; i < 40; ++i) a->zoomen(1.5);
    QCOMPARE(a->zoom(), 8.0);
    QWheelEvent rad(QPointF(10, 10), a->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120 * 80),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(a->viewport(), &rad);
    QCOMPARE(a->zoom(), a->passenderZoom());
    m.baum().aufWurzel();
    QCOMPARE(a->zoom(), 1.0);
    QVERIFY(m.baum().beschriftet());
    QVERIFY(a->viewport()->rect().contains(a->mapFromScene(m.baum().wurzel())));
  }

  // Word lists that are no complete prefix code are drawn as far as they go.
  void fehlerhafteWorte() {
    const struct {
      const char* name;
      std::vector<std::string> worte;
      bool praefixfrei, vollstaendig;
      int blaetter;
    } faelle[] = {
        {"prefix", {"0", "01", "1"}, false, false, 2},
        {"twice", {"0", "0", "1"}, false, false, 2},
        {"foreign digit", {"0", "10", "17"}, true, false, 3},
        {"one word empty", {"", "0", "1"}, false, false, 2},
        {"incomplete", {"0", "10", "110"}, true, false, 3},
    };
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.f.klick(Ctl::Fano));
    QVERIFY(m.oeffnen(1));
    Sitzung& s = m.f.logik.sitzung();
    for (const auto& fall : faelle) {
      for (int i = 0; i < 3; ++i) s.Zeichen[s.Reihe[i]][1] = fall.worte[i];
      QVERIFY(m.f.klick(Ctl::Ausgabe));
      QVERIFY2(m.baum().code()->kennzahlen.praefixfrei == fall.praefixfrei, fall.name);
      QVERIFY2(m.baum().code()->kennzahlen.vollstaendig == fall.vollstaendig, fall.name);
      QVERIFY2(m.baum().blattAnzahl() == fall.blaetter, fall.name);
    }
  }

  // Page "Erweiterung" for (.9, .1): one table row for each k up to 8, a chart to copy,
  // and "Erweiterung k" entering the k-th extension through the acceptance.
  void erweiterungSeite() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen("a\t.9\r\nb\t1\r\n"));
    QVERIFY(m.oeffnen(2));
    QCOMPARE(m.g().seiten()->tabText(2), QStringLiteral("Erweiterung"));
    qt::ErweiterungSeite& e = *m.g().erweiterung();
    QCOMPARE(e.tabelle()->rowCount(), 8);
    QCOMPARE(e.tabelle()->columnCount(), 9);  // k, six codes, both bounds
    QCOMPARE(e.tabelle()->item(1, 5)->text(), QStringLiteral("0.6450"));  // Huffmann, k = 2
    QCOMPARE(e.kWahl()->maximum(), 8);
    QVERIFY(e.knopfErweitern()->isEnabled());
    QVERIFY(!m.g().bild().isNull());

    e.kWahl()->setValue(3);
    e.knopfErweitern()->click();
    QCOMPARE(m.f.view.text(Ctl::Summe_w), std::string("Summe =  1"));
    QCOMPARE(m.f.logik.sitzung().Letzter, 7);  // 2^3 tuples
    // The page followed the new list of 8 symbols: k up to 2.
    QCOMPARE(e.tabelle()->rowCount(), 2);
    QCOMPARE(e.kWahl()->maximum(), 2);
    // "Erweiterung k" acts only while the program takes entries (its menu Grafik shown).
    QCOMPARE(e.knopfErweitern()->isEnabled(), m.f.view.isShown(Ctl::Grafik));
  }

  // "Aus Text …": a pasted text and a built-in sample entered through the acceptance.
  void ausText() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    qt::AusTextDialog& d = m.g().ausText();
    d.text()->setPlainText(QStringLiteral("Hallo Welt\nhallo"));
    // Counted once typing pauses, off the GUI thread; "Übernehmen" waits for the table.
    QVERIFY(!d.knopfUebernehmen()->isEnabled());
    // H a l o W e t ␣ ↵ h: 10 symbols, l the most frequent.
    QTRY_COMPARE(d.tabelle()->rowCount(), 10);
    QCOMPARE(d.tabelle()->item(0, 0)->text(), QStringLiteral("l"));
    QCOMPARE(d.tabelle()->item(0, 1)->text(), QStringLiteral("5"));
    QTRY_VERIFY(d.knopfUebernehmen()->isEnabled());
    d.knopfUebernehmen()->click();
    QCOMPARE(m.f.view.text(Ctl::Summe_w), std::string("Summe =  1"));
    QCOMPARE(m.f.logik.sitzung().Letzter, 9);
    // "Übernehmen" acts only while the program takes entries (its menu Grafik shown).
    QCOMPARE(d.knopfUebernehmen()->isEnabled(), m.f.view.isShown(Ctl::Grafik));

    // The German letters: 27 symbols (26 letters and ß).
    QVERIFY(m.f.klick(Ctl::Label4));
    d.probe()->setCurrentIndex(1);
    QCOMPARE(d.tabelle()->rowCount(), 27);
    d.knopfUebernehmen()->click();
    QCOMPARE(m.f.view.text(Ctl::Summe_w), std::string("Summe =  1"));
    QCOMPARE(m.f.logik.sitzung().Letzter, 26);
  }

  // The table enters through the main window's own way for user events, so its focus
  // rules run: after the acceptance the focus is where a click of "Übernehmen" puts it.
  void ausTextFokus() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    const std::size_t vorher = m.f.eventLog.events.size();
    qt::AusTextDialog& d = m.g().ausText();
    d.probe()->setCurrentIndex(1);
    d.knopfUebernehmen()->click();
    QCOMPARE(m.f.logik.sitzung().Letzter, 26);
    // The clicks went past the window's forward (which the event log records).
    const auto& log = m.f.eventLog.events;
    QVERIFY(log.size() >= vorher + 2);
    QVERIFY(log[vorher] == std::make_pair(Ctl::Nutzen, Event::Click));
    QVERIFY(std::find(log.begin() + static_cast<std::ptrdiff_t>(vorher), log.end(),
                      std::make_pair(Ctl::Uebernehmen, Event::Click)) != log.end());
  }

  // "Aus Text …" from a file: read off the GUI thread into the table; a file that cannot
  // be read says so instead of passing for an empty or cut-off text.
  void ausTextDatei() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    qt::AusTextDialog& d = m.g().ausText();
    QTemporaryFile datei;
    QVERIFY(datei.open());
    datei.write("abba cab\n");
    datei.close();
    d.dateiLesen(datei.fileName());
    // a b c ␣ ↵: 5 symbols, a and b the most frequent.
    QTRY_COMPARE(d.tabelle()->rowCount(), 5);
    QVERIFY(!d.summe()->text().contains(QStringLiteral("abgebrochen")));

    d.dateiLesen(datei.fileName() + QStringLiteral(".fehlt"));
    QTRY_VERIFY(d.hinweis()->text().contains(QStringLiteral("kann nicht gelesen werden")));
    QVERIFY(!d.summe()->text().contains(QStringLiteral(".fehlt")));
    QCOMPARE(d.tabelle()->rowCount(), 0);
    QVERIFY(!d.knopfUebernehmen()->isEnabled());
  }

  // A FIFO whose writer stays silent: "Abbrechen" ends the read at once, and the window
  // closes at once even while a read waits. /dev/zero is refused with a message.
  void ausTextFifoUndGeraet() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QByteArray fifo = QFile::encodeName(ordner.filePath(QStringLiteral("fifo")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    {
      MitGrafik m;
      QVERIFY(m.f.zeigen());
      QVERIFY(m.annehmen(kAbc));
      QVERIFY(m.oeffnen(0));
      qt::AusTextDialog& d = m.g().ausText();
      d.show();
      d.dateiLesen(QFile::decodeName(fifo));
      const int schreiber = ::open(fifo.constData(), O_WRONLY);  // opened, never writes
      QVERIFY(schreiber >= 0);
      QTest::qWait(150);
      QVERIFY(d.arbeitet());
      QVERIFY(d.knopfAbbrechen()->isEnabled());
      QVERIFY(!d.text()->isEnabled());
      QElapsedTimer uhr;
      uhr.start();
      d.knopfAbbrechen()->click();
      QTRY_VERIFY_WITH_TIMEOUT(!d.arbeitet(), 500);
      QVERIFY(uhr.elapsed() < 500);
      QVERIFY(d.summe()->text().contains(QStringLiteral("(abgebrochen)")));
      QVERIFY(d.text()->isEnabled());

      d.dateiLesen(QFile::decodeName(fifo));  // waits again; now the windows close
      QTest::qWait(100);
      QVERIFY(d.arbeitet());
      uhr.restart();
      m.g().close();
      ::close(schreiber);
      // m goes out of scope with the read waiting: its end must not wait for the read.
    }

    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    qt::AusTextDialog& d = m.g().ausText();
    d.dateiLesen(QStringLiteral("/dev/zero"));
    QTRY_VERIFY(d.hinweis()->text().contains(QStringLiteral("keine gewöhnliche Datei")));
    QVERIFY(!d.arbeitet());
  }

  // A long summary or a note does not move the table or the text pane.
  void ausTextLayoutSteht() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    qt::AusTextDialog& d = m.g().ausText();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QRect tabelle = d.tabelle()->geometry();
    const QRect text = d.text()->geometry();
    QTemporaryDir ordner;
    const QString lang = ordner.filePath(QString(120, QLatin1Char('x')) + QStringLiteral(".txt"));
    QFile f(lang);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "a\x80"
        "b");
    f.close();
    d.dateiLesen(lang);
    QTRY_VERIFY(!d.arbeitet());
    QVERIFY(d.summe()->text().contains(QStringLiteral("xxxx")));
    QVERIFY(!d.hinweis()->text().isEmpty());
    QApplication::processEvents();
    QCOMPARE(d.tabelle()->geometry(), tabelle);
    QCOMPARE(d.text()->geometry(), text);
  }

  // A pasted 10 MB line: too long for the pane, it goes to the counting (off the GUI
  // thread) and the pane says so; typing then replaces it and stays quick.
  void ausTextLangeZeile() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    qt::AusTextDialog& d = m.g().ausText();
    d.show();
    QCOMPARE(d.text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QString zeile;
    zeile.reserve(10'000'000);
    for (int i = 0; i < 1'000'000; ++i) zeile += QStringLiteral("abcdefghi ");
    QApplication::clipboard()->setText(zeile);
    QElapsedTimer uhr;
    uhr.start();
    d.text()->paste();
    qInfo("10 MB line pasted in %lld ms", static_cast<long long>(uhr.elapsed()));
    QVERIFY(d.text()->document()->isEmpty());
    // Regression: the note stood as the unwrapped pane's placeholder, cut after a few words.
    QVERIFY(d.langerText()->isVisible());
    QVERIFY(d.langerText()->text().contains(QStringLiteral("10000000 Bytes")));
    QVERIFY(d.langerText()->wordWrap());
    QVERIFY(d.langerText()->height() >= d.langerText()->heightForWidth(d.langerText()->width()));
    QTRY_VERIFY_WITH_TIMEOUT(d.tabelle()->rowCount() == 10, 20000);
    qInfo("10 MB line counted after %lld ms", static_cast<long long>(uhr.elapsed()));
    QCOMPARE(d.tabelle()->item(0, 1)->text(), QStringLiteral("1000000"));
    uhr.restart();
    QTest::keyClick(d.text(), Qt::Key_X);
    qInfo("a keystroke after it took %lld ms", static_cast<long long>(uhr.elapsed()));
    QTRY_COMPARE(d.tabelle()->rowCount(), 1);
    QCOMPARE(d.tabelle()->item(0, 0)->text(), QStringLiteral("x"));
  }

  // Page "Nachricht": no code, then a message coded with the Huffman code of A B C, read
  // back, a step's path drawn in the code tree, and a string ending inside a word.
  void nachrichtSeite() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(3));
    QCOMPARE(m.g().seiten()->tabText(3), QStringLiteral("Nachricht"));
    qt::NachrichtSeite& n = *m.g().nachricht();
    QVERIFY(!n.eingabe()->isEnabled());

    QVERIFY(m.f.klick(Ctl::Huffmann));
    QVERIFY(n.eingabe()->isEnabled());
    n.eingabe()->setPlainText(QStringLiteral("ABCAx"));
    // Coded once typing pauses, off the GUI thread.
    QTRY_VERIFY(!n.arbeitet() && !n.stand().ziffern.empty());
    const std::string ziffern = n.stand().ziffern;
    QCOMPARE(n.stand().stuecke.back().schattierung, -1);  // "x" is no symbol
    // A has a word of one digit, B and C of two: 1 + 2 + 2 + 1.
    QCOMPARE(ziffern.size(), std::size_t{6});
    QVERIFY(n.zusammenfassung().contains(QStringLiteral("1 unbekanntes Zeichen")));

    n.ziffernEingabe()->setText(QString::fromStdString(ziffern));
    n.knopfDecodieren()->click();
    QCOMPARE(n.schritte()->count(), 4);
    QCOMPARE(n.stand().text, std::string("ABCA"));
    QVERIFY(n.stand().fehler.empty());
    n.schritte()->setCurrentRow(1);  // B: two edges from the root
    m.g().seiten()->setCurrentIndex(1);
    QCOMPARE(m.baum().hervorgehobeneKanten(), 2);

    // Regression: coming back to the tab, the list took the focus and with it chose read
    // step 1 and drew its path.
    m.g().seiten()->setCurrentIndex(3);
    n.schritte()->clearSelection();
    QCOMPARE(n.stand().leseschritt, 0);
    m.g().seiten()->setCurrentIndex(1);
    m.g().seiten()->setCurrentIndex(3);
    n.schritte()->setFocus(Qt::TabFocusReason);
    QCOMPARE(n.stand().leseschritt, 0);
    QVERIFY(n.schritte()->selectedItems().isEmpty());
    m.g().seiten()->setCurrentIndex(1);
    QCOMPARE(m.baum().hervorgehobeneKanten(), 0);

    m.g().seiten()->setCurrentIndex(3);
    n.ziffernEingabe()->setText(QString::fromStdString(ziffern.substr(0, 2)));
    n.knopfDecodieren()->click();
    QCOMPARE(n.stand().text, std::string("A"));
    QVERIFY(!n.stand().fehler.empty());
    QVERIFY(n.leseergebnis().contains(QStringLiteral("mitten in einem Wort")));
  }

  // Regression: Esc and Ctrl+W did not close the window.
  void escUndStrgWSchliessen() {
    for (const QKeySequence& taste :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      MitGrafik m;
      QVERIFY(m.f.zeigen());
      QVERIFY(m.annehmen(kAbc));
      QVERIFY(m.oeffnen(0));
      QVERIFY(QTest::qWaitForWindowActive(&m.g()));
      QTest::keySequence(&m.g(), taste);
      QVERIFY2(!m.g().isVisible(), qPrintable(taste.toString()));
    }
  }

  // Regression: the log-log markers of 256 ranks faded to white (the scatter series kept
  // its default white border).
  void logLogMarkerOhneWeissenRand() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(gleichverteilt(256, "0.00390625")));
    QVERIFY(m.oeffnen(0));
    QVERIFY(m.f.klick(Ctl::Texttemperatur));
    QVERIFY(m.verteilung().istLogLog());
    auto* punkte = qobject_cast<QScatterSeries*>(m.verteilung().chart()->series().at(0));
    QVERIFY(punkte);
    QCOMPARE(punkte->borderColor(), punkte->color());
  }

  // Regression: 256 leaves after "Einpassen" were dots of about 1 px whose tooltips
  // appeared only with the pointer exactly on them.
  void blattpunkteBleibenSichtbar() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(gleichverteilt(256, "0.00390625")));
    QVERIFY(m.oeffnen(1));
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QTest::mouseClick(m.baum().knopfEinpassen(), Qt::LeftButton);
    qt::TreeView* a = m.baum().ansicht();
    QVERIFY(a->zoom() < 0.2);
    int punkte = 0;
    for (QGraphicsItem* i : a->scene()->items()) {
      auto* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(i);
      if (!e || e->toolTip().isEmpty() || !e->toolTip().contains(QStringLiteral("Wort"))) continue;
      ++punkte;
      const QRect aufSchirm =
          e->deviceTransform(a->viewportTransform()).mapRect(e->boundingRect()).toAlignedRect();
      QVERIFY2(aufSchirm.width() >= 8, qPrintable(QString::number(aufSchirm.width())));
    }
    QCOMPARE(punkte, 256);
  }

  // Regression: every step fitted the forest into the view, so the replay of a Huffman
  // code of 9 symbols showed bare dots, and "100 %" helped only until the next step. A step
  // keeps the zoom; "Einpassen" fits the finished tree, which then stays in view.
  void schrittBehaeltZoom() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(
        m.annehmen("Anfang\t0.3\r\nBuchstabe\t0.2\r\nC\t0.12\r\nD\t0.1\r\n"
                   "Ende\t0.08\r\nF\t0.07\r\nG\t0.06\r\nH\t0.04\r\nI\t0.03\r\n"));
    QVERIFY(m.oeffnen(1));
    m.g().resize(1400, 900);
    QVERIFY(m.f.klick(Ctl::Huffmann));
    qt::TreeView* a = m.baum().ansicht();
    const auto jederSchritt = [&](double zoom) {
      while (m.baum().schritt() > 0) {
        QTest::mouseClick(m.baum().knopfZurueck(), Qt::LeftButton);
        if (a->zoom() != zoom || !m.baum().beschriftet()) return m.baum().schritt();
      }
      while (m.baum().schritt() < m.baum().schrittAnzahl()) {
        QTest::mouseClick(m.baum().knopfVor(), Qt::LeftButton);
        if (a->zoom() != zoom || !m.baum().beschriftet()) return m.baum().schritt();
      }
      return -1;
    };
    QCOMPARE(a->zoom(), 1.0);
    QCOMPARE(jederSchritt(1.0), -1);
    a->zoomen(1.25);
    QCOMPARE(jederSchritt(1.25), -1);
    // Fitted, the tree is smaller than the text around it: dots at every step, no labels
    // too small to read.
    QTest::mouseClick(m.baum().knopfEinpassen(), Qt::LeftButton);
    const double eingepasst = a->zoom();
    QVERIFY2(eingepasst < 1, qPrintable(QString::number(eingepasst)));
    while (m.baum().schritt() > 0) {
      QTest::mouseClick(m.baum().knopfZurueck(), Qt::LeftButton);
      QCOMPARE(a->zoom(), eingepasst);
      QVERIFY(!m.baum().beschriftet());
    }
    // At the start the forest, wider than the finished tree, is reached by scrolling.
    QVERIFY(a->sceneRect().contains(a->scene()->itemsBoundingRect()));
    QVERIFY(!m.baum().schrittSatz().isEmpty());  // step 0 tells how it starts
  }

  // Regression: "Bild kopieren" on "Nachricht" copied the code tree.
  void keinBildAufNachricht() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QVERIFY(m.oeffnen(3));
    QVERIFY(!m.g().knopfKopieren()->isEnabled());
    QApplication::clipboard()->clear();
    m.g().bildKopieren();
    QVERIFY(QApplication::clipboard()->image().isNull());
    m.g().seiten()->setCurrentIndex(1);
    QVERIFY(m.g().knopfKopieren()->isEnabled());
  }

  // Regression: in a dark palette the code tree drew black labels on the dark background.
  void baumInDunklerPalette() {
    MitGrafik m;
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(40, 40, 40));
    dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
    dunkel.setColor(QPalette::Text, QColor(230, 230, 230));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dunkel.setColor(QPalette::Link, QColor(120, 170, 255));
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QVERIFY(m.oeffnen(1));
    m.g().setPalette(dunkel);
    m.baum().setPalette(dunkel);
    QVERIFY(m.f.klick(Ctl::Fano));  // a new code: painted in the palette now set
    const QColor grund = m.baum().ansicht()->backgroundBrush().style() == Qt::NoBrush
                             ? dunkel.color(QPalette::Base)
                             : m.baum().ansicht()->backgroundBrush().color();
    int texte = 0;
    for (QGraphicsItem* i : m.baum().ansicht()->scene()->items()) {
      auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(i);
      if (!t) continue;
      ++texte;
      QVERIFY2(qt::kontrast(t->brush().color(), grund) >= qt::kMindestKontrast,
               qPrintable(t->text()));
    }
    QVERIFY(texte > 0);
  }

  // The page "Gedächtnis": it paints at once while its text is evaluated in the worker
  // (the window does not wait), then shows the table, the chart and the compressors, all
  // readable in a dark palette; "Neu ziehen" draws another text.
  void gedaechtnisInDunklerPalette() {
    MitGrafik m;
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(40, 40, 40));
    dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
    dunkel.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dunkel.setColor(QPalette::Text, QColor(230, 230, 230));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dunkel.setColor(QPalette::Link, QColor(120, 170, 255));
    dunkel.setColor(QPalette::Mid, QColor(120, 120, 125));
    dunkel.setColor(QPalette::Midlight, QColor(70, 70, 75));
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.oeffnen(0));
    m.g().setPalette(dunkel);
    m.g().gedaechtnis()->setPalette(dunkel);
    const int gedaechtnis = static_cast<int>(grafik::Seite::Gedaechtnis);
    m.g().seiten()->setCurrentIndex(gedaechtnis);
    qt::GedaechtnisSeite& s = *m.g().gedaechtnis();
    QCOMPARE(m.g().seiten()->tabText(gedaechtnis), QStringLiteral("Gedächtnis"));
    QVERIFY(s.stand().rechnet);  // painted before the worker was done
    QTRY_VERIFY_WITH_TIMEOUT(!s.stand().rechnet && !m.g().rechnet(), 30000);
    QVERIFY(s.stand().bild.has_value());
    QCOMPARE(s.tabelle()->rowCount(), 9);
    QCOMPARE(s.vergleich()->rowCount(), 6);
    QVERIFY(s.knopfNeuZiehen()->isEnabled());
    const QColor grund = dunkel.color(QPalette::Base);
    QChart* c = s.chart();
    QCOMPARE(c->backgroundBrush().color(), grund);
    QCOMPARE(c->series().size(), 3);  // the sparse area, F_N, H_N / N
    for (QAbstractAxis* a : c->axes()) {
      QVERIFY(qt::kontrast(a->labelsColor(), grund) >= qt::kMindestKontrast);
      QVERIFY(qt::kontrast(a->titleBrush().color(), grund) >= qt::kMindestKontrast);
    }
    QVERIFY(qt::kontrast(c->legend()->labelColor(), grund) >= qt::kMindestKontrast);
    for (QAbstractSeries* r : c->series()) {
      if (auto* l = qobject_cast<QLineSeries*>(r)) {
        QVERIFY2(qt::kontrast(l->pen().color(), grund) >= qt::kMindestKontrastGrafik,
                 qPrintable(l->name()));
      }
    }
    const QString vorher = s.naeherung()->toPlainText();
    QVERIFY(!vorher.isEmpty());
    QTest::mouseClick(s.knopfNeuZiehen(), Qt::LeftButton);
    QCOMPARE(s.saat()->value(), 2);
    QVERIFY(s.naeherung()->toPlainText() != vorher);
    QVERIFY(!m.g().bild().isNull());
  }
};

}  // namespace

std::unique_ptr<QObject> grafikTest() {
  return std::make_unique<GrafikTest>();
}

}  // namespace el::test

#include "grafik_test.moc"
