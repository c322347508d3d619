// The driver's commands for the page "Gedächtnis": the N-gram entropies of a text, an
// approximation of order k, and the text's size after real compressors.
//   gedaechtnis NMAX OPTION TEXT
//   naeherung ORDNUNG LAENGE SAAT OPTION TEXT
//   kompression TEXT
// TEXT is one JSON string literal, OPTION one of `vontext`'s options. They change nothing.
#pragma once

#include <string_view>

#include "skript/befehlsantwort.h"

namespace el {

bool istGedaechtnisBefehl(std::string_view befehl);

// `rest`: the line after the command word.
Befehlsantwort gedaechtnisBefehl(std::string_view befehl, std::string_view rest);

}  // namespace el
