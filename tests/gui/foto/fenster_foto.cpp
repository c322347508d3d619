// entropielabor-foto: opens the main window, brings it into a typical state through
// the same event sink as a user's clicks (a distribution accepted, "Beenden", a Huffman
// code in the report, the factor and symbol-count panels open) and saves a picture of
// it; with --grafik, a picture of the window "Grafik" on its page "Codebaum" instead.
//   usage: entropielabor-foto [--grafik] OUT.png
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "qt/codebaum_seite.h"
#include "qt/grafik_fenster.h"
#include "qt/main_window.h"
#include "qt/qt_view.h"
#include "window/hauptfenster.h"

int main(int argc, char** argv) {
  const bool grafikBild = argc == 3 && std::strcmp(argv[1], "--grafik") == 0;
  if (argc != 2 && !grafikBild) {
    std::fputs("usage: entropielabor-foto [--grafik] OUT.png\n", stderr);
    return 2;
  }
  const char* datei = argv[argc - 1];
  QApplication app(argc, argv);
  el::qt::MainWindow fenster;
  el::qt::QtView view(fenster);
  el::Hauptfenster logik(view);
  fenster.setEventSink(&logik);
  el::qt::GrafikFenster grafik(logik.sitzung(), fenster);
  fenster.show();

  using enum el::Ctl;
  view.setValue(VScroll1, 7);
  for (el::Ctl c : {Verteilung, Uebernehmen, Label4, Huffmann}) logik.event(c, el::Event::Click);
  QWidget* ziel = &fenster;
  if (grafikBild) {
    grafik.oeffnen();
    grafik.seiten()->setCurrentWidget(grafik.codebaum());
    ziel = &grafik;
  }

  const QString pfad = QString::fromLocal8Bit(datei);
  int status = 0;
  QTimer::singleShot(300, ziel, [&] {
    if (!ziel->grab().save(pfad, "PNG")) {
      std::fprintf(stderr, "entropielabor-foto: cannot write %s\n", datei);
      status = 1;
    }
    QApplication::quit();
  });
  QApplication::exec();
  return status;
}
