// Peak memory of a benchmark row: a counting replacement of the global operator new and
// delete, the one every benchmark program uses (include this header in exactly one file of
// a benchmark program). It counts the bytes C++ asks for; ICU's own buffers (a few 100
// KB) and what the compressor libraries take by malloc are not counted.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace el::bench {

inline std::atomic<std::size_t> gSpeicherJetzt{0};
inline std::atomic<std::size_t> gSpeicherSpitze{0};

// Each block carries its size in front of it, in a header that keeps the block aligned.
inline constexpr std::size_t kKopf = alignof(std::max_align_t);

// Starts a new peak at what is held now; returns what is held now.
inline std::size_t spitzeZuruecksetzen() {
  const std::size_t jetzt = gSpeicherJetzt.load();
  gSpeicherSpitze = jetzt;
  return jetzt;
}

// The peak since the last reset above `grund`, in bytes.
inline std::size_t spitzeUeber(std::size_t grund) {
  return gSpeicherSpitze.load() - grund;
}

// The peak since the last reset above what was held then, in MB, as the counter "MB".
inline void spitzeMelden(benchmark::State& state, std::size_t grund) {
  state.counters["MB"] = static_cast<double>(spitzeUeber(grund)) / 1e6;
}

}  // namespace el::bench

// Not inlined: GCC would otherwise see free() of a pointer from operator new at the call
// sites and warn (-Wmismatched-new-delete), though the pair matches.
__attribute__((noinline)) void* operator new(std::size_t n) {
  void* p = std::malloc(n + el::bench::kKopf);
  if (p == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  const std::size_t jetzt = el::bench::gSpeicherJetzt += n;
  std::size_t spitze = el::bench::gSpeicherSpitze.load();
  while (jetzt > spitze && !el::bench::gSpeicherSpitze.compare_exchange_weak(spitze, jetzt)) {
  }
  return static_cast<char*>(p) + el::bench::kKopf;
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  char* b = static_cast<char*>(p) - el::bench::kKopf;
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
