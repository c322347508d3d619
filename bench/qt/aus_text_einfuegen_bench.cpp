// Pasting 5 MB without a line break into the pane of "Aus Text …": from the paste to the
// dialog taking input again (the paste returned and the window repainted), and on to the
// counted table. Wall-clock time, as the user waits for it. Runs on any Qt platform;
// scripts use QT_QPA_PLATFORM=offscreen. On X11 the clipboard of the same process is
// read without a transfer; to measure one, start "aus_text_einfuegen_bench --besitzer"
// first (it owns the clipboard until it is ended) and run the benchmark with
// EL_FREMDE_ABLAGE=1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <string_view>

#include "grafik/aus_text_quelle.h"
#include "qt/aus_text_dialog.h"
#include "qt_bench_main.h"

namespace el {
namespace {

constexpr qsizetype kGroesse = 5'000'000;

QString zeile() {
  QString z;
  z.reserve(kGroesse);
  while (z.size() < kGroesse) z += QStringLiteral("Ein Satz ohne Ende, ");
  z.truncate(kGroesse);
  return z;
}

void ablageFuellen() {
  if (qEnvironmentVariableIsSet("EL_FREMDE_ABLAGE")) return;
  QGuiApplication::clipboard()->setText(zeile());
}

void warten(const qt::AusTextDialog& d) {
  while (d.arbeitet()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The paste until the dialog repainted and takes the next event.
void AusTextEinfuegen(benchmark::State& state) {
  grafik::AusTextQuelle quelle;
  qt::AusTextDialog d(quelle);
  d.show();
  QApplication::processEvents();
  ablageFuellen();
  for (auto _ : state) {
    d.text()->setFocus();
    d.text()->paste();
    d.repaint();
    QApplication::processEvents();
    state.PauseTiming();
    warten(d);
    d.text()->setPlainText(QStringLiteral("x"));
    QApplication::processEvents();
    warten(d);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kGroesse);
}

// The paste until the table shows the count.
void AusTextEinfuegenGezaehlt(benchmark::State& state) {
  grafik::AusTextQuelle quelle;
  qt::AusTextDialog d(quelle);
  d.show();
  QApplication::processEvents();
  ablageFuellen();
  for (auto _ : state) {
    d.text()->paste();
    warten(d);
    d.repaint();
    state.PauseTiming();
    if (d.tabelle()->rowCount() < 10) state.SkipWithError("text not counted");
    d.text()->setPlainText(QStringLiteral("x"));
    QApplication::processEvents();
    warten(d);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kGroesse);
}

BENCHMARK(AusTextEinfuegen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(AusTextEinfuegenGezaehlt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace el

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--besitzer") {
    QApplication app(argc, argv);
    QGuiApplication::clipboard()->setText(el::zeile());
    return QApplication::exec();
  }
  return el::bench::qtBenchMain(argc, argv);
}
