// From a text or a frequency table to entry lines in one step, and the five kinds of
// symbol that the session driver names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vontext/haeufigkeiten.h"
#include "vontext/zaehlung.h"

namespace el::vontext {

struct Art {
  Einheit einheit;
  Optionen optionen;
};

// zeichen: every character, blanks and line ends included, case kept;
// zeichen-klein: the same with upper case counted as lower case;
// buchstaben: letters only, case folded, no blank (the usual letter frequencies);
// paare: neighbouring pairs of every character, case kept;
// woerter: words (Unicode word boundaries; a word holds a letter or a digit), case kept.
// Each name may be followed by "+" and switch names of kSchalter, which turn those on:
// "zeichen+codepunkte" counts code points instead of grapheme clusters.
std::optional<Art> artNachName(std::string_view name);

// The table folded to at most 256 symbols ("Rest") and written by the exact-sum writer.
std::string zeilenAusTabelle(const Haeufigkeiten& h);

// Counts the text and writes its table; empty when the text holds no symbol. Throws
// ZuVieleSymbole for a text of more than kHoechstensVerschieden distinct symbols.
std::string zeilenAusText(std::string_view text, const Art& art);

}  // namespace el::vontext
