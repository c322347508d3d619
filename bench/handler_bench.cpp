// Time of each handler of the window logic on a distribution of N symbols (16, 64, 256),
// driven headless as the user would: the acceptance, "Beenden", the report in every mode,
// a move of the deviation and of the alpha scroll bar, Texttemperatur, the six codes.
#include <benchmark/benchmark.h>

#include <charconv>
#include <stdexcept>
#include <string>

#include "support/fenster.h"
#include "zipf.h"

namespace el {
namespace {

using bench::zipf;

// A window with N symbols accepted and "Beenden" clicked: the report is in mode 1.
struct Bereit {
  test::Fenster f;
  explicit Bereit(int n) {
    f.annehmen(zipf(n));
    f.click(Ctl::Label4);
    if (f.s().Letzter + 1 != n) throw std::runtime_error("distribution not accepted whole");
  }
};

void Annahme(benchmark::State& state) {
  const std::string text = zipf(static_cast<int>(state.range(0)));
  test::Fenster f;
  f.click(Ctl::Nutzen);
  for (auto _ : state) {
    f.type(Ctl::Wertaendern, text);
    f.click(Ctl::Uebernehmen);
  }
  benchmark::DoNotOptimize(f.s().Letzter);
}

void Beenden(benchmark::State& state) {
  Bereit b(static_cast<int>(state.range(0)));
  for (auto _ : state) b.f.click(Ctl::Label4);
}

// The report alone (Ausgabe) in one mode; the mode's parameters are set up first by its
// own command.
void Bericht(benchmark::State& state, int modus, Ctl vorher) {
  Bereit b(static_cast<int>(state.range(0)));
  b.f.click(vorher);
  b.f.s().Modus = modus;
  for (auto _ : state) b.f.click(Ctl::Ausgabe);
}

// A move of a scroll bar by one step, back and forth; each runs the Change and the report.
void Schieben(benchmark::State& state, Ctl oeffner, Ctl balken, int a, int b) {
  Bereit r(static_cast<int>(state.range(0)));
  r.f.click(oeffner);
  bool hin = true;
  for (auto _ : state) {
    r.f.scroll(balken, hin ? a : b);
    hin = !hin;
  }
}

void Befehl(benchmark::State& state, Ctl c) {
  Bereit b(static_cast<int>(state.range(0)));
  for (auto _ : state) b.f.click(c);
}

#define EL_GROESSEN ->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond)

BENCHMARK(Annahme) EL_GROESSEN;
BENCHMARK(Beenden) EL_GROESSEN;
BENCHMARK_CAPTURE(Bericht, Modus1, 1, Ctl::Auffaelligkeit) EL_GROESSEN;
BENCHMARK_CAPTURE(Bericht, Modus2, 2, Ctl::Bongard_Weiss) EL_GROESSEN;
BENCHMARK_CAPTURE(Bericht, Modus3, 3, Ctl::AlphaEntropie) EL_GROESSEN;
BENCHMARK_CAPTURE(Bericht, Modus4, 4, Ctl::Texttemperatur) EL_GROESSEN;
BENCHMARK_CAPTURE(Bericht, Modus5, 5, Ctl::Huffmann) EL_GROESSEN;
BENCHMARK_CAPTURE(Schieben, VScroll3, Ctl::Bongard_Weiss, Ctl::VScroll3, 24, 25) EL_GROESSEN;
BENCHMARK_CAPTURE(Schieben, VScroll2, Ctl::AlphaEntropie, Ctl::VScroll2, 7, 8) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, Texttemperatur, Ctl::Texttemperatur) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, shannon1, Ctl::shannon1) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, shannon, Ctl::shannon) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, Lange_Baum, Ctl::Lange_Baum) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, Fano, Ctl::Fano) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, Huffmann, Ctl::Huffmann) EL_GROESSEN;
BENCHMARK_CAPTURE(Befehl, Huffmann3, Ctl::Huffmann3) EL_GROESSEN;

}  // namespace
}  // namespace el
