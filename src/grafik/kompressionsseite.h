// The page "Kompression" built from the message and the current list: the code's digits,
// arithmetic coding, LZ78 and LZW side by side with n·H, the information I, the page
// Gedächtnis's best F_N and the three compressors; the coders' first steps; and the bits
// per character of each coder on the message's prefixes.
//
// Cost: each coder once on the message, and again on each of at most kPraefixPunkte
// prefixes (geometrically spaced, so about twice the message in all); the compressors
// once (xz -9 and zstd -19 about a second per MB). Steps are built for the first
// kKompressionsSchritte symbols only.
#pragma once

#include <optional>
#include <string>

#include "grafik/labormodell.h"
#include "grafik/textdatei.h"
#include "nachricht/wortliste.h"

namespace el::grafik {

inline constexpr std::size_t kPraefixPunkte = 16;

// `liste` empty: no code is current. `bestesF`: the best F_N of the page Gedächtnis, with
// its N, when that page has computed it. `steuerung`: its stop flag is read between the
// stages; a stopped computation returns what it has (its owner drops it).
Kompressionsseite kompressionsseite(const std::optional<nachricht::Wortliste>& liste,
                                    const std::string& nachricht,
                                    std::optional<std::pair<double, int>> bestesF,
                                    const Lesesteuerung* steuerung = nullptr);

}  // namespace el::grafik
