// entropielabor-foto: opens the main window, brings it into a typical state through
// the same event sink as a user's clicks and saves a picture of it:
//   entropielabor-foto OUT.png            the main window (a distribution accepted,
//                                         "Beenden", a Huffman code, panels open)
//   entropielabor-foto --grafik OUT.png   the window "Grafik", page "Codebaum", 8 symbols
//   entropielabor-foto --baum N OUT.png   the Huffman tree of N Zipf-like symbols after
//                                         "Einpassen"
//   entropielabor-foto --loglog OUT.png   the page "Verteilung" in report mode 4
//   entropielabor-foto --erweiterung OUT.png   the page "Erweiterung" for (.9, .1)
//   entropielabor-foto --austext OUT.png       the dialog "Aus Text …" with a German text
//   entropielabor-foto --nachricht OUT.png     the page "Nachricht": a message coded with
//                                              the Huffman code of its letters, read back
// With EL_FOTO_PALETTE=dunkel in the environment, in a dark palette.
//   entropielabor-foto --kompression OUT.png   the page "Kompression" on a short message
//   entropielabor-foto --kanal OUT.png         the page "Kanal": BSC(0.11) and that message
//                                              sent through it with Hamming(7,4)
//   entropielabor-foto --gedaechtnis OUT.png   the page "Gedächtnis" on the built-in German
//                                              sample, its figures and compressors done
//   entropielabor-foto --ueber OUT.png         the box "Über Entropielabor"
//   entropielabor-foto --seite NAME OUT.png    any page by its tab name, with the message of
//                                              --nachricht coded by the Huffman code of its
//                                              letters (a new page needs no mode of its own)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "grafik/labormodell.h"
#include "qt/aus_text_dialog.h"
#include "qt/codebaum_seite.h"
#include "qt/gedaechtnis_seite.h"
#include "qt/grafik_anschluss.h"
#include "qt/grafik_fenster.h"
#include "qt/hilfe.h"
#include "qt/kontrast.h"
#include "qt/nachricht_seite.h"
#include "qt/programm.h"
#include "qt/qt_view.h"
#include "qt/qt_window.h"
#include "vontext/voreinstellungen.h"
#include "window/eingabeweg.h"
#include "window/hauptfenster.h"

namespace {

// N lines of a Zipf-like law, the last one "1" so that the sum is exactly 1.
std::string zipf(int n) {
  double summe = 0;
  for (int i = 1; i <= n; ++i) summe += 1.0 / i;
  std::string t;
  for (int i = 1; i <= n; ++i) {
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, 1.0 / i / summe, std::chars_format::general, 7);
    t += "S" + std::to_string(i) + "\t" + (i == n ? std::string("1") : std::string(b, r.ptr)) +
         "\r\n";
  }
  return t;
}

