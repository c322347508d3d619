/*
 * Drives zlib, xz and zstd through their streaming interfaces, feeding the data in pieces of
 * kStueck bytes and checking stop flags between pieces. A Lauf holds one run's state: the caller's
 * halt flag, a second flag for the other compressors' failure, a progress counter, and either an
 * output string or only a byte count. komprimieren keeps the output of one compressor.
 * alleKomprimieren runs all three in threads, counts only sizes, and shares a failure flag so that
 * one exception stops the others at their next piece. entpacken decodes a whole stream in one
 * call.
 */
#include "gedaechtnis/kompression.h"

#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <exception>
#include <future>
#include <memory>
#include <new>
#include <system_error>

namespace el::gedaechtnis {
namespace {

#if EL_FUZZ
// The fuzz build caps the work per input: the fastest presets and small pieces (which
// also run the piece loops more often).
constexpr std::size_t kStueck = 1 << 12;
constexpr int kZlibStufe = 1;
constexpr std::uint32_t kXzStufe = 0;
constexpr int kZstdStufe = 1;
#else
// Each piece is 1 MiB; zlib and xz also use this size for their output buffer.
constexpr std::size_t kStueck = 1 << 20;
constexpr int kZlibStufe = 9;
constexpr std::uint32_t kXzStufe = 9;
constexpr int kZstdStufe = 19;
#endif

// One compressor's run: whom it listens to for a stop, where it reports the bytes it has
// fed, and where its output goes (or only its size is counted).
struct Lauf {
  const std::atomic<bool>* halt = nullptr;
  // Set by alleKomprimieren when a sibling thread throws.
  const std::atomic<bool>* halt2 = nullptr;  // the other compressors' failure
  std::atomic<std::uint64_t>* gelesen = nullptr;
  // When null, only groesse is counted and the compressed bytes are dropped.
  std::string* aus = nullptr;
  std::uint64_t groesse = 0;

  // Relaxed loads are enough because the flags are only polled, once per piece, so a stop takes
  // effect at the next piece boundary.
  bool angehalten() const {
    return (halt != nullptr && halt->load(std::memory_order_relaxed)) ||
           (halt2 != nullptr && halt2->load(std::memory_order_relaxed));
  }
  void ausgeben(const char* p, std::size_t n) {
    groesse += n;
    if (aus != nullptr) aus->append(p, n);
  }
  void melden(std::size_t pos) const {
    if (gelesen != nullptr) gelesen->store(pos, std::memory_order_relaxed);
  }
};

// Libraries fail while compressing only when they run out of memory: that is thrown.
bool zlibKomprimieren(std::string_view d, Lauf& l) {
  z_stream s{};
  if (deflateInit(&s, kZlibStufe) != Z_OK) throw std::bad_alloc();
  std::string puffer(kStueck, '\0');
  bool ok = true, voll = false;
  std::size_t pos = 0;
  for (;;) {
    if (l.angehalten()) {
      ok = false;
      break;
    }
    // For 2.5 MiB the pieces are 1, 1 and 0.5 MiB, and only the last is sent with Z_FINISH; empty
    // data gives one piece of 0 bytes that finishes at once, so a complete stream is still
    // written.
    const std::size_t n = std::min(kStueck, d.size() - pos);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.data() + pos));
    s.avail_in = static_cast<uInt>(n);
    pos += n;
    const int flush = pos == d.size() ? Z_FINISH : Z_NO_FLUSH;
    int r = Z_OK;
    // deflate is called again while it filled the whole buffer, since more output may be pending
    // for the same input.
    do {
      s.next_out = reinterpret_cast<Bytef*>(puffer.data());
      s.avail_out = static_cast<uInt>(puffer.size());
      r = deflate(&s, flush);
      l.ausgeben(puffer.data(), puffer.size() - s.avail_out);
    } while (s.avail_out == 0 && r == Z_OK);
    l.melden(pos);
    if (r == Z_STREAM_END) break;
    // Z_BUF_ERROR only means no progress was possible and is not fatal; any other result is thrown
    // as out of memory.
    if (r != Z_OK && r != Z_BUF_ERROR) {
      voll = true;
      break;
    }
  }
  // The stream is released before the throw, so its memory is not lost.
  deflateEnd(&s);
  if (voll) throw std::bad_alloc();
  return ok;
}

