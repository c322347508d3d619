// A message coded and a digit string read back, at the largest inputs a user can give:
// the longest match where a long symbol almost fits everywhere (symbols "a" x (M + 1) and
// "a", message "a" x M: under 0.1 s at M = 100,000), a 10 MB message (under 1 s and
// 200 MB) and 10 MB of digits (under 1 s and 200 MB). The counter "MB" is the peak of C++
// allocations during one run.
#include <benchmark/benchmark.h>

#include <string>

#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"
#include "speicher.h"
#include "support/fenster.h"
#include "vontext/voreinstellungen.h"

namespace el {
namespace {

using namespace nachricht;

// German prose repeated to 10 MB.
const std::string& text10MB() {
  static const std::string t = [] {
    const std::string absatz =
        "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. "
        "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg.\r\n"
        "Die Entropie einer Quelle misst, wie viel Information ein Zeichen im Mittel "
        "trägt; häufige Buchstaben wie e und n tragen wenig, seltene wie q und x viel.\r\n";
    std::string s;
    while (s.size() < 10'000'000) s += absatz;
    return s;
  }();
  return t;
}

// The text's own distribution of characters, coded by Huffmann, as a user builds it.
const Wortliste& huffmannDerZeichen() {
  static const Wortliste w = [] {
    test::Fenster f;
    f.annehmen(
        vontext::zeilenAusText(text10MB().substr(0, 100'000), *vontext::artNachName("zeichen")));
    f.click(Ctl::Label4);
    f.click(Ctl::Huffmann);
    return wortliste(f.s(), 2);
  }();
  return w;
}

void LangesSymbol(benchmark::State& state) {
  const auto m = static_cast<std::size_t>(state.range(0));
  // Two symbols: Huffmann gives them the words 0 and 1.
  const Wortliste w{{std::string(m + 1, 'a'), "a"}, {"0", "1"}, {0.5f, 0.5f}, 2};
  const std::string nachricht(m, 'a');
  for (auto _ : state) {
    const Codiert c = codieren(w, nachricht, /*mitStuecken=*/false);
    if (c.symbole != m) state.SkipWithError("not every a read alone");
  }
}
BENCHMARK(LangesSymbol)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void Nachricht10MB(benchmark::State& state, bool mitStuecken) {
  const Wortliste& w = huffmannDerZeichen();
  const std::size_t grund = bench::gSpeicherJetzt;
  bench::spitzeZuruecksetzen();
  for (auto _ : state) {
    const Codiert c = codieren(w, text10MB(), mitStuecken);
    if (c.unbekannt != 0) state.SkipWithError("unknown characters");
  }
  bench::spitzeMelden(state, grund);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text10MB().size()));
}
BENCHMARK_CAPTURE(Nachricht10MB, ziffern, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Nachricht10MB, mit_stuecken, true)->Unit(benchmark::kMillisecond)->Iterations(1);

void Decodiere10MB(benchmark::State& state) {
  const Wortliste& w = huffmannDerZeichen();
  std::string ziffern = codieren(w, text10MB(), false).ziffern;
  ziffern.resize(10'000'000);
  const std::size_t grund = bench::gSpeicherJetzt;
  bench::spitzeZuruecksetzen();
  for (auto _ : state) {
    const Decodiert d = decodieren(w, ziffern, /*mitSchritten=*/false);
    benchmark::DoNotOptimize(d.klartext.size());
  }
  bench::spitzeMelden(state, grund);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ziffern.size()));
}
BENCHMARK(Decodiere10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace el