int fehler() {
  std::fputs(
      "usage: entropielabor-foto [--grafik | --baum N | --loglog | --erweiterung |\n"
      "                           --nachricht | --kompression | --gedaechtnis | --kanal |\n"
      "                           --austext | --ueber | --seite NAME] OUT.png\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return fehler();
  std::string art = argc > 2 ? argv[1] : "";
  // The page "Erweiterung" in a dark palette (Fusion), to show it reads there too.
  const bool dunkel = art == "--erweiterung-dunkel";
  if (dunkel) art = "--erweiterung";
  int n = 0;
  std::optional<el::grafik::Seite> seite;
  if (art == "--seite") {
    if (argc != 4) return fehler();
    seite = el::grafik::seiteNachName(argv[2]);
    if (!seite) {
      std::fprintf(stderr, "entropielabor-foto: no page named %s\n", argv[2]);
      return 2;
    }
  } else if (art == "--baum") {
    if (argc != 4) return fehler();
    n = std::atoi(argv[2]);
    if (n < 2 || n > 256) return fehler();
  } else if ((art == "--grafik" || art == "--loglog" || art == "--erweiterung" ||
              art == "--nachricht" || art == "--gedaechtnis" || art == "--kanal" ||
              art == "--austext" || art == "--ueber" || art == "--kompression")
                 ? argc != 3
                 : argc != 2) {
    return fehler();
  }
  const char* datei = argv[argc - 1];
  el::qt::programmVorbereiten();
  QApplication app(argc, argv);
  el::qt::programmEinrichten(app);
  // --erweiterung-dunkel, or EL_FOTO_PALETTE=dunkel: the Fusion style with a dark palette,
  // as dark desktops set it.
  const char* palette = std::getenv("EL_FOTO_PALETTE");
  if (dunkel || (palette && std::strcmp(palette, "dunkel") == 0)) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(el::qt::dunklePalette());
  }
  el::qt::QtWindow fenster;
  el::qt::QtView view(fenster);
  el::Hauptfenster logik(view);
  fenster.setEventSink(&logik);
  el::qt::GrafikAnschluss grafik(logik, fenster);
  fenster.show();

  using enum el::Ctl;
  auto klick = [&](el::Ctl c) { logik.event(c, el::Event::Click); };
  constexpr const char* kNachricht = "Hallo Welt, hallo Entropie!";
  if (art == "--austext") {
    view.setValue(VScroll1, 7);
    for (el::Ctl c : {Verteilung, Uebernehmen, Label4}) klick(c);
  } else if (art == "--nachricht" || art == "--kanal" || art == "--kompression" || seite) {
    el::eingebenUndAnnehmen(logik, view,
                            el::vontext::zeilenAusText("Hallo Welt, hallo Entropie",
                                                       *el::vontext::artNachName("zeichen")));
    for (el::Ctl c : {Label4, Huffmann}) klick(c);
  } else if (art == "--erweiterung" || art == "--gedaechtnis") {
    klick(Nutzen);
    view.setText(Wertaendern, "a\t.9\r\nb\t1\r\n");
    for (el::Ctl c : {Uebernehmen, Label4}) klick(c);
  } else if (n > 0 || art == "--loglog") {
    klick(Nutzen);
    view.setText(Wertaendern, zipf(n > 0 ? n : 12));
    for (el::Ctl c : {Uebernehmen, Label4}) klick(c);
    klick(n > 0 ? Huffmann : Texttemperatur);
  } else {
    view.setValue(VScroll1, 7);
    for (el::Ctl c : {Verteilung, Uebernehmen, Label4, Huffmann}) klick(c);
  }
  QWidget* ziel = &fenster;
  QMessageBox ueber(QMessageBox::Information, QStringLiteral("Über Entropielabor"),
                    el::qt::ueberText(), QMessageBox::Ok, &fenster);
  if (art == "--ueber") {
    ueber.show();
    ziel = &ueber;
  } else if (!art.empty()) {
    el::qt::GrafikFenster& g = grafik.oeffnen();
    ziel = &g;
    using el::grafik::Seite;
    const Seite vorn = art == "--loglog"        ? Seite::Verteilung
                       : art == "--erweiterung" ? Seite::Erweiterung
                       : art == "--nachricht"   ? Seite::Nachricht
                       : art == "--kompression" ? Seite::Kompression
                       : art == "--gedaechtnis" ? Seite::Gedaechtnis
                       : art == "--kanal"       ? Seite::Kanal
                                                : Seite::Codebaum;
    g.seiten()->setCurrentIndex(static_cast<int>(vorn));
    // The extension's table with all six codes' columns beside its chart.
    if (art == "--erweiterung") g.resize(1400, 760);
    if (art == "--gedaechtnis") {
      g.resize(1100, 760);
      // Counted, then compressed, in a worker: wait for both.
      QElapsedTimer uhr;
      uhr.start();
      do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      } while ((g.rechnet() || g.modell().gedaechtnis.rechnet) && uhr.elapsed() < 30000);
      g.gedaechtnis()->ordnung()->setValue(3);
    }
    if (art == "--austext") {
      el::qt::AusTextDialog& d = g.ausText();
      d.text()->setPlainText(QString::fromUtf8(
          "Im Anfang war das Wort, und das Wort war bei Gott, und Gott war das Wort. "
          "Dasselbe war im Anfang bei Gott. Alle Dinge sind durch dasselbe gemacht."));
      d.show();
      // Counted once typing pauses, in a worker: wait for the table.
      QElapsedTimer uhr;
      uhr.start();
      do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      } while ((d.arbeitet() || uhr.elapsed() < 400) && uhr.elapsed() < 10000);
      ziel = &d;
    }
    if (art == "--nachricht") {
      el::qt::NachrichtSeite& seite = *g.nachricht();
      seite.eingabe()->setPlainText(QString::fromUtf8(kNachricht));
      while (seite.arbeitet() || seite.stand().ziffern.empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      // The digits of the message without the "!" it cannot code, read back.
      seite.ziffernEingabe()->setText(QString::fromStdString(seite.stand().ziffern));
      seite.knopfDecodieren()->click();
      seite.schritte()->setCurrentRow(1);
    }
    if (art == "--kompression") {
      el::grafik::GrafikSitzung& labor = grafik.labor();
      g.befehl([&] { return labor.nachricht().nachricht("hallo hallo hallo welt, hallo welt"); });
      g.resize(1600, 1000);
      // Computed in a worker: wait for the figures.
      QElapsedTimer uhr;
      uhr.start();
      do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      } while ((g.rechnet() || g.modell().kompression.rechnet) && uhr.elapsed() < 30000);
    }
    if (art == "--kanal") {
      el::grafik::GrafikSitzung& labor = grafik.labor();
      g.befehl([&] { return labor.kanal().vorgabe(el::kanal::Art::Bsc, 2, 0.11); });
      g.befehl([&] { return labor.nachricht().nachricht(kNachricht); });
      g.befehl([&] { return labor.kanal().sendung(el::kanal::kHamming74, 3); });
      g.resize(1000, 760);
    }
    if (seite) {
      el::grafik::GrafikSitzung& labor = grafik.labor();
      g.befehl([&] { return labor.nachricht().nachricht(kNachricht); });
      g.befehl([&] { return labor.seite(*seite); });
      g.seiten()->setCurrentIndex(static_cast<int>(*seite));
      g.resize(1100, 760);
      // Pages that compute in a worker: wait until they are done.
      QElapsedTimer uhr;
      uhr.start();
      do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      } while (g.rechnet() && uhr.elapsed() < 30000);
    }
    if (art != "--austext") ziel = &g;
  }

  const QString pfad = QString::fromLocal8Bit(datei);
  int status = 0;
  QTimer::singleShot(300, ziel, [&] {
    // "Einpassen" once the window has its final size.
    if (n > 0) grafik.fenster()->codebaum()->ansicht()->einpassen();
    QTimer::singleShot(100, ziel, [&] {
      if (!ziel->grab().save(pfad, "PNG")) {
        std::fprintf(stderr, "entropielabor-foto: cannot write %s\n", datei);
        status = 1;
      }
      QApplication::quit();
    });
  });
  QApplication::exec();
  return status;
}
