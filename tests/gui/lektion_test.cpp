// A lesson kept: done by the user in both windows and the dialog "Aus Text", saved,
// replayed line by line in a fresh window and by the driver (equal after every line),
// and opened again. Files that are no lesson, or whose lines are refused, change nothing.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>

#include "gui/gui_tests.h"
#include "lektion/laborzeilen.h"
#include "lektion/lektionsdatei.h"
#include "lektion/pruefsumme.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/drucken.h"
#include "qt/erweiterung_seite.h"
#include "qt/grafik_fenster.h"
#include "qt/lektionsprogramm.h"
#include "qt/nachricht_seite.h"
#include "qt/seitenexport.h"
#include "skript/befehlslauf.h"

namespace el::test {
namespace {

using qt::Arbeitsfenster;

// A click on a label or the trigger of a menu entry, as the user gives it.
// Every page of a lab with its figures, its jobs run at once, as the driver answers
// `grafik`.
const grafik::Labormodell& alleSeiten(grafik::GrafikSitzung& labor) {
  labor.alleSeitenPlanen();
  labor.sofortAusfuehren();
  return labor.alleSeiten();
}

bool klick(Arbeitsfenster& a, Ctl c) {
  if (QAction* act = a.fenster.action(c)) {
    const auto eltern = steuerelement(c).parent;
    if (!act->isVisible() || (eltern && !a.fenster.action(*eltern)->isVisible())) return false;
    act->trigger();
    return true;
  }
  QWidget* w = a.fenster.widget(c);
  if (!w->isVisible()) return false;
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  return true;
}

// Types lines into the input pane, each ended with Enter.
void tippen(Arbeitsfenster& a, const QStringList& zeilen) {
  auto* t = qobject_cast<QPlainTextEdit*>(a.fenster.widget(Ctl::Wertaendern));
  t->setFocus();
  for (const QString& z : zeilen) {
    QTest::keyClicks(t, z);
    QTest::keyClick(t, Qt::Key_Return);
  }
}

// Where two main windows differ, or empty.
QString unterschied(const View& a, const View& b, const HeadlessView* kopflos = nullptr,
                    const qt::QtView* qtA = nullptr) {
  for (const Steuerelement& s : steuerelemente()) {
    const QString name = QString::fromUtf8(s.name.data(), static_cast<qsizetype>(s.name.size()));
    if (a.isShown(s.id) != b.isShown(s.id)) return name + " shown";
    if (s.kind == Kind::TextBox && a.text(s.id) != b.text(s.id)) return name + " text";
    if (s.kind == Kind::ScrollBar && a.value(s.id) != b.value(s.id)) return name + " value";
    if (s.kind == Kind::Label && kopflos && qtA && kopflos->caption(s.id) != qtA->caption(s.id)) {
      return name + " caption";
    }
  }
  return {};
}

class LektionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The recent files and folders go to a test location, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
  }

