// From a text to entry lines for the input pane: counting (fed in pieces of 1 MiB, as the
// window reads a file), folding into at most 256 symbols, and the exact-sum writer.
// Targets: 10 MB of German text under one second for each kind of symbol and option;
// `vontext paare` on 60 MB of random CJK under 30 s and 1 GB. The counter "MB" is the
// peak of C++ allocations during one run.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "speicher.h"
#include "vontext/eingabezeilen.h"
#include "vontext/zaehlung.h"
#include "vontext/zeichen.h"

namespace el {
namespace {

using namespace vontext;

// German prose with umlauts, ß, punctuation and CR LF line ends, repeated to 10 MB.
const std::string& text10MB() {
  static const std::string t = [] {
    const std::string absatz =
        "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. "
        "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg.\r\n"
        "Die Entropie einer Quelle misst, wie viel Information ein Zeichen im Mittel "
        "trägt; häufige Buchstaben wie e und n tragen wenig, seltene wie q und x viel.\r\n";
    std::string s;
    s.reserve(10'000'000 + absatz.size());
    while (s.size() < 10'000'000) s += absatz;
    return s;
  }();
  return t;
}

// 60 MB of ideographs drawn uniformly from the CJK Unified Ideographs block (U+4E00 to
// U+9FFF): some 20 million characters, nearly every pair of neighbours distinct.
const std::string& cjk60MB() {
  static const std::string t = [] {
    std::mt19937 g(7);
    std::string s;
    s.reserve(60'000'003);
    while (s.size() < 60'000'000) utf8Anhaengen(s, 0x4E00 + g() % (0x9FFF - 0x4E00 + 1));
    return s;
  }();
  return t;
}

void VonText(benchmark::State& state, const std::string& t, Einheit einheit, Optionen optionen) {
  constexpr std::size_t kStueck = 1 << 20;
  const std::size_t grund = bench::gSpeicherJetzt;
  bench::spitzeZuruecksetzen();
  for (auto _ : state) {
    Zaehlung z(einheit, optionen);
    for (std::size_t pos = 0; pos < t.size(); pos += kStueck) {
      z.einlesen(std::string_view(t).substr(pos, kStueck));
    }
    z.abschliessen();
    const Haeufigkeiten h = z.ergebnisMitRest();
    std::vector<Posten> posten;
    for (const Haeufigkeit& x : h.liste) {
      posten.push_back({x.symbol, static_cast<double>(x.anzahl)});
    }
    benchmark::DoNotOptimize(eingabezeilen(posten));
  }
  bench::spitzeMelden(state, grund);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}

void Deutsch(benchmark::State& state, Einheit einheit, Optionen optionen) {
  VonText(state, text10MB(), einheit, optionen);
}

void Cjk(benchmark::State& state, Einheit einheit, Optionen optionen) {
  VonText(state, cjk60MB(), einheit, optionen);
}

#define EL_EINSTELLUNG ->Unit(benchmark::kMillisecond)->Iterations(3)

BENCHMARK_CAPTURE(Deutsch, zeichen, Einheit::Zeichen, Optionen{}) EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, zeichen_klein, Einheit::Zeichen, Optionen{.klein = true})
EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, buchstaben, Einheit::Zeichen,
                  Optionen{.klein = true, .nurBuchstaben = true, .leerzeichen = false})
EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, zeichen_codepunkte, Einheit::Zeichen, Optionen{.codepunkte = true})
EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, paare, Einheit::Paare, Optionen{}) EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, paare_codepunkte, Einheit::Paare, Optionen{.codepunkte = true})
EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, woerter, Einheit::Woerter, Optionen{}) EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Deutsch, woerter_klein, Einheit::Woerter, Optionen{.klein = true})
EL_EINSTELLUNG;
BENCHMARK_CAPTURE(Cjk, paare_60MB, Einheit::Paare, Optionen{})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace el
