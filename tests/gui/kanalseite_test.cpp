// The page "Kanal" of the picture window over a real session: it paints the channel, its
// chart and its figures, shows a bad matrix's messages, enters the achieving input as the
// list, sends the message, and reads in a dark palette.
#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/grafik_anschluss.h"
#include "qt/grafik_fenster.h"
#include "qt/kanal_seite.h"
#include "qt/kontrast.h"

namespace el::test {
namespace {

struct MitKanal {
  QtFenster f;
  qt::GrafikAnschluss anschluss{f.logik, f.window};

  qt::GrafikFenster& g() { return *anschluss.fenster(); }
  qt::KanalSeite& k() { return *g().kanal(); }
  bool annehmen(const std::string& eingabe) {
    if (!f.klick(Ctl::Nutzen)) return false;
    f.view.setText(Ctl::Wertaendern, eingabe);
    return f.klick(Ctl::Uebernehmen) && f.klick(Ctl::Label4);
  }
  // The window opened on the page "Kanal".
  bool oeffnen() {
    if (!f.klick(Ctl::Grafik) || anschluss.fenster() == nullptr) return false;
    g().seiten()->setCurrentIndex(static_cast<int>(grafik::Seite::Kanal));
    return g().seiten()->tabText(g().seiten()->currentIndex()) == QStringLiteral("Kanal");
  }
  // A preset chosen in the box, then its parameter typed.
  void vorgabe(int art, double p) {
    k().art()->setCurrentIndex(art);
    emit k().art()->activated(art);
    k().parameter()->setValue(p);
  }
};

const std::string kZwei = "a\t0.5\r\nb\t0.5\r\n";

using qt::kMindestKontrast;
using qt::kMindestKontrastGrafik;
using qt::kontrast;

class KanalseiteTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsTheChannelAndItsChart() {
    MitKanal m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kZwei));
    QVERIFY(m.oeffnen());
    QVERIFY(!m.g().knopfKopieren()->isEnabled());  // no channel yet: no picture
    m.vorgabe(0, 0.11);
    QVERIFY2(m.k().kapazitaet()->text().startsWith(QStringLiteral("C = 0.5000")),
             qPrintable(m.k().kapazitaet()->text()));
    QVERIFY(m.k().kapazitaet()->text().contains(QStringLiteral("1 − h(p)")));
    QCOMPARE(m.k().kurve()->chart()->series().size(), 2);
    auto* linie = qobject_cast<QLineSeries*>(m.k().kurve()->chart()->series().front());
    QVERIFY(linie != nullptr);
    QCOMPARE(linie->count(), 101);
    QVERIFY(m.g().knopfKopieren()->isEnabled());
    QVERIFY(!m.g().bild().isNull());
    // The driver's view of the same session sees the channel the window chose.
    QVERIFY(m.anschluss.labor().kanal().aktuell().has_value());
    QCOMPARE(m.anschluss.labor().kanal().aktuell()->parameter, 0.11);
  }

  void badMatrixShowsItsRows() {
    MitKanal m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kZwei));
    QVERIFY(m.oeffnen());
    m.vorgabe(1, 0.25);
    const QString vorher = m.k().kapazitaet()->text();
    m.k().matrixEingabe()->setPlainText(QStringLiteral("0.5\t0.4\n0.3\tx\n"));
    QTest::mouseClick(m.k().knopfMatrix(), Qt::LeftButton);
    QVERIFY(m.k().matrixFehler()->text().contains(QStringLiteral("Zeile 1")));
    QVERIFY(m.k().matrixFehler()->text().contains(QStringLiteral("Zeile 2")));
    QCOMPARE(m.k().kapazitaet()->text(), vorher);
    QCOMPARE(m.k().art()->currentIndex(), 1);  // still BEC
  }

  void achievingInputBecomesTheList() {
    MitKanal m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen("a\t0.2\r\nb\t0.3\r\nc\t0.5\r\n"));
    QVERIFY(m.oeffnen());
    m.vorgabe(2, 0.5);
    QVERIFY(m.k().knopfUebernehmen()->isEnabled());
    QTest::mouseClick(m.k().knopfUebernehmen(), Qt::LeftButton);
    // Z(0.5) is best used with (0.6, 0.4); the list of three does not fit, so x1, x2.
    const Sitzung& s = m.f.logik.sitzung();
    QCOMPARE(s.Letzter, 1);
    for (int r = 0; r <= 1; ++r) {
      const bool x1 = s.Zeichen[r][0] == "x1";
      QVERIFY(x1 || s.Zeichen[r][0] == "x2");
      QVERIFY(std::abs(s.Wahrsch[r][0] - (x1 ? 0.6f : 0.4f)) < 1e-6f);
    }
  }

  void messageSentAndMarked() {
    MitKanal m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen("a\t0.5\r\nb\t0.25\r\nc\t0.25\r\n"));
    QVERIFY(m.f.klick(Ctl::Huffmann));
    QVERIFY(m.oeffnen());
    m.g().befehl([&] { return m.anschluss.labor().nachricht().nachricht("abcabcabcabc"); });
    m.k().code()->setCurrentIndex(0);
    emit m.k().code()->activated(0);
    // No channel yet: the page says so instead of sending through one of its own.
    QVERIFY(m.k().kennzahlen()->text().contains(QStringLiteral("Noch kein Kanal")));
    m.vorgabe(0, 0.3);
    QVERIFY(m.k().kennzahlen()->text().contains(QStringLiteral("gekippte Bits")));
    QVERIFY(m.k().gelesen()->toPlainText().contains(QStringLiteral("Symbolen falsch")));
    // One C on the page: the code rate is held against the channel's capacity shown above.
    QVERIFY(m.k().kennzahlen()->text().contains(QStringLiteral("C = 0.1187")));
    QVERIFY(m.k().kapazitaet()->text().startsWith(QStringLiteral("C = 0.1187")));
    // A channel of three inputs cannot carry bits.
    m.vorgabe(3, 0.1);
    m.k().q()->setValue(3);
    QVERIFY(m.k().kennzahlen()->text().contains(QStringLiteral("braucht einen bin")));
    QVERIFY(m.k().gelesen()->toPlainText().isEmpty());
  }

  // The values of H(X|Y) and H(Y|X) beside the circles stay clear of them and inside the
  // diagram, at the page's size and at the diagram's smallest, for channels that give
  // large and small overlaps.
  void informationLabelsClearOfTheCircles() {
    MitKanal m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kZwei));
    QVERIFY(m.oeffnen());
    struct Fall {
      int art;
      double p;
    };
    for (const Fall fall : {Fall{0, 0.11}, Fall{0, 0}, Fall{0, 0.5}, Fall{1, 0.3}, Fall{2, 0.5}}) {
      m.vorgabe(fall.art, fall.p);
      for (const QSize groesse : {m.k().diagramm()->size(), m.k().diagramm()->minimumSize()}) {
        const QString fallName = QStringLiteral("preset %1, p %2, %3 x %4")
                                     .arg(fall.art)
                                     .arg(fall.p)
                                     .arg(groesse.width())
                                     .arg(groesse.height());
        QImage bild(groesse, QImage::Format_ARGB32);
        QPainter p(&bild);
        p.setFont(m.k().diagramm()->font());
        m.k().diagramm()->malen(p, QRect(QPoint(0, 0), groesse));
        p.end();
        const QRectF links = m.k().diagramm()->linksText();
        const QRectF rechts = m.k().diagramm()->rechtsText();
        const auto kreise = m.k().diagramm()->kreise();
        const QRectF flaeche(QPointF(0, 0), QSizeF(groesse));
        QVERIFY2(links.right() <= kreise[0].left(), qPrintable(fallName));
        QVERIFY2(rechts.left() >= kreise[1].right(), qPrintable(fallName));
        QVERIFY2(flaeche.contains(links) && flaeche.contains(rechts), qPrintable(fallName));
        const QFontMetrics fm(m.k().diagramm()->font());
        QVERIFY2(links.width() >= fm.horizontalAdvance(QStringLiteral("H(X|Y)")),
                 qPrintable(fallName));
      }
    }
  }

  // The matrix box shows the matrix of the chosen preset, so that it can be edited from there.
  void matrixBoxShowsThePreset() {
    MitKanal m;
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kZwei));
    QVERIFY(m.oeffnen());
    m.vorgabe(2, 0.25);
    QCOMPARE(m.k().matrixEingabe()->toPlainText().remove(QLatin1Char('\r')),
             QStringLiteral("1\t0\n0.25\t0.75"));
    m.vorgabe(1, 0.5);
    QCOMPARE(m.k().matrixEingabe()->toPlainText().remove(QLatin1Char('\r')),
             QStringLiteral("0.5\t0\t0.5\n0\t0.5\t0.5"));
  }

  // In a dark palette the chart's texts and curve, the diagram's outline and the messages
  // of a bad matrix read on their ground.
  void readsInADarkPalette() {
    MitKanal m;
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(40, 40, 40));
    dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
    dunkel.setColor(QPalette::Text, QColor(230, 230, 230));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dunkel.setColor(QPalette::Link, QColor(120, 170, 255));
    dunkel.setColor(QPalette::Highlight, QColor(60, 110, 200));
    QVERIFY(m.f.zeigen());
    QVERIFY(m.annehmen(kZwei));
    QVERIFY(m.oeffnen());
    m.g().setPalette(dunkel);
    m.k().setPalette(dunkel);
    m.vorgabe(0, 0.2);
    QChart* c = m.k().kurve()->chart();
    const QColor grund = c->backgroundBrush().color();
    QCOMPARE(grund, dunkel.color(QPalette::Base));
    for (QAbstractAxis* a : c->axes()) {
      QVERIFY2(kontrast(a->labelsColor(), grund) >= kMindestKontrast, "axis labels");
      QVERIFY2(kontrast(a->titleBrush().color(), grund) >= kMindestKontrast, "axis title");
    }
    QVERIFY(kontrast(c->legend()->labelColor(), grund) >= kMindestKontrast);
    auto* linie = qobject_cast<QLineSeries*>(c->series().front());
    QVERIFY(kontrast(linie->pen().color(), grund) >= kMindestKontrastGrafik);
    m.k().matrixEingabe()->setPlainText(QStringLiteral("0.5\t0.4\n"));
    QTest::mouseClick(m.k().knopfMatrix(), Qt::LeftButton);
    QVERIFY(!m.k().matrixFehler()->text().isEmpty());
    QVERIFY(kontrast(m.k().matrixFehler()->palette().color(QPalette::WindowText),
                     dunkel.color(QPalette::Window)) >= kMindestKontrast);
    // The diagram's texts: its picture holds light pixels on the dark ground.
    QImage bild = m.g().bild();
    QVERIFY(!bild.isNull());
    int hell = 0;
    for (int y = 0; y < bild.height(); y += 2)
      for (int x = 0; x < bild.width() / 2; x += 2)
        hell += QColor(bild.pixel(x, y)).lightness() > 200;
    QVERIFY(hell > 50);
  }
};

}  // namespace

std::unique_ptr<QObject> kanalseiteTest() {
  return std::make_unique<KanalseiteTest>();
}

}  // namespace el::test

#include "kanalseite_test.moc"
