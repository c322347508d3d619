// From a text of 10 MB to F_0 ... F_8: the symbols fed in pieces of 1 MiB (as the window
// reads a file), their suffixes sorted and the N-grams for N = 1 to 8 counted from them,
// and the entropies. Target: under 2 s. The text is drawn from the German sample by its
// own model of order 2 (many distinct long N-grams) and of order 4 (nearer to real prose).
#include <benchmark/benchmark.h>

#include <string>

#include "gedaechtnis/auswertung.h"
#include "gedaechtnis/beispieltexte.h"
#include "gedaechtnis/entropien.h"
#include "gedaechtnis/naeherung.h"
#include "vontext/voreinstellungen.h"

namespace el::gedaechtnis {
namespace {

const std::string& text10MB(int ordnung) {
  static std::string texte[kHoechsteOrdnung + 1];
  std::string& t = texte[ordnung];
  if (t.empty()) {
    const vontext::Art art = *vontext::artNachName("zeichen");
    const auto a = auswerten(beispieltexte().at(0).text, art);
    for (std::uint32_t saat = 1; t.size() < 10'000'000; ++saat) {
      t += naeherung(*a, ordnung, 1'000'000, saat);
    }
    t.resize(10'000'000);
  }
  return t;
}

void BisF8(benchmark::State& state, int ordnung, const char* option) {
  const std::string& t = text10MB(ordnung);
  for (auto _ : state) {
    const auto a = auswerten(t, *vontext::artNachName(option));
    const std::vector<Entropiezeile> r = entropien(a->zaehler(), kHoechstesN);
    benchmark::DoNotOptimize(r);
    state.counters["F8"] = r.back().F;
    state.counters["verschieden8"] = static_cast<double>(r.back().verschieden);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}

#define EL_EINSTELLUNG ->Unit(benchmark::kMillisecond)->Iterations(2)

BENCHMARK_CAPTURE(BisF8, ordnung2_zeichen, 2, "zeichen") EL_EINSTELLUNG;
BENCHMARK_CAPTURE(BisF8, ordnung4_zeichen, 4, "zeichen") EL_EINSTELLUNG;
BENCHMARK_CAPTURE(BisF8, ordnung4_buchstaben, 4, "buchstaben") EL_EINSTELLUNG;

}  // namespace
}  // namespace el::gedaechtnis
