// The list positions of a message's symbols, cut as codieren cuts it (longest match over
// the NFC text as symbol texts show it), without pieces or words: for coders that need
// only which symbol comes next.
//
// Cost: time linear in the message and the symbol texts; memory about 4 bytes per byte of
// the message (the search) plus 4 per symbol.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "nachricht/wortliste.h"

namespace el::nachricht {

struct Symbolfolge {
  std::vector<int> positionen;  // by symbol of the message
  std::size_t unbekannt = 0;    // characters that start no listed symbol, left out
};

Symbolfolge symbolfolge(const Wortliste& w, std::string_view nachricht);

}  // namespace el::nachricht
