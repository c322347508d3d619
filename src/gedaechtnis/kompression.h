// Real compressors on a text, through their libraries at the levels of their command-line
// tools' strongest usual setting: zlib (deflate, level 9, the zlib format as `pigz -z -9`
// writes it), xz (LZMA2, preset 9, the .xz format with CRC64 as `xz -9` writes it) and
// zstd (level 19 with the content checksum, as `zstd -19` writes it). The output is the
// whole file the tool would write, so the sizes can be compared with the tools'.
//
// Cost: zlib is fast; xz -9 and zstd -19 take about a second per MB and xz needs some
// 700 MB of memory for its preset 9. alleKomprimieren runs the three at once, each in a
// thread of its own, so the whole takes as long as the slowest. The data is fed in pieces
// of 1 MiB and a halt flag is read between pieces, so a worker can stop at once.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace el::gedaechtnis {

enum class Verfahren { Zlib, Xz, Zstd };
inline constexpr std::array<Verfahren, 3> kVerfahren{Verfahren::Zlib, Verfahren::Xz,
                                                     Verfahren::Zstd};
// "zlib", "xz", "zstd"
std::string_view name(Verfahren v);

// The compressed data; nothing when *halt turned true. A library fails only when out of
// memory: that throws std::bad_alloc.
std::optional<std::string> komprimieren(Verfahren v, std::string_view daten,
                                        const std::atomic<bool>* halt = nullptr);

// How far each compressor has got (bytes of the data fed), in the order of kVerfahren;
// written by the compressors' threads, read by anyone.
struct Kompressionsstand {
  std::array<std::atomic<std::uint64_t>, kVerfahren.size()> gelesen{};
};

// The compressed sizes in bytes, in the order of kVerfahren.
using Groessen = std::array<std::uint64_t, kVerfahren.size()>;

// The sizes after all three compressors, run at once; nothing when *halt turned true.
// Throws std::bad_alloc when one ran out of memory (the others stop at their next piece).
std::optional<Groessen> alleKomprimieren(std::string_view daten,
                                         const std::atomic<bool>* halt = nullptr,
                                         Kompressionsstand* stand = nullptr);

// The data back; nothing when it is no valid stream of that format.
std::optional<std::string> entpacken(Verfahren v, std::string_view daten);

}  // namespace el::gedaechtnis
