// The frequency table as "Aus Text …" shows it: each symbol with its count and its share
// of the total, as texts.
#pragma once

#include <string>
#include <vector>

#include "vontext/haeufigkeiten.h"

namespace el::vontext {

struct Tabellenzeile {
  std::string symbol;
  std::string anzahl;  // "1234"
  std::string anteil;  // the share with four significant digits, "0.1740"
  bool operator==(const Tabellenzeile&) const = default;
};

std::vector<Tabellenzeile> tabellenbild(const Haeufigkeiten& h);

// "27 Symbole, 1000 gezählt" (with "Rest" when symbols were joined).
std::string tabellenText(const Haeufigkeiten& h);

}  // namespace el::vontext
