// Peak memory of a benchmark row: a counting replacement of the global operator new and
// delete (include this header in exactly one file of a benchmark program). It counts what
// C++ containers allocate; ICU's own buffers (a few 100 KB) are not counted.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace el::bench {

inline std::atomic<std::size_t> gSpeicherJetzt{0};
inline std::atomic<std::size_t> gSpeicherSpitze{0};

// Starts a new peak at what is held now.
inline void spitzeZuruecksetzen() {
  gSpeicherSpitze = gSpeicherJetzt.load();
}

// The peak since the last reset above what was held then, in MB, as the counter "MB".
inline void spitzeMelden(benchmark::State& state, std::size_t grund) {
  state.counters["MB"] = static_cast<double>(gSpeicherSpitze.load() - grund) / 1e6;
}

}  // namespace el::bench

// Not inlined: GCC would otherwise see free() of a pointer from operator new at the call
// sites and warn (-Wmismatched-new-delete), though the pair matches.
__attribute__((noinline)) void* operator new(std::size_t n) {
  // The size is kept in front of the block, so that delete knows what to subtract.
  void* p = std::malloc(n + 16);
  if (p == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  const std::size_t jetzt = el::bench::gSpeicherJetzt += n;
  std::size_t spitze = el::bench::gSpeicherSpitze.load();
  while (jetzt > spitze && !el::bench::gSpeicherSpitze.compare_exchange_weak(spitze, jetzt)) {
  }
  return static_cast<char*>(p) + 16;
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  char* b = static_cast<char*>(p) - 16;
  el::bench::gSpeicherJetzt -= *reinterpret_cast<std::size_t*>(b);
  std::free(b);
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}
