// The choices of "Aus Text …" by position, as the dialog and the driver's `austext`
// command address them: what a symbol is and the switches that refine it. The tables
// themselves (labels, driver names, the option each switch sets) are those of
// vontext/schalter.h, so every front-end offers the same ones.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "vontext/schalter.h"

namespace el::vontext {

// Zeichen, Zeichenpaare, Wörter.
inline const std::array<Einheitwahl, 3>& einheiten() {
  return kEinheiten;
}
// Case folded, letters only, blank as a symbol, code points, in the order the dialog
// shows them.
inline const std::array<Schalter, 4>& schalter() {
  return kSchalter;
}

// The position of the choice of that driver name, or none.
std::optional<std::size_t> einheitIndex(std::string_view name);
std::optional<std::size_t> schalterIndex(std::string_view name);

}  // namespace el::vontext