// LZMA_OK: all data done; anything else the library's complaint (or LZMA_PROG_ERROR for a
// stop).
lzma_ret lzmaLauf(lzma_stream& s, std::string_view d, Lauf& l) {
  // Used by both the xz encoder and decoder; a stop returns LZMA_PROG_ERROR, which the callers
  // treat like any non-memory failure.
  std::string puffer(kStueck, '\0');
  std::size_t pos = 0;
  for (;;) {
    if (l.angehalten()) return LZMA_PROG_ERROR;
    const std::size_t n = std::min(kStueck, d.size() - pos);
    s.next_in = reinterpret_cast<const std::uint8_t*>(d.data() + pos);
    s.avail_in = n;
    pos += n;
    const lzma_action a = pos == d.size() ? LZMA_FINISH : LZMA_RUN;
    lzma_ret r = LZMA_OK;
    do {
      s.next_out = reinterpret_cast<std::uint8_t*>(puffer.data());
      s.avail_out = puffer.size();
      r = lzma_code(&s, a);
      l.ausgeben(puffer.data(), puffer.size() - s.avail_out);
    } while (r == LZMA_OK && (s.avail_in > 0 || (a == LZMA_FINISH)));
    l.melden(pos);
    if (r == LZMA_STREAM_END) return LZMA_OK;
    if (r != LZMA_OK) return r;
  }
}

bool xzKomprimieren(std::string_view d, Lauf& l) {
  lzma_stream s = LZMA_STREAM_INIT;
#if EL_FUZZ
  // Even preset 0 sets up megabytes of match finder; the fuzz build takes the smallest.
  lzma_options_lzma o;
  lzma_lzma_preset(&o, kXzStufe);
  // The smallest dictionary keeps the fuzz build's memory small even at preset 0.
  o.dict_size = LZMA_DICT_SIZE_MIN;
  const lzma_filter filter[] = {{LZMA_FILTER_LZMA2, &o}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_stream_encoder(&s, filter, LZMA_CHECK_CRC64) != LZMA_OK) throw std::bad_alloc();
#else
  if (lzma_easy_encoder(&s, kXzStufe, LZMA_CHECK_CRC64) != LZMA_OK) throw std::bad_alloc();
#endif
  const lzma_ret r = lzmaLauf(s, d, l);
  lzma_end(&s);
  // Only LZMA_MEM_ERROR is thrown; any other error, and a stop, return false.
  if (r == LZMA_MEM_ERROR) throw std::bad_alloc();
  return r == LZMA_OK;
}

std::optional<std::string> xzEntpacken(std::string_view d) {
  lzma_stream s = LZMA_STREAM_INIT;
  // The memory limit is set to its maximum, so the decoder never refuses a stream for its
  // dictionary size.
  if (lzma_stream_decoder(&s, UINT64_MAX, 0) != LZMA_OK) return std::nullopt;
  std::string aus;
  Lauf l;
  l.aus = &aus;
  const lzma_ret r = lzmaLauf(s, d, l);
  lzma_end(&s);
  if (r != LZMA_OK) return std::nullopt;
  return aus;
}

bool zstdKomprimieren(std::string_view d, Lauf& l) {
  // The unique_ptr frees the context on every exit, the throws included.
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> c(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!c) throw std::bad_alloc();
  ZSTD_CCtx_setParameter(c.get(), ZSTD_c_compressionLevel, kZstdStufe);
  ZSTD_CCtx_setParameter(c.get(), ZSTD_c_checksumFlag, 1);
  // The pledged size lets zstd write the content size into the frame header.
  ZSTD_CCtx_setPledgedSrcSize(c.get(), d.size());
  std::string puffer(ZSTD_CStreamOutSize(), '\0');
  std::size_t pos = 0;
  for (;;) {
    if (l.angehalten()) return false;
    const std::size_t n = std::min(kStueck, d.size() - pos);
    ZSTD_inBuffer ein{d.data() + pos, n, 0};
    pos += n;
    const ZSTD_EndDirective e = pos == d.size() ? ZSTD_e_end : ZSTD_e_continue;
    for (;;) {
      ZSTD_outBuffer o{puffer.data(), puffer.size(), 0};
      const std::size_t r = ZSTD_compressStream2(c.get(), &o, &ein, e);
      if (ZSTD_isError(r)) throw std::bad_alloc();
      l.ausgeben(puffer.data(), o.pos);
      // When finishing, a return of 0 means the frame is fully flushed; otherwise the piece is
      // done once all of its input is consumed.
      if (e == ZSTD_e_end ? r == 0 : ein.pos == ein.size) break;
    }
    l.melden(pos);
    if (e == ZSTD_e_end) return true;
  }
}

bool komprimierenLauf(Verfahren v, std::string_view daten, Lauf& l) {
  switch (v) {
    case Verfahren::Zlib:
      return zlibKomprimieren(daten, l);
    case Verfahren::Xz:
      return xzKomprimieren(daten, l);
    case Verfahren::Zstd:
      return zstdKomprimieren(daten, l);
  }
  // Reached only for a value outside the enumeration.
  return false;
}

