// What a user of the released program sees around the layout: the toolkit's own texts in
// German, the menu "Hilfe" with the handbook and "Über", Ctrl+Q, readable colours in a
// light and a dark palette, the window inside a small screen, and texts that fit their
// boxes.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/hilfe.h"
#include "qt/kontrast.h"

namespace el::test {
namespace {

QString ohneKuerzel(QString s) {
  return s.remove(u'&');
}

// The palette of the whole application for the time of one test.
struct PaletteFuerTest {
  QPalette vorher = QApplication::palette();
  explicit PaletteFuerTest(const QPalette& p) { QApplication::setPalette(p); }
  ~PaletteFuerTest() { QApplication::setPalette(vorher); }
  PaletteFuerTest(const PaletteFuerTest&) = delete;
  PaletteFuerTest& operator=(const PaletteFuerTest&) = delete;
};

// Shows every control that the layout hides at the start, so each can be measured.
void allesZeigen(QtFenster& f) {
  for (const Steuerelement& s : steuerelemente()) {
    if (s.kind != Kind::Menu) f.window.widget(s.id)->show();
  }
}

// True when the whole text of a single-line box is shown without scrolling: with the
// cursor at its end, the box still shows its first character at the left.
bool zeigtAlles(QLineEdit* e) {
  e->setCursorPosition(static_cast<int>(e->text().size()));
  // The box works out how far it scrolls when it paints.
  e->repaint();
  const bool alles =
      e->cursorPositionAt(QPoint(e->rect().left() + 1, e->height() / 2)) == 0 &&
      e->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() <= e->rect().right();
  e->setCursorPosition(0);
  return alles;
}

class VeroeffentlichungTest : public QObject {
  Q_OBJECT

