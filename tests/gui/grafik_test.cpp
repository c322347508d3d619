// The picture window "Grafik" over a real session: opening from the menu, the pages,
// redrawing after reports, the step controls, the copied image, large and faulty codes.
#include <QAbstractButton>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QLogValueAxis>
#include <QTabWidget>

#include "grafik/schritte.h"
#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/codebaum_seite.h"
#include "qt/grafik_fenster.h"
#include "qt/verteilung_seite.h"

namespace el::test {
namespace {

// The Qt window with its picture window, as the program starts them.
struct MitGrafik {
  QtFenster f;
  qt::GrafikFenster g{f.logik.sitzung(), f.window};

  // A distribution typed and accepted, then "Beenden".
  bool annehmen(const std::string& eingabe) {
    if (!f.klick(Ctl::Nutzen)) return false;
    f.view.setText(Ctl::Wertaendern, eingabe);
    return f.klick(Ctl::Uebernehmen) && f.klick(Ctl::Label4);
  }
  void seite(QWidget* w) { g.seiten()->setCurrentWidget(w); }
  qt::CodebaumSeite& baum() { return *g.codebaum(); }
  qt::VerteilungSeite& verteilung() { return *g.verteilung(); }
};

std::string gleichverteilt(int n, const char* p) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "S" + std::to_string(i) + "\t" + p + "\r\n";
  return t;
}

const std::string kAbc = "A\t0.5\r\nB\t0.3\r\nC\t0.2\r\n";
const std::string kFuenf = "A\t0.4\r\nB\t0.25\r\nC\t0.15\r\nD\t0.12\r\nE\t0.08\r\n";

// Records steps for the listed rows that rebuild their current words digit by digit
// from the back, as a merging code does; returns the number of steps.
int schritteAufzeichnen(const Sitzung& s) {
  grafik::Protokoll* p = grafik::protokollBeginnen(s, grafik::Codeart::Huffmann);
  if (p == nullptr) return -1;
  std::size_t laengste = 0;
  for (int r : p->zeilen) laengste = std::max(laengste, s.Zeichen[r][1].size());
  for (std::size_t j = 0; j < laengste; ++j) {
    grafik::Schritt schritt;
    schritt.stelle = grafik::Stelle::Vorne;
    for (int r : p->zeilen) {
      const std::string& w = s.Zeichen[r][1];
      if (w.size() > j) schritt.zuteilungen.push_back({r, std::string(1, w[w.size() - 1 - j])});
    }
    p->schritte.push_back(schritt);
  }
  return static_cast<int>(laengste);
}

class GrafikTest : public QObject {
  Q_OBJECT

 private slots:
  // Hidden at start, shown by "Beenden"; its Click reaches the logic as a Click that
  // changes nothing there and opens the window.
  void oeffnenNachSitzung() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(!m.f.view.isShown(Ctl::Grafik));
    QVERIFY(!m.f.klick(Ctl::Grafik));
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.f.view.isShown(Ctl::Grafik));
    const std::string bericht = m.f.view.text(Ctl::Anzeige);
    QVERIFY(!m.g.isVisible());
    QVERIFY(m.f.klick(Ctl::Grafik));
    QCOMPARE(m.f.mitschnitt.anzahl(Ctl::Grafik, Event::Click), 1);
    QVERIFY(m.g.isVisible());
    QCOMPARE(m.g.windowTitle(), QStringLiteral("Grafik"));
    QCOMPARE(m.f.view.text(Ctl::Anzeige), bericht);
    QCOMPARE(m.g.seiten()->tabText(0), QStringLiteral("Verteilung"));
    QCOMPARE(m.g.seiten()->tabText(1), QStringLiteral("Codebaum"));

    // Three bars of p and three of -p ld p, and the line at the largest term.
    QVERIFY(!m.verteilung().istLogLog());
    QCOMPARE(m.verteilung().balkenAnzahl(), 3);
    auto* balken = qobject_cast<QBarSeries*>(m.verteilung().chart()->series().at(0));
    QVERIFY(balken);
    QCOMPARE(balken->count(), 2);
    QCOMPARE(balken->barSets().at(0)->at(0), 0.5);
    QCOMPARE(balken->barSets().at(1)->at(0), 0.5);  // -0.5 ld 0.5
    QCOMPARE(m.verteilung().chart()->series().size(), 2);

    // No code yet: an empty tree and nothing to step through.
    m.seite(m.g.codebaum());
    QCOMPARE(m.baum().blattAnzahl(), 0);
    QVERIFY(!m.baum().knopfVor()->isEnabled());