std::optional<std::string> zlibEntpacken(std::string_view d) {
  z_stream s{};
  if (inflateInit(&s) != Z_OK) return std::nullopt;
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.data()));
  // The whole input is given at once.
  s.avail_in = static_cast<uInt>(d.size());
  std::string aus;
  std::string puffer(kStueck, '\0');
  int r = Z_OK;
  do {
    s.next_out = reinterpret_cast<Bytef*>(puffer.data());
    s.avail_out = static_cast<uInt>(puffer.size());
    r = inflate(&s, Z_NO_FLUSH);
    aus.append(puffer.data(), puffer.size() - s.avail_out);
  } while (r == Z_OK);
  // The stream must end and leave no trailing bytes, or the result is rejected.
  const bool ganz = r == Z_STREAM_END && s.avail_in == 0;
  inflateEnd(&s);
  if (!ganz) return std::nullopt;
  return aus;
}

std::optional<std::string> zstdEntpacken(std::string_view d) {
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> c(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!c) return std::nullopt;
  std::string aus;
  std::string puffer(ZSTD_DStreamOutSize(), '\0');
  ZSTD_inBuffer ein{d.data(), d.size(), 0};
  std::size_t r = 1;
  for (;;) {
    ZSTD_outBuffer o{puffer.data(), puffer.size(), 0};
    r = ZSTD_decompressStream(c.get(), &o, &ein);
    if (ZSTD_isError(r)) return std::nullopt;
    aus.append(puffer.data(), o.pos);
    // All input read and the output not full: nothing more is pending.
    if (ein.pos == ein.size && o.pos < o.size) break;
  }
  // A nonzero hint after all input is read means the decoder still expects more of the frame.
  if (r != 0) return std::nullopt;  // a frame left unfinished
  return aus;
}

}  // namespace

std::string_view name(Verfahren v) {
  switch (v) {
    case Verfahren::Zlib:
      return "zlib";
    case Verfahren::Xz:
      return "xz";
    case Verfahren::Zstd:
      return "zstd";
  }
  return "";
}

std::optional<std::string> komprimieren(Verfahren v, std::string_view daten,
                                        const std::atomic<bool>* halt) {
  std::string aus;
  Lauf l;
  l.halt = halt;
  l.aus = &aus;
  if (!komprimierenLauf(v, daten, l)) return std::nullopt;
  return aus;
}

std::optional<Groessen> alleKomprimieren(std::string_view daten, const std::atomic<bool>* halt,
                                         Kompressionsstand* stand) {
  // Each compressor in a thread of its own; when one throws, the others are stopped so
  // the failure is reported at once.
  std::atomic<bool> gescheitert{false};
  // The lambdas capture daten, halt, stand and gescheitert by reference, which is safe only
  // because the loop below waits on every future before this function returns.
  std::array<std::future<std::optional<std::uint64_t>>, kVerfahren.size()> laeufe;
  for (std::size_t i = 0; i < kVerfahren.size(); ++i) {
    const auto arbeit = [&, i]() -> std::optional<std::uint64_t> {
      Lauf l;
      l.halt = halt;
      l.halt2 = &gescheitert;
      l.gelesen = stand != nullptr ? &stand->gelesen[i] : nullptr;
      try {
        if (!komprimierenLauf(kVerfahren[i], daten, l)) return std::nullopt;
      } catch (...) {
        // The flag is set before the rethrow so that the other threads stop, while the future
        // still carries the exception.
        gescheitert = true;
        throw;
      }
      return l.groesse;
    };
    try {
      // If no thread can be started, the run falls back to std::launch::deferred and executes in
      // this thread inside get.
      laeufe[i] = std::async(std::launch::async, arbeit);
    } catch (const std::system_error&) {
      // No thread to be had (memory is short): it runs here when its result is asked for.
      laeufe[i] = std::async(std::launch::deferred, arbeit);
    }
  }
  Groessen g{};
  bool ganz = true;
  std::exception_ptr fehler;
  // Every future is waited on even after one has thrown; only the first exception is kept.
  for (std::size_t i = 0; i < laeufe.size(); ++i) {
    try {
      const std::optional<std::uint64_t> n = laeufe[i].get();
      if (n) {
        g[i] = *n;
      } else {
        ganz = false;
      }
    } catch (...) {
      if (!fehler) fehler = std::current_exception();
    }
  }
  // An exception takes precedence over a stop, so a failure is reported even when the caller's
  // halt flag was also set.
  if (fehler) std::rethrow_exception(fehler);
  if (!ganz) return std::nullopt;
  return g;
}

std::optional<std::string> entpacken(Verfahren v, std::string_view daten) {
  switch (v) {
    case Verfahren::Zlib:
      return zlibEntpacken(daten);
    case Verfahren::Xz:
      return xzEntpacken(daten);
    case Verfahren::Zstd:
      return zstdEntpacken(daten);
  }
  return std::nullopt;
}

}  // namespace el::gedaechtnis