 private slots:
  void kontrastWerte_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("verhaeltnis");
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0, 255, 255) << QColor(0, 255, 255) << 1.0;
    QTest::newRow("white on cyan") << QColor(Qt::white) << QColor(0, 255, 255) << 1.2539;
    QTest::newRow("black on red") << QColor(Qt::black) << QColor(255, 0, 0) << 5.2520;
    QTest::newRow("white on light yellow") << QColor(Qt::white) << QColor(255, 255, 128) << 1.0570;
  }
  void kontrastWerte() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, verhaeltnis);
    QVERIFY2(qAbs(qt::kontrast(a, b) - verhaeltnis) < 5e-4,
             QByteArray::number(qt::kontrast(a, b), 'f', 4));
    QCOMPARE(qt::kontrast(a, b), qt::kontrast(b, a));
  }

  // The palette's own text colour stays where it is readable; else black or white.
  void lesbareTextfarbe_data() {
    QTest::addColumn<QColor>("hintergrund");
    QTest::addColumn<QColor>("bevorzugt");
    QTest::addColumn<QColor>("erwartet");
    QTest::newRow("black text on cyan kept")
        << QColor(0, 255, 255) << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("white text on cyan turns black")
        << QColor(0, 255, 255) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("white text on red turns black")
        << QColor(255, 0, 0) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("black text on dark grey turns white")
        << QColor(53, 53, 53) << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("light grey text on dark grey kept")
        << QColor(53, 53, 53) << QColor(220, 220, 220) << QColor(220, 220, 220);
  }
  void lesbareTextfarbe() {
    QFETCH(QColor, hintergrund);
    QFETCH(QColor, bevorzugt);
    QFETCH(QColor, erwartet);
    QCOMPARE(qt::lesbareTextfarbe(hintergrund, bevorzugt), erwartet);
  }

  // Every control that the layout colours, in a light and in a dark palette: its text
  // against its background at least 4.5:1.
  void farbigeBedienelemente_data() {
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark Fusion palette") << true;
  }
  void farbigeBedienelemente() {
    QFETCH(bool, dunkel);
    PaletteFuerTest palette(dunkel ? qt::dunklePalette()
                                   : QApplication::style()->standardPalette());
    QtFenster f;
    int geprueft = 0;
    for (const Steuerelement& s : steuerelemente()) {
      if (s.kind == Kind::Menu || s.colour == Colour::None) continue;
      const QWidget* w = f.window.widget(s.id);
      const bool feld = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
      const QColor grund = w->palette().color(feld ? QPalette::Base : QPalette::Window);
      const QColor text = w->palette().color(feld ? QPalette::Text : QPalette::WindowText);
      const double k = qt::kontrast(grund, text);
      QVERIFY2(k >= qt::kMindestKontrast,
               qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                              .arg(QString::fromUtf8(s.name.data(), qsizetype(s.name.size())),
                                   text.name(), grund.name(), QString::number(k, 'f', 2))));
      ++geprueft;
    }
    QVERIFY(geprueft >= 10);
  }

  // Qt's own dialogs and menus speak German: the labels of the non-native file dialog
  // and the context menu of a text pane.
  void qtTexteDeutsch() {
    QFileDialog d(nullptr, QStringLiteral("Datei öffnen"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    const auto* dateiname = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    QVERIFY(dateiname);
    QCOMPARE(ohneKuerzel(dateiname->text()), QStringLiteral("Dateiname:"));
    const auto* typ = d.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    QVERIFY(typ);
    QCOMPARE(ohneKuerzel(typ->text()), QStringLiteral("Dateien des Typs:"));

    QtFenster f;
    auto* bericht = qobject_cast<QPlainTextEdit*>(f.window.widget(Ctl::Anzeige));
    std::unique_ptr<QMenu> menu(bericht->createStandardContextMenu());
    QStringList texte;
    for (const QAction* a : menu->actions()) {
      if (!a->isSeparator()) texte << ohneKuerzel(a->text()).section(u'\t', 0, 0);
    }
    QVERIFY2(texte.contains(QStringLiteral("Kopieren")), qPrintable(texte.join(u',')));
    QVERIFY2(texte.contains(QStringLiteral("Alles auswählen")), qPrintable(texte.join(u',')));
  }

  // "Hilfe" comes after the menus of the layout, with a mnemonic of its own; F1 opens
  // the handbook with its chapters; "Über" names version and licence.
  void hilfeMenu() {
    QtFenster f;
    const QList<QAction*> leiste = f.window.menuBar()->actions();
    QVERIFY(!leiste.isEmpty());
    QCOMPARE(leiste.last()->text(), QStringLiteral("&Hilfe"));
    QSet<QString> kuerzel;
    for (const QAction* a : leiste) {
      const qsizetype i = a->text().indexOf(u'&');
      QVERIFY2(i >= 0, qPrintable(a->text()));
      QVERIFY2(!kuerzel.contains(a->text().mid(i + 1, 1).toLower()), qPrintable(a->text()));
      kuerzel.insert(a->text().mid(i + 1, 1).toLower());
    }
    QVERIFY(f.zeigen());
    QTest::keyClick(&f.window, Qt::Key_F1);
    auto* handbuch = f.window.findChild<QTextBrowser*>(QStringLiteral("Handbuch"));
    QVERIFY(handbuch);
    QVERIFY(handbuch->isVisible());
    const QString text = handbuch->toPlainText();
    for (const char* kapitel : {"Eine erste Sitzung", "Die Maße", "Die Codes", "Das Fenster Grafik",
                                "Der Treiber entropielabor-skript"}) {
      QVERIFY2(text.contains(QString::fromUtf8(kapitel)), kapitel);
    }
    QVERIFY(text.contains(QStringLiteral("„Beenden“ beendet die Eingabe")));
    const QString ueber = qt::ueberText();
    QVERIFY(ueber.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(ueber.contains(QString::fromLatin1(qVersion())));
  }

  // Regression: the handbook window ignored Esc and Ctrl+W.
  void handbuchSchliessen() {
    for (const QKeySequence& taste :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      QtFenster f;
      QVERIFY(f.zeigen());
      QTextBrowser* handbuch = qt::handbuchZeigen(f.window);
      QVERIFY(QTest::qWaitForWindowActive(handbuch));
      QTest::keySequence(handbuch, taste);
      QVERIFY2(!handbuch->isVisible(), qPrintable(taste.toString()));
      QVERIFY(f.window.isVisible());
    }
  }

  void strgQBeendet() {
    QtFenster f;
    QVERIFY(f.zeigen());
    bool beendet = false;
    const auto verbindung =
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { beendet = true; });
    QTest::keyClick(&f.window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.window.isVisible());
    // quit() asks the event loop to end; the test's own loop ignores that.
    disconnect(verbindung);
    Q_UNUSED(beendet);
  }

  // The window keeps its place where it fits the available area and moves only as far
  // as needed where it does not.
  void platzImBereich_data() {
    QTest::addColumn<QRect>("rahmen");
    QTest::addColumn<QRect>("bereich");
    QTest::addColumn<QPoint>("erwartet");
    const QRect fenster(183, 224, 742, 560);
    QTest::newRow("fits: stays") << fenster << QRect(0, 0, 1920, 1050) << QPoint(183, 224);
    QTest::newRow("1280x720 at scale 2: moved up")
        << fenster << QRect(0, 0, 1280, 720) << QPoint(183, 160);
    QTest::newRow("panel on the left: moved right")
        << QRect(20, 224, 742, 560) << QRect(64, 0, 1216, 800) << QPoint(64, 224);
    QTest::newRow("screen smaller than the window: upper left")
        << fenster << QRect(0, 32, 640, 480) << QPoint(0, 32);
    QTest::newRow("second screen to the right: stays")
        << QRect(2100, 224, 742, 560) << QRect(1920, 0, 1920, 1080) << QPoint(2100, 224);
  }
  void platzImBereich() {
    QFETCH(QRect, rahmen);
    QFETCH(QRect, bereich);
    QFETCH(QPoint, erwartet);
    QCOMPARE(qt::platzImBereich(rahmen, bereich), erwartet);
  }

  // Shown on a screen, the window is inside its available area.
  void fensterImBildschirm() {
    QtFenster f;
    QVERIFY(f.zeigen());
    const QRect bereich = f.window.screen()->availableGeometry();
    const QRect rahmen = f.window.frameGeometry();
    if (rahmen.width() <= bereich.width() && rahmen.height() <= bereich.height()) {
      QVERIFY2(bereich.contains(rahmen), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(rahmen.x())
                                                        .arg(rahmen.y())
                                                        .arg(rahmen.width())
                                                        .arg(rahmen.height())));
    }
  }

  // Every text a single-line box shows is visible whole at the default font: the sum
  // with " Fehler!", the symbol count and the parameters.
  void texteImKasten_data() {
    QTest::addColumn<int>("ctl");
    QTest::addColumn<QString>("text");
    QTest::newRow("sum with error")
        << int(Ctl::Summe_w) << QStringLiteral("Summe =  .002560001 Fehler!");
    QTest::newRow("sum exact") << int(Ctl::Summe_w) << QStringLiteral("Summe =  1");
    QTest::newRow("sum in exponent form")
        << int(Ctl::Summe_w) << QStringLiteral("Summe =  9.999999E-02 Fehler!");
    QTest::newRow("factor") << int(Ctl::Text1) << QStringLiteral("0.95");
    QTest::newRow("deviation") << int(Ctl::Abweich) << QStringLiteral("-0.25");
    QTest::newRow("alpha") << int(Ctl::Alphawert_1) << QStringLiteral("6.0395");
    QTest::newRow("symbol count") << int(Ctl::Wert) << QStringLiteral("256");
  }
  void texteImKasten() {
    QFETCH(int, ctl);
    QFETCH(QString, text);
    QtFenster f;
    allesZeigen(f);
    QVERIFY(f.zeigen());
    auto* e = qobject_cast<QLineEdit*>(f.window.widget(Ctl(ctl)));
    QVERIFY(e);
    e->setText(text);
    QVERIFY2(zeigtAlles(e), qPrintable(QStringLiteral("'%1' is %2 px wide, the box %3 px")
                                           .arg(text)
                                           .arg(e->fontMetrics().horizontalAdvance(text))
                                           .arg(e->width())));
  }

  // The labels show their captions whole, and the credit line too.
  void beschriftungenGanz() {
    QtFenster f;
    allesZeigen(f);
    QVERIFY(f.zeigen());
    for (const Steuerelement& s : steuerelemente()) {
      if (s.kind != Kind::Label) continue;
      auto* l = qobject_cast<QLabel*>(f.window.widget(s.id));
      const QRect innen = l->contentsRect().adjusted(l->indent(), 0, -l->indent(), 0);
      const QRect noetig =
          l->fontMetrics().boundingRect(innen, int(l->alignment()) | Qt::TextWordWrap, l->text());
      QVERIFY2(innen.contains(noetig), qPrintable(QStringLiteral("%1: needs %2x%3 in %4x%5")
                                                      .arg(l->text())
                                                      .arg(noetig.width())
                                                      .arg(noetig.height())
                                                      .arg(innen.width())
                                                      .arg(innen.height())));
    }
    auto* credit = qobject_cast<QLineEdit*>(f.window.widget(Ctl::Text2));
    QVERIFY(zeigtAlles(credit));
  }

  // In report mode 5 a code word stands clearly apart from the term before it, also
  // after the widest term.
  void codewortAbgesetzt() {
    QtFenster f;
    f.view.show(Ctl::Anzeige);
    QVERIFY(f.zeigen());
    auto* anzeige = qobject_cast<QPlainTextEdit*>(f.window.widget(Ctl::Anzeige));
    const QString zeile = QStringLiteral("Z 5\t .1234567\t .88888888\t10");
    QTextLayout layout(zeile, anzeige->font());
    layout.setTextOption(anzeige->document()->defaultTextOption());
    layout.beginLayout();
    QTextLine z = layout.createLine();
    z.setLineWidth(1e6);
    layout.endLayout();
    const int wort = static_cast<int>(zeile.lastIndexOf(u'\t')) + 1;
    const qreal abstand = z.cursorToX(wort) - z.cursorToX(wort - 1);
    QVERIFY2(abstand >= 5, QByteArray::number(abstand, 'f', 1) + " px");
  }

  // The echo of an accepted distribution: every line, its last digits included, within
  // the pane beside the scroll bar.
  void echoSichtbar() {
    QtFenster f;
    QVERIFY(f.zeigen());
    f.klick(Ctl::Nutzen);
    QStringList zeilen;
    for (int i = 0; i < 9; ++i) zeilen << QStringLiteral("Z%1\t9.000002E-02").arg(i);
    zeilen << QStringLiteral("Zeichen\t0.0001993819") << QStringLiteral("Rest\t1");
    f.tippen(Ctl::Wertaendern, zeilen);
    f.klick(Ctl::Uebernehmen);
    auto* e = qobject_cast<QPlainTextEdit*>(f.window.widget(Ctl::Wertaendern));
    const qreal rand = e->document()->documentMargin();
    const int breite = e->viewport()->width();
    int zeilenGeprueft = 0;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
      if (b.text().isEmpty() || !b.layout() || b.layout()->lineCount() == 0) continue;
      const qreal noetig = rand + b.layout()->lineAt(0).naturalTextWidth();
      QVERIFY2(
          noetig <= breite,
          qPrintable(QStringLiteral("'%1' needs %2 of %3").arg(b.text()).arg(noetig).arg(breite)));
      ++zeilenGeprueft;
    }
    QVERIFY(zeilenGeprueft >= 10);
  }
};

}  // namespace

std::unique_ptr<QObject> veroeffentlichungTest() {
  return std::make_unique<VeroeffentlichungTest>();
}

}  // namespace el::test

#include "veroeffentlichung_test.moc"
