// The choices of "Aus Text …" as data, so that every front-end offers the same ones:
// what a symbol is, and the switches that refine it. Each has a short name (for the
// driver) and the text the dialog shows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "vontext/zaehlung.h"

namespace el::vontext {

struct EinheitWahl {
  std::string_view name;  // "zeichen"
  std::string_view text;  // "Zeichen"
  Einheit einheit;
};

struct SchalterWahl {
  std::string_view name;  // "klein"
  std::string_view text;  // "Groß- und Kleinbuchstaben zusammen"
  bool Optionen::*feld;   // the option it sets
  bool nurZeichen;        // has no effect on words (greyed for them)
};

// Zeichen, Zeichenpaare, Wörter.
const std::vector<EinheitWahl>& einheiten();
// Case folded, letters only, blank as a symbol, in the order the dialog shows them.
const std::vector<SchalterWahl>& schalter();

std::optional<std::size_t> einheitNachName(std::string_view name);
// The index in schalter() of that driver name (its own name: schalter.h names a switch
// of the counting options for the driver's vontext).
std::optional<std::size_t> schalterWahlNachName(std::string_view name);

}  // namespace el::vontext
