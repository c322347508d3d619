// A message in the current code: cut into the listed symbols, longest match first, each
// symbol replaced by its word. Characters that start no listed symbol are kept as pieces
// of their own, marked and counted, never dropped.
//
// A character is a grapheme cluster of the NFC text, as in counting: a symbol matches whole
// characters only, and "é" matches both of its spellings. Symbols are matched as symbol
// texts show them: a blank in the message matches "␣", a TAB "␉", a line end (CR LF, CR or
// LF) "↵" (see vontext::sichtbar), so a list made from a text codes that text. Of two
// listed symbols with the same text the first listed wins.
//
// Cost: time linear in the message and the symbol texts (Symbolsuche); memory about 6
// bytes per byte of the message plus the digits, and with the pieces about 90 bytes per
// piece. Those who keep only some pieces take them from the visitor instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nachricht/wortliste.h"

namespace el::nachricht {

struct Stueck {
  int position = -1;       // list position of the symbol; -1: no listed symbol starts here
  std::string text;        // the piece as symbol texts show it
  std::string wort;        // its code word (empty for a character that is no symbol)
  std::size_t anfang = 0;  // first character (cluster) in the message; CR LF is one
  std::size_t laenge = 0;  // characters
};

struct Codiert {
  std::vector<Stueck> stuecke;
  std::string ziffern;          // the words of all symbols in order
  std::size_t symbole = 0;      // n, the pieces that are listed symbols
  std::size_t unbekannt = 0;    // characters that are no listed symbol
  double entropie = 0;          // H of the list, in bits per symbol
  double schranke = 0;          // n * H, in code digits (H / ld 3 per symbol for 3 digits)
  std::size_t blocklaenge = 0;  // n * the digits of a fixed-length code for N symbols
};

// mitStuecken false leaves stuecke empty (for the digits and figures alone).
Codiert codieren(const Wortliste& w, std::string_view nachricht, bool mitStuecken = true);

// A piece as the visitor sees it: valid during the call only.
struct Teil {
  int position = -1;
  std::string_view text;          // as symbol texts show it
  std::string_view wort;          // empty for a character that is no symbol
  std::size_t anfang = 0;         // first character (cluster) in the message
  std::size_t laenge = 0;         // characters
  std::size_t ziffernAnfang = 0;  // where its word starts in the digits
};

// The same cut, each piece handed to `jedes` in order instead of kept; stuecke stays empty.
Codiert codieren(const Wortliste& w, std::string_view nachricht,
                 const std::function<void(const Teil&)>& jedes);

}  // namespace el::nachricht
