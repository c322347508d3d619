// Real compressors on a text, through their libraries at the levels of their command-line
// tools' strongest usual setting: zlib (deflate, level 9, the zlib format as `pigz -z -9`
// writes it), xz (LZMA2, preset 9, the .xz format with CRC64 as `xz -9` writes it) and
// zstd (level 19 with the content checksum, as `zstd -19` writes it). The output is the
// whole file the tool would write, so the sizes can be compared with the tools'.
//
// Cost: zlib is fast; xz -9 and zstd -19 take about a second per MB and xz needs some
// 700 MB of memory for its preset 9. The data is fed in pieces of 1 MiB and a halt flag
// is read between pieces, so a worker can stop at once.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace el::gedaechtnis {

enum class Verfahren { Zlib, Xz, Zstd };
inline constexpr std::array<Verfahren, 3> kVerfahren{Verfahren::Zlib, Verfahren::Xz,
                                                     Verfahren::Zstd};
// "zlib", "xz", "zstd"
std::string_view name(Verfahren v);

// The compressed data; nothing when *halt turned true (or the library failed, which it
// does only when out of memory).
std::optional<std::string> komprimieren(Verfahren v, std::string_view daten,
                                        const std::atomic<bool>* halt = nullptr);

// The data back; nothing when it is no valid stream of that format.
std::optional<std::string> entpacken(Verfahren v, std::string_view daten);

}  // namespace el::gedaechtnis