  void aufgenommenGespeichertUndAbgespielt() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    qt::Lektionsprogramm p;
    Arbeitsfenster& a = p.aktiv();
    a.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.fenster));

    // The main window: a list typed and accepted, "Beenden", the window Grafik.
    QVERIFY(klick(a, Ctl::Nutzen));
    tippen(a, {QStringLiteral("A\t.4"), QStringLiteral("B\t.3"), QStringLiteral("C\t.2"),
               QStringLiteral("D\t1")});
    QVERIFY(klick(a, Ctl::Uebernehmen) && klick(a, Ctl::Label4) && klick(a, Ctl::Grafik));
    qt::GrafikFenster& g = *a.grafik.fenster();
    // The chapters: code tree and its replay, a message, "Aus Text", the extension.
    g.seiten()->setCurrentIndex(static_cast<int>(grafik::Seite::Codebaum));
    QVERIFY(klick(a, Ctl::Huffmann));
    QTest::mouseClick(g.codebaum()->knopfZurueck(), Qt::LeftButton);
    g.seiten()->setCurrentIndex(static_cast<int>(grafik::Seite::Nachricht));
    QTest::keyClicks(g.nachricht()->eingabe(), QStringLiteral("ABDA"));
    QTRY_VERIFY(!g.nachricht()->arbeitet());
    qt::AusTextDialog& d = g.ausText();
    d.show();
    QTest::keyClicks(d.text(), QStringLiteral("Hallo Welt"));
    QTRY_VERIFY(!d.arbeitet() && d.knopfUebernehmen()->isEnabled());
    d.knopfUebernehmen()->click();
    d.close();
    QVERIFY(klick(a, Ctl::Huffmann3));
    g.seiten()->setCurrentIndex(static_cast<int>(grafik::Seite::Erweiterung));
    QVERIFY(klick(a, Ctl::Nutzen));
    tippen(a, {QStringLiteral("a\t.9"), QStringLiteral("b\t1")});
    QVERIFY(klick(a, Ctl::Uebernehmen));
    g.erweiterung()->kWahl()->setValue(3);
    QTest::mouseClick(g.erweiterung()->knopfErweitern(), Qt::LeftButton);
    QVERIFY(klick(a, Ctl::Fano));
    QCOMPARE(a.logik.sitzung().Letzter, 7);
    QVERIFY(a.aufnahme->aufzeichnung().geaendert());

    const QString datei = ordner.filePath(QStringLiteral("stunde.entropie"));
    QString fehler;
    QVERIFY2(p.speichernNach(datei, &fehler), qPrintable(fehler));
    QVERIFY(!a.aufnahme->aufzeichnung().geaendert());
    const lektion::Gelesen gelesen = lektion::lektionLesen(QFile::encodeName(datei).toStdString());
    QCOMPARE(QString::fromStdString(gelesen.fehler), QString());
    // Typing is one line per pause, not one per key.
    int typeZeilen = 0;
    for (const std::string& z : gelesen.zeilen) typeZeilen += z.starts_with("type ");
    QVERIFY2(typeZeilen <= 4, qPrintable(QString::number(typeZeilen)));

    // Line by line: a fresh window and the driver's own session stay equal.
    Arbeitsfenster w;
    // The jobs of the pages at once, as the driver runs them.
    w.grafik.labor().sofortRechnen(true);
    Befehlslauf imFenster(w.view, w.logik, w.grafik.labor());
    Befehlslauf kopflos;
    for (std::size_t i = 0; i < gelesen.zeilen.size(); ++i) {
      const std::string& z = gelesen.zeilen[i];
      const auto f1 = imFenster.zeile(z, i + 1);
      const auto f2 = kopflos.zeile(z, i + 1);
      QVERIFY2(!f1 && !f2, z.c_str());
      QVERIFY2(alleSeiten(w.grafik.labor()) == alleSeiten(*kopflos.labor()), z.c_str());
      const QString u = unterschied(w.view, *kopflos.view(), kopflos.view(), &w.view);
      QVERIFY2(u.isEmpty(), qPrintable(QString::fromStdString(z) + ": " + u));
    }
    // And both where the user left the lesson.
    a.grafik.labor().sofortRechnen(true);
    QVERIFY(alleSeiten(w.grafik.labor()) == alleSeiten(a.grafik.labor()));
    QCOMPARE(unterschied(w.view, a.view), QString());

    exportiert(a, ordner);

    // Opened again in the program: the window is the lesson's, nothing unsaved.
    qt::Lektionsprogramm q;
    q.aktiv().fenster.show();
    QVERIFY(q.oeffnen(datei, false, &fehler));
    QCOMPARE(unterschied(q.aktiv().view, a.view), QString());
    QVERIFY(!q.aktiv().aufnahme->aufzeichnung().geaendert());
    QTRY_VERIFY(q.aktiv().grafik.fenster() && q.aktiv().grafik.fenster()->isVisible());
    QCOMPARE(q.datei(), QFileInfo(datei).absoluteFilePath());
  }

  void keineLektionAendertNichts_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    const QByteArray kopf = "# entropielabor 1.0\n";
    QTest::newRow("empty") << QByteArray() << QStringLiteral("leer");
    QTest::newRow("foreign") << QByteArray("<html><body>Stunde</body></html>\n")
                             << QStringLiteral("keine Sitzung von Entropielabor");
    QTest::newRow("corrupt") << QByteArray("# entropielabor 1.0\n\x00\x01\x02", 23)
                             << QStringLiteral("keine Textdatei");
    QTest::newRow("truncated")
        << QByteArray(kopf + "click Nutzen\ntype Wertändern \"A\\t.5\\r\\nB")
        << QStringLiteral("Zeile 3 wird abgelehnt: TEXT is not one JSON string literal");
    QTest::newRow("refused line")
        << QByteArray(kopf + "click Nutzen\nclick Übernehmen\nclick Keiner\nclick Label4\n")
        << QStringLiteral("Zeile 4 wird abgelehnt: unknown name");
    QTest::newRow("huge") << QByteArray(kopf + QByteArray(lektion::kGroessteLektion, '#'))
                          << QStringLiteral("größer als 64 MiB");
  }

  void keineLektionAendertNichts() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("x.entropie"));
    {
      QFile f(datei);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(inhalt);
    }
    pruefenDassNichtsGeschieht(datei, meldung);
  }

  void geaenderteTextdateiAendertNichts() {
    QTemporaryDir ordner;
    const std::string text =
        QFile::encodeName(ordner.filePath(QStringLiteral("t.txt"))).toStdString();
    std::ofstream(text, std::ios::binary) << "abba";
    const std::string hash = *lektion::sha256Datei(text);
    const QString datei = ordner.filePath(QStringLiteral("x.entropie"));
    const std::string lektion =
        "# entropielabor 1.0\nclick Nutzen\ntype Wertändern \"a\\t.5\\r\\nb\\t1\\r\\n\"\n"
        "click Übernehmen\nclick Label4\naustext datei \"" +
        text + "\" sha256 " + hash + "\naustext uebernehmen\n";
    std::ofstream(QFile::encodeName(datei).toStdString(), std::ios::binary) << lektion;
    {
      qt::Lektionsprogramm p;
      QVERIFY(p.oeffnen(datei, false));  // the very file: it opens
    }
    std::ofstream(text, std::ios::binary) << "abbc";
    pruefenDassNichtsGeschieht(datei, QStringLiteral("Zeile 6 wird abgelehnt: file \"%1\" "
                                                     "changed since it was recorded")
                                          .arg(QString::fromStdString(text)));
  }

  // "Änderungen speichern?" only while something is unsaved; Abbrechen stops, Verwerfen
  // goes on, and a saved lesson asks nothing.
  void ungespeichertFragt() {
    QTemporaryDir ordner;
    qt::Lektionsprogramm p;
    p.aktiv().fenster.show();
    QVERIFY(p.weiterNachFrage());  // nothing done yet
    QVERIFY(klick(p.aktiv(), Ctl::Nutzen));
    QCOMPARE(antwortenUnd(QStringLiteral("Abbrechen"), p), false);
    QCOMPARE(antwortenUnd(QStringLiteral("Verwerfen"), p), true);
    QVERIFY(p.speichernNach(ordner.filePath(QStringLiteral("a.entropie"))));
    QVERIFY(p.weiterNachFrage());
    // Closing the window with an unsaved step, cancelled: the window stays.
    QVERIFY(klick(p.aktiv(), Ctl::Uebernehmen));
    QTimer::singleShot(0, [] { druecken(QStringLiteral("Abbrechen")); });
    QVERIFY(!p.aktiv().fenster.close());
    QVERIFY(p.aktiv().fenster.isVisible());
  }

  // The menu's shortcuts act while the window Grafik is in front: Ctrl+S saves to the
  // lesson's file, Ctrl+O asks about the unsaved step first, Ctrl+P opens the print dialog.
  void tastenImGrafikfenster() {
    QTemporaryDir ordner;
    qt::Lektionsprogramm p;
    Arbeitsfenster& a = p.aktiv();
    a.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.fenster));
    const QString datei = ordner.filePath(QStringLiteral("a.entropie"));
    QVERIFY(p.speichernNach(datei));
    qt::GrafikFenster& g = a.grafik.oeffnen();
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QVERIFY(klick(a, Ctl::Nutzen));
    QVERIFY(a.aufnahme->aufzeichnung().geaendert());

    QTest::keyClick(&g, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!a.aufnahme->aufzeichnung().geaendert());
    const std::vector<std::string> gespeichert =
        lektion::lektionLesen(QFile::encodeName(datei).toStdString()).zeilen;
    QVERIFY(!gespeichert.empty() && gespeichert.back() == "click Nutzen");

    QVERIFY(klick(a, Ctl::Uebernehmen));
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    bool gefragt = false;
    QTimer::singleShot(0, [&gefragt] {
      gefragt = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
      druecken(QStringLiteral("Abbrechen"));
    });
    QTest::keyClick(&g, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(gefragt);
    QCOMPARE(&p.aktiv(), &a);

    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QString titel;
    QTimer::singleShot(0, [&titel] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        titel = d->windowTitle();
        d->reject();
      }
    });
    QTest::keyClick(&g, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(titel, QStringLiteral("Drucken"));
  }

  // A file read in "Aus Text" is recorded with the SHA-256 its reading job computed.
  void dateiMitHashAufgezeichnet() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("t.txt"));
    {
      QFile f(pfad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("abc");
    }
    qt::Lektionsprogramm p;
    Arbeitsfenster& a = p.aktiv();
    a.fenster.show();
    qt::AusTextDialog& d = a.grafik.oeffnen().ausText();
    d.show();
    d.dateiLesen(pfad);
    QTRY_VERIFY(!d.arbeitet());
    const std::string erwartet =
        lektion::dateiZeile(QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).toStdString(),
                            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::vector<std::string>& z = a.aufnahme->aufzeichnung().zeilen();
    QVERIFY2(std::find(z.begin(), z.end(), erwartet) != z.end(), erwartet.c_str());
    d.close();
  }

  // The CSV of Kanal and Gedächtnis reads back to the figures the pages show, and those
  // are the right ones: BSC(0.11) with its best input, and the counts of "aab".
  void tabellenKanalUndGedaechtnis() {
    QTemporaryDir ordner;
    Arbeitsfenster a;
    QVERIFY(!qt::abspielen(a, {"kanal bsc 0.11", "austext text \"aab\""}));

    const QString kanal = ordner.filePath(QStringLiteral("kanal.csv"));
    QCOMPARE(qt::tabelleSchreiben(a, QStringLiteral("Kanal"), kanal), QString());
    const auto k = csvLesen(kanal);
    QVERIFY(k.size() >= 2);
    QVERIFY(k[0] == (std::vector<std::string>{"Größe", "Wert", "Hinweis"}));
    const kanal::Kanalbild& bild = *a.grafik.labor().alleSeiten().kanal.bild;
    const double h = -(0.11 * std::log2(0.11) + 0.89 * std::log2(0.89));
    const std::map<std::string, double> richtig{{"H(X)", 1},   {"H(Y)", 1},   {"H(X,Y)", 1 + h},
                                                {"H(X|Y)", h}, {"H(Y|X)", h}, {"I(X;Y)", 1 - h},
                                                {"C", 1 - h}};
    for (std::size_t i = 1; i < k.size(); ++i) {
      QCOMPARE(k[i].size(), std::size_t{3});
      const std::string& name = k[i][0];
      QVERIFY2(richtig.contains(name), name.c_str());
      // As the page shows it: the text after " = ".
      const std::string& gezeigt =
          i - 1 < bild.flaechen.size() ? bild.flaechen[i - 1].text : bild.kapazitaetText;
      QVERIFY2(gezeigt.find(" = " + k[i][1]) != std::string::npos, gezeigt.c_str());
      const std::optional<double> wert = zahl(k[i][1], " bit");
      QVERIFY2(wert && std::abs(*wert - richtig.at(name)) < 1e-3, k[i][1].c_str());
    }
    QCOMPARE(k.size(), bild.flaechen.size() + 2);
    QVERIFY2(k.back()[2].starts_with("zwei Eingänge"), k.back()[2].c_str());

    const QString gedaechtnis = ordner.filePath(QStringLiteral("gedaechtnis.csv"));
    QCOMPARE(qt::tabelleSchreiben(a, QStringLiteral("Gedächtnis"), gedaechtnis), QString());
    const auto g = csvLesen(gedaechtnis);
    const gedaechtnis::Gedaechtnisbild& gb = *a.grafik.labor().alleSeiten().gedaechtnis.bild;
    std::vector<std::vector<std::string>> gezeigt{gb.spalten};
    gezeigt.insert(gezeigt.end(), gb.zellen.begin(), gb.zellen.end());
    QVERIFY(g == gezeigt);
    // N, H_N, F_N, ..., verschieden, Anzahl: order 0 is log2 of the two symbols, order 1
    // the entropy of a:2 b:1.
    QVERIFY(g.size() >= 3);
    QCOMPARE(g[1][0], std::string("0"));
    QCOMPARE(g[2][0], std::string("1"));
    const double h1 = -(2.0 / 3 * std::log2(2.0 / 3) + 1.0 / 3 * std::log2(1.0 / 3));
    QVERIFY2(std::abs(*zahl(g[1][2], "") - 1) < 1e-3, g[1][2].c_str());
    QVERIFY2(std::abs(*zahl(g[2][1], "") - h1) < 1e-3, g[2][1].c_str());
    QVERIFY2(std::abs(*zahl(g[2][2], "") - h1) < 1e-3, g[2][2].c_str());
    QCOMPARE(g[2][5], std::string("2"));
    QCOMPARE(g[2][6], std::string("3"));
  }

 private:
  // Clicks the button `text` of the question that is open now.
  static void druecken(const QString& text) {
    auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(frage != nullptr);
    QCOMPARE(frage->text(), QStringLiteral("Änderungen speichern?"));
    for (QAbstractButton* b : frage->buttons()) {
      if (b->text() == text) {
        b->click();
        return;
      }
    }
    QFAIL("no such button");
  }

  static bool antwortenUnd(const QString& knopf, qt::Lektionsprogramm& p) {
    QTimer::singleShot(0, [knopf] { druecken(knopf); });
    return p.weiterNachFrage();
  }

  // The pictures and tables of the lesson's end: the tree as SVG (XML holding every
  // symbol's label as text), as PDF, the extension's table as CSV read back to the page's
  // figures, and the printout.
  void exportiert(Arbeitsfenster& a, const QTemporaryDir& ordner) {
    const QString svg = ordner.filePath(QStringLiteral("baum.svg"));
    QCOMPARE(qt::bildSchreiben(a, grafik::Seite::Codebaum, svg), QString());
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList texte;
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
        texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const auto& code = a.grafik.labor().modell().codebaum.code;
    QVERIFY(code.has_value());
    QVERIFY(!code->zeilen.empty());
    for (const grafik::Codezeile& z : code->zeilen) {
      QVERIFY2(texte.contains(QString::fromStdString(z.symbol)), z.symbol.c_str());
    }

    const QString pdf = ordner.filePath(QStringLiteral("baum.pdf"));
    QCOMPARE(qt::bildSchreiben(a, grafik::Seite::Codebaum, pdf), QString());
    QFile p(pdf);
    QVERIFY(p.open(QIODevice::ReadOnly));
    QCOMPARE(p.read(5), QByteArray("%PDF-"));

    const QString png = ordner.filePath(QStringLiteral("baum.png"));
    QCOMPARE(qt::bildSchreiben(a, grafik::Seite::Codebaum, png), QString());
    QVERIFY(!QImage(png).isNull());

    const QString csv = ordner.filePath(QStringLiteral("erweiterung.csv"));
    QCOMPARE(qt::tabelleSchreiben(a, QStringLiteral("Erweiterung"), csv), QString());
    const grafik::Erweiterungsseite& e = a.grafik.labor().alleSeiten().erweiterung;
    std::vector<std::vector<std::string>> erwartet{e.spalten};
    erwartet.insert(erwartet.end(), e.zeilen.begin(), e.zeilen.end());
    QVERIFY(csvLesen(csv) == erwartet);

    const QString druck = ordner.filePath(QStringLiteral("druck.pdf"));
    {
      QPdfWriter geraet(druck);
      QCOMPARE(qt::druckenAuf(a, geraet), QString());
    }
    QFile d(druck);
    QVERIFY(d.open(QIODevice::ReadOnly));
    QCOMPARE(d.read(5), QByteArray("%PDF-"));
  }

  // A cell's number with a decimal point and the unit `einheit` after it, or nothing.
  static std::optional<double> zahl(const std::string& zelle, std::string_view einheit) {
    if (!zelle.ends_with(einheit)) return std::nullopt;
    const std::string_view z(zelle.data(), zelle.size() - einheit.size());
    double d = 0;
    const auto [ende, fehler] = std::from_chars(z.data(), z.data() + z.size(), d);
    if (fehler != std::errc() || ende != z.data() + z.size()) return std::nullopt;
    return d;
  }

  // An RFC 4180 reader, as a spreadsheet reads the file.
  static std::vector<std::vector<std::string>> csvLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const std::string t = f.readAll().toStdString();
    std::vector<std::vector<std::string>> zeilen(1);
    std::string feld;
    bool zitat = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      if (zitat) {
        if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') {
          feld += '"';
          ++i;
        } else if (c == '"') {
          zitat = false;
        } else {
          feld += c;
        }
      } else if (c == '"') {
        zitat = true;
      } else if (c == ',') {
        zeilen.back().push_back(std::move(feld));
        feld.clear();
      } else if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
        zeilen.back().push_back(std::move(feld));
        feld.clear();
        zeilen.emplace_back();
        ++i;
      } else {
        feld += c;
      }
    }
    if (zeilen.back().empty()) zeilen.pop_back();
    return zeilen;
  }

  // Opening `datei` is refused with `meldung`, and the window stays as it was.
  void pruefenDassNichtsGeschieht(const QString& datei, const QString& meldung) {
    qt::Lektionsprogramm p;
    Arbeitsfenster* vorher = &p.aktiv();
    vorher->fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vorher->fenster));
    QVERIFY(klick(*vorher, Ctl::Nutzen));
    tippen(*vorher, {QStringLiteral("x\t1")});
    const std::vector<std::string> zeilen = vorher->aufnahme->aufzeichnung().zeilen();
    const std::string text = vorher->view.text(Ctl::Wertaendern);
    QString fehler;
    QVERIFY(!p.oeffnen(datei, false, &fehler));
    QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
    QCOMPARE(&p.aktiv(), vorher);
    QCOMPARE(p.aktiv().view.text(Ctl::Wertaendern), text);
    QVERIFY(p.aktiv().aufnahme->aufzeichnung().zeilen() == zeilen);
    QCOMPARE(p.datei(), QString());
  }
};

}  // namespace

std::unique_ptr<QObject> lektionTest() {
  return std::make_unique<LektionTest>();
}

}  // namespace el::test

#include "lektion_test.moc"
