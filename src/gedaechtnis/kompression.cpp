#include "gedaechtnis/kompression.h"

#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <memory>

namespace el::gedaechtnis {
namespace {

constexpr std::size_t kStueck = 1 << 20;

bool angehalten(const std::atomic<bool>* halt) {
  return halt != nullptr && halt->load(std::memory_order_relaxed);
}

std::optional<std::string> zlibKomprimieren(std::string_view d, const std::atomic<bool>* halt) {
  z_stream s{};
  if (deflateInit(&s, 9) != Z_OK) return std::nullopt;
  std::string aus;
  std::string puffer(kStueck, '\0');
  bool ok = true;
  std::size_t pos = 0;
  for (;;) {
    if (angehalten(halt)) {
      ok = false;
      break;
    }
    const std::size_t n = std::min(kStueck, d.size() - pos);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.data() + pos));
    s.avail_in = static_cast<uInt>(n);
    pos += n;
    const int flush = pos == d.size() ? Z_FINISH : Z_NO_FLUSH;
    int r = Z_OK;
    do {
      s.next_out = reinterpret_cast<Bytef*>(puffer.data());
      s.avail_out = static_cast<uInt>(puffer.size());
      r = deflate(&s, flush);
      aus.append(puffer.data(), puffer.size() - s.avail_out);
    } while (s.avail_out == 0 && r == Z_OK);
    if (r == Z_STREAM_END) break;
    if (r != Z_OK && r != Z_BUF_ERROR) {
      ok = false;
      break;
    }
  }
  deflateEnd(&s);
  if (!ok) return std::nullopt;
  return aus;
}

std::optional<std::string> lzmaLauf(lzma_stream& s, std::string_view d,
                                    const std::atomic<bool>* halt) {
  std::string aus;
  std::string puffer(kStueck, '\0');
  std::size_t pos = 0;
  for (;;) {
    if (angehalten(halt)) return std::nullopt;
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
      aus.append(puffer.data(), puffer.size() - s.avail_out);
    } while (r == LZMA_OK && (s.avail_in > 0 || (a == LZMA_FINISH)));
    if (r == LZMA_STREAM_END) return aus;
    if (r != LZMA_OK) return std::nullopt;
  }
}

std::optional<std::string> xz(std::string_view d, bool packen, const std::atomic<bool>* halt) {
  lzma_stream s = LZMA_STREAM_INIT;
  const lzma_ret r =
      packen ? lzma_easy_encoder(&s, 9, LZMA_CHECK_CRC64) : lzma_stream_decoder(&s, UINT64_MAX, 0);
  if (r != LZMA_OK) return std::nullopt;
  std::optional<std::string> aus = lzmaLauf(s, d, halt);
  lzma_end(&s);
  return aus;
}

std::optional<std::string> zstdKomprimieren(std::string_view d, const std::atomic<bool>* halt) {
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> c(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!c) return std::nullopt;
  ZSTD_CCtx_setParameter(c.get(), ZSTD_c_compressionLevel, 19);
  ZSTD_CCtx_setParameter(c.get(), ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setPledgedSrcSize(c.get(), d.size());
  std::string aus;
  std::string puffer(ZSTD_CStreamOutSize(), '\0');
  std::size_t pos = 0;
  for (;;) {
    if (angehalten(halt)) return std::nullopt;
    const std::size_t n = std::min(kStueck, d.size() - pos);
    ZSTD_inBuffer ein{d.data() + pos, n, 0};
    pos += n;
    const ZSTD_EndDirective e = pos == d.size() ? ZSTD_e_end : ZSTD_e_continue;
    for (;;) {
      ZSTD_outBuffer o{puffer.data(), puffer.size(), 0};
      const std::size_t r = ZSTD_compressStream2(c.get(), &o, &ein, e);
      if (ZSTD_isError(r)) return std::nullopt;
      aus.append(puffer.data(), o.pos);
      if (e == ZSTD_e_end ? r == 0 : ein.pos == ein.size) break;
    }
    if (e == ZSTD_e_end) return aus;
  }
}

std::optional<std::string> zlibEntpacken(std::string_view d) {
  z_stream s{};
  if (inflateInit(&s) != Z_OK) return std::nullopt;
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.data()));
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
  switch (v) {
    case Verfahren::Zlib:
      return zlibKomprimieren(daten, halt);
    case Verfahren::Xz:
      return xz(daten, true, halt);
    case Verfahren::Zstd:
      return zstdKomprimieren(daten, halt);
  }
  return std::nullopt;
}

std::optional<std::string> entpacken(Verfahren v, std::string_view daten) {
  switch (v) {
    case Verfahren::Zlib:
      return zlibEntpacken(daten);
    case Verfahren::Xz:
      return xz(daten, false, nullptr);
    case Verfahren::Zstd:
      return zstdEntpacken(daten);
  }
  return std::nullopt;
}

}  // namespace el::gedaechtnis
