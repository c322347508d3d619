// entropielabor-foto: opens the main window, brings it into a typical state through
// the same event sink as a user's clicks (a distribution accepted, "Beenden", a Huffman
// code in the report, the factor and symbol-count panels open) and saves a picture.
//   usage: entropielabor-foto OUT.png
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "qt/main_window.h"
#include "qt/qt_view.h"
#include "window/hauptfenster.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: entropielabor-foto OUT.png\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  el::qt::MainWindow fenster;
  el::qt::QtView view(fenster);
  el::Hauptfenster logik(view);
  fenster.setEventSink(&logik);
  fenster.show();

  using enum el::Ctl;
  view.setValue(VScroll1, 7);
  for (el::Ctl c : {Verteilung, Uebernehmen, Label4, Huffmann}) logik.event(c, el::Event::Click);

  const QString ziel = QString::fromLocal8Bit(argv[1]);
  int status = 0;
  QTimer::singleShot(300, &fenster, [&] {
    if (!fenster.grab().save(ziel, "PNG")) {
      std::fprintf(stderr, "entropielabor-foto: cannot write %s\n", argv[1]);
      status = 1;
    }
    QApplication::quit();
  });
  QApplication::exec();
  return status;
}
