// The extension: its figures (L_k / k of the six codes for k = 1 up to the largest k, each
// on the k-th extension; target under 5 ms), and whole driver sessions on a list of two
// symbols of 100,000 characters each, whose 8th extension would write 200 MB of lines:
// `grafik` and `erweiterung 8` each under 0.5 s and 100 MB. The counter "spitze_mb" is the
// peak of the memory allocated during one run of the session.
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>

#include "erweiterung/kennlinie.h"
#include "skript/skript.h"
#include "speicher.h"
#include "support/fenster.h"
#include "vontext/eingabezeilen.h"

namespace el {
namespace {

void Kennlinie(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<vontext::Posten> posten;
  for (int i = 0; i < n; ++i) {
    posten.push_back({std::string(1, static_cast<char>('a' + i)), 1.0 + 7.0 * i});
  }
  test::Fenster f;
  f.annehmen(vontext::eingabezeilen(posten));
  if (f.s().Letzter + 1 != n) throw std::runtime_error("list not accepted whole");
  for (auto _ : state) benchmark::DoNotOptimize(erweiterung::kennlinie(f.s()));
}

// 2 symbols: k = 1 to 8 (up to 256 tuples); 16 symbols: k = 1 and 2 (256 tuples).
BENCHMARK(Kennlinie)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond);

// A session: two symbols of 100,000 characters accepted, then `befehl`.
void LangeSymbole(benchmark::State& state, const char* befehl) {
  const std::string sitzung = "click Nutzen\ntype Wertändern \"" + std::string(100000, 'a') +
                              "\\t0.5\\r\\n" + std::string(100000, 'b') +
                              "\\t1\\r\\n\"\nclick Übernehmen\nclick Label4\n" + befehl + "\n";
  std::size_t spitze = 0;
  for (auto _ : state) {
    std::istringstream in(sitzung);
    std::ostringstream aus, meldungen;
    const std::size_t basis = bench::spitzeZuruecksetzen();
    benchmark::DoNotOptimize(skriptAusfuehren(in, aus, meldungen));
    spitze = std::max(spitze, bench::spitzeUeber(basis));
  }
  state.counters["spitze_mb"] = static_cast<double>(spitze) / 1e6;
}

BENCHMARK_CAPTURE(LangeSymbole, nur_annahme, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LangeSymbole, grafik, "grafik")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LangeSymbole, erweiterung_8, "erweiterung 8")->Unit(benchmark::kMillisecond);
// The largest extension that fits a session line: 2^6 lines of 600,000 characters.
BENCHMARK_CAPTURE(LangeSymbole, erweiterung_6, "erweiterung 6")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace el
