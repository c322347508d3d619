// "Aus Text …": the job behind a typed or pasted 10 MB text, and behind a 10 MB file read
// in pieces, each from the command to the finished table rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "grafik/aus_text_quelle.h"

namespace {

std::string zehnMegabyte() {
  std::string t;
  t.reserve(10'000'000);
  for (int i = 0; i < 1'000'000; ++i) t += "abcdefghi ";
  return t;
}

void BM_AusTextText10MB(benchmark::State& state) {
  const std::string text = zehnMegabyte();
  for (auto _ : state) {
    el::grafik::AusTextQuelle q;
    q.textSetzen(text);
    q.sofortAusfuehren();
    benchmark::DoNotOptimize(q.modell().zeilen.size());
  }
}
BENCHMARK(BM_AusTextText10MB)->Unit(benchmark::kMillisecond);

void BM_AusTextDatei10MB(benchmark::State& state) {
  const std::string pfad = "/tmp/aus_text_bench_" + std::to_string(::getpid()) + ".txt";
  std::ofstream(pfad, std::ios::binary) << zehnMegabyte();
  for (auto _ : state) {
    el::grafik::AusTextQuelle q;
    q.dateiLesen(pfad);
    q.sofortAusfuehren();
    benchmark::DoNotOptimize(q.modell().zeilen.size());
  }
  std::remove(pfad.c_str());
}
BENCHMARK(BM_AusTextDatei10MB)->Unit(benchmark::kMillisecond);

}  // namespace
