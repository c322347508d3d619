// 10^7 bits (the most `uebertrage` takes) through BSC(0.05) with each code: coding, the
// seeded channel, decoding and counting. Memory: the bytes of the three bit strings held
// (one byte a bit), reported as a counter.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "kanal/kapazitaet.h"
#include "kanal/uebertragung.h"

namespace el {
namespace {

const std::string& bits() {
  static const std::string b = [] {
    std::mt19937 gen(1);
    std::string s(10'000'000, '0');
    for (char& c : s) c = (gen() & 1) ? '1' : '0';
    return s;
  }();
  return b;
}

void Uebertragen(benchmark::State& state, kanal::Code c) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const kanal::Uebertragung u = kanal::uebertragen(c, bits(), 0.05, 7);
    bytes = u.gesendet.capacity() + u.empfangen.capacity() + u.decodiert.capacity();
    benchmark::DoNotOptimize(u.restfehler);
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK_CAPTURE(Uebertragen, ohne, kanal::kOhne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Uebertragen, wiederholung3, kanal::wiederholung(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Uebertragen, wiederholung5, kanal::wiederholung(5))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Uebertragen, hamming74, kanal::kHamming74)->Unit(benchmark::kMillisecond);

// Blahut–Arimoto: a 16 x 16 symmetric channel (uniform input at once), and the Z channel
// near p = 1, where the iteration creeps (about 19 000 steps to 1E-09 bits).
void Kapazitaet(benchmark::State& state, kanal::Kanal k) {
  int schritte = 0;
  for (auto _ : state) schritte = kanal::blahutArimoto(k).iterationen;
  state.counters["Schritte"] = schritte;
}
BENCHMARK_CAPTURE(Kapazitaet, symmetrisch16, kanal::symmetrisch(16, 0.3))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kapazitaet, z0_999, kanal::z(0.999))->Unit(benchmark::kMicrosecond);

// A hard 16 x 16 matrix: input 0 arrives as 0, every other input x arrives as 0 with
// 0.999 and as x otherwise; the iteration creeps towards its limit as for Z near 1
// (measured: 7 012 steps, 3.3 ms of CPU, about 0.47 µs a step; the cap of 250 000 steps
// for 16 x 16 so bounds a run at about 0.12 s).
kanal::Kanal schwer16() {
  kanal::Kanal k;
  k.art = kanal::Art::Matrix;
  k.p.assign(16, std::vector<double>(16, 0.0));
  k.p[0][0] = 1;
  for (std::size_t x = 1; x < 16; ++x) {
    k.p[x][0] = 0.999;
    k.p[x][x] = 0.001;
  }
  return k;
}
BENCHMARK_CAPTURE(Kapazitaet, schwer16, schwer16())->Unit(benchmark::kMillisecond);

// What the page computes: two inputs exactly, by halving on the derivative of I(X;Y).
void KapazitaetExakt(benchmark::State& state, kanal::Kanal k) {
  int schritte = 0;
  for (auto _ : state) schritte = kanal::kapazitaet(k).iterationen;
  state.counters["Schritte"] = schritte;
}
BENCHMARK_CAPTURE(KapazitaetExakt, z0_999, kanal::z(0.999))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KapazitaetExakt, z0_9999, kanal::z(0.9999))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KapazitaetExakt, z0_999999, kanal::z(0.999999))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KapazitaetExakt, bsc0_11, kanal::bsc(0.11))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KapazitaetExakt, bec0_3, kanal::bec(0.3))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace el