    // A Huffman code: A 0, B and C below the other branch.
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QCOMPARE(m.baum().blattAnzahl(), 3);
    QCOMPARE(m.baum().knotenAnzahl(), 5);
    const grafik::Kennzahlen& k = m.baum().kennzahlen();
    QVERIFY(k.praefixfrei);
    QVERIFY(k.vollstaendig);
    QCOMPARE(k.kraftSumme, 1.0);
    QVERIFY(std::abs(k.laengeZiffern - 1.5) < 1e-6);
  }

  // While visible the front page follows every report, but redraws only what changed;
  // hidden, it does nothing until it is shown again.
  void nachBerichtNeuZeichnen() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.f.klick(Ctl::Grafik));
    QVERIFY(m.f.klick(Ctl::Bongard_Weiss));
    const int vorher = m.g.neuGezeichnet();
    for (int v : {30, 35, 40}) m.f.ziehen(Ctl::VScroll3, v);  // the p do not change
    QCOMPARE(m.g.neuGezeichnet(), vorher);
    m.seite(m.g.codebaum());
    QCOMPARE(m.g.neuGezeichnet(), vorher + 1);
    QVERIFY(m.f.klick(Ctl::Fano));
    QCOMPARE(m.g.neuGezeichnet(), vorher + 2);
    QCOMPARE(m.baum().blattAnzahl(), 5);

    m.g.hide();
    QVERIFY(m.f.klick(Ctl::Huffmann3));
    QCOMPARE(m.g.neuGezeichnet(), vorher + 2);
    QVERIFY(m.f.klick(Ctl::Grafik));
    QCOMPARE(m.g.neuGezeichnet(), vorher + 3);
    QCOMPARE(m.baum().blattAnzahl(), 5);
  }

  // Mode 4: p against rank on logarithmic axes with the fitted power law.
  void logLogInModus4() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.f.klick(Ctl::Grafik));
    QVERIFY(m.f.klick(Ctl::Texttemperatur));
    QVERIFY(m.verteilung().istLogLog());
    QCOMPARE(m.verteilung().punktAnzahl(), 5);
    QCOMPARE(m.verteilung().chart()->series().size(), 2);
    for (QAbstractAxis* a : m.verteilung().chart()->axes()) {
      QVERIFY(qobject_cast<QLogValueAxis*>(a));
    }
    QVERIFY(m.verteilung().chart()->title().contains(QStringLiteral("Temperatur")));
    QVERIFY(m.f.klick(Ctl::Auffaelligkeit));
    QVERIFY(!m.verteilung().istLogLog());
    QCOMPARE(m.verteilung().balkenAnzahl(), 5);
  }

  // Recorded steps replay the code; without a record the controls are off.
  void schritte() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.f.klick(Ctl::Grafik));
    m.seite(m.g.codebaum());
    QVERIFY(m.f.klick(Ctl::Huffmann));
    const int n = schritteAufzeichnen(m.f.logik.sitzung());
    QVERIFY(n > 1);
    QVERIFY(m.f.klick(Ctl::Ausgabe));  // the next report brings the record along
    QCOMPARE(m.baum().schrittAnzahl(), n);
    QCOMPARE(m.baum().schritt(), n);
    QVERIFY(m.baum().knopfZurueck()->isEnabled());
    QVERIFY(!m.baum().knopfVor()->isEnabled());
    QVERIFY(!m.baum().knopfAlle()->isEnabled());

    for (int k = n - 1; k >= 0; --k) {
      QTest::mouseClick(m.baum().knopfZurueck(), Qt::LeftButton);
      QCOMPARE(m.baum().schritt(), k);
    }
    // Before the first step: digits go in front, so five trees of one node each.
    QCOMPARE(m.baum().blattAnzahl(), 5);
    QCOMPARE(m.baum().knotenAnzahl(), 5);
    QVERIFY(!m.baum().knopfZurueck()->isEnabled());
    QTest::mouseClick(m.baum().knopfVor(), Qt::LeftButton);
    QCOMPARE(m.baum().schritt(), 1);
    QCOMPARE(m.baum().knotenAnzahl(), 3);  // every row took its last digit: one tree
    QTest::mouseClick(m.baum().knopfAlle(), Qt::LeftButton);
    QCOMPARE(m.baum().schritt(), n);
    QCOMPARE(m.baum().blattAnzahl(), 5);

    // Words that the steps do not end in make the record stale: full tree, no steps.
    Sitzung& s = m.f.logik.sitzung();
    std::swap(s.Zeichen[s.Reihe[0]][1], s.Zeichen[s.Reihe[4]][1]);
    QVERIFY(m.f.klick(Ctl::Ausgabe));
    QCOMPARE(m.baum().schrittAnzahl(), 0);
    QVERIFY(!m.baum().knopfZurueck()->isEnabled());
    QCOMPARE(m.baum().blattAnzahl(), 5);
  }

  // Whatever the coding commands record, the replay of each code runs from no digit to
  // the full tree, which holds every symbol.
  void jedeCodierungSchrittweise() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kFuenf));
    QVERIFY(m.f.klick(Ctl::Grafik));
    m.seite(m.g.codebaum());
    for (Ctl c :
         {Ctl::shannon1, Ctl::shannon, Ctl::Lange_Baum, Ctl::Fano, Ctl::Huffmann, Ctl::Huffmann3}) {
      const char* name = steuerelement(c).name.data();
      QVERIFY2(m.f.klick(c), name);
      qt::CodebaumSeite& b = m.baum();
      QVERIFY2(b.schritt() == b.schrittAnzahl(), name);
      QVERIFY2(b.knopfZurueck()->isEnabled() == (b.schrittAnzahl() > 0), name);
      for (int k = b.schrittAnzahl(); k > 0; --k) b.schrittZurueck();
      QVERIFY2(b.schritt() == 0, name);
      for (int k = 0; k < b.schrittAnzahl(); ++k) b.schrittVor();
      QVERIFY2(b.blattAnzahl() == 5, name);
      QVERIFY2(b.kennzahlen().praefixfrei, name);
    }
  }

  // "Bild kopieren" puts the page in front on the clipboard.
  void bildKopieren() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kAbc));
    QVERIFY(m.f.klick(Ctl::Grafik));
    for (QWidget* seite :
         {static_cast<QWidget*>(m.g.verteilung()), static_cast<QWidget*>(m.g.codebaum())}) {
      m.seite(seite);
      QApplication::clipboard()->clear();
      m.g.bildKopieren();
      const QPixmap bild = QApplication::clipboard()->pixmap();
      QVERIFY(!bild.isNull());
      QCOMPARE(bild.size(), seite->size() * bild.devicePixelRatio());
    }
  }

  // 256 symbols: binary and ternary Huffman trees with every leaf, zoom in bounds.
  void grosseBaeume() {
    MitGrafik m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(gleichverteilt(256, "0.00390625")));
    QVERIFY(m.f.klick(Ctl::Grafik));
    QCOMPARE(m.verteilung().balkenAnzahl(), 256);
    m.seite(m.g.codebaum());
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QCOMPARE(m.baum().blattAnzahl(), 256);
    QCOMPARE(m.baum().knotenAnzahl(), 511);
    QCOMPARE(m.baum().kennzahlen().laengeZiffern, 8.0);
    QVERIFY(m.baum().kennzahlen().vollstaendig);
    QVERIFY(m.f.klick(Ctl::Huffmann3));
    QCOMPARE(m.baum().blattAnzahl(), 256);
    QVERIFY(m.baum().kennzahlen().praefixfrei);
    QVERIFY(m.f.klick(Ctl::Lange_Baum));  // words up to 255 digits long
    QCOMPARE(m.baum().blattAnzahl(), 256);

    qt::BaumAnsicht* a = m.baum().ansicht();
    for (int i = 0; i < 40; ++i) a->zoomen(1.5);
    QCOMPARE(a->zoom(), 8.0);
    QWheelEvent rad(QPointF(10, 10), a->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120 * 80),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(a->viewport(), &rad);
    QCOMPARE(a->zoom(), 0.05);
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
    QVERIFY(m.f.klick(Ctl::Grafik));
    m.seite(m.g.codebaum());
    Sitzung& s = m.f.logik.sitzung();
    for (const auto& fall : faelle) {
      for (int i = 0; i < 3; ++i) s.Zeichen[s.Reihe[i]][1] = fall.worte[i];
      QVERIFY(m.f.klick(Ctl::Ausgabe));
      QVERIFY2(m.baum().kennzahlen().praefixfrei == fall.praefixfrei, fall.name);
      QVERIFY2(m.baum().kennzahlen().vollstaendig == fall.vollstaendig, fall.name);
      QVERIFY2(m.baum().blattAnzahl() == fall.blaetter, fall.name);
    }
  }
};

}  // namespace

std::unique_ptr<QObject> grafikTest() {
  return std::make_unique<GrafikTest>();
}

}  // namespace el::test

#include "grafik_test.moc"
