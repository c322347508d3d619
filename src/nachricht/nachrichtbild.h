// The page "Nachricht" of the window Grafik as plain data: the message cut into pieces,
// each with its word and a shade that alternates from symbol to symbol, the figures of the
// digit stream, and a digit string read back step by step with the path of each word in
// the code tree. The page only paints this.
//
// Both stay small next to their input: the picture of a message keeps its first pieces
// (kGezeigteAbschnitte) and the figures, a read keeps each step as its word's place in
// the digit string and its list position, not as copies of texts.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nachricht/wortliste.h"

namespace el::nachricht {

// The pieces a picture keeps; a longer message shows its start.
inline constexpr std::size_t kGezeigteAbschnitte = 2000;

struct Abschnitt {
  std::string text;               // the piece as symbol texts show it
  std::string wort;               // its word; empty for a character that is no symbol
  int schattierung = 0;           // 0 or 1, alternating over the symbols; -1: unknown
  std::size_t ziffernAnfang = 0;  // where its word starts in the digit stream
};

struct Nachrichtbild {
  std::vector<Abschnitt> abschnitte;  // the first kGezeigteAbschnitte pieces
  std::size_t stuecke = 0;            // all pieces
  std::string ziffern;
  std::size_t symbole = 0;      // n
  std::size_t unbekannt = 0;    // characters that are no listed symbol
  double schranke = 0;          // n * H in code digits
  std::size_t blocklaenge = 0;  // n * the digits of a fixed-length code
  // "47 Ziffern, n·H = 46.55, Blockcode 44 Ziffern, 1 unbekanntes Zeichen"
  std::string zusammenfassung;
};

Nachrichtbild nachrichtbild(const Wortliste& w, std::string_view nachricht);

// The symbol text read is the list's symbole[position], its word (the path from the root
// of the code tree) worte[position].
struct Leseschritt {
  std::size_t anfang = 0;   // first digit in the string (byte index)
  std::size_t ende = 0;     // one past the last digit
  int position = 0;         // list position of the symbol read
  bool mehrdeutig = false;  // another word fitted here as well
};

struct Lesebild {
  // In blocks: no step is copied while the read grows, and no spare room is left.
  std::deque<Leseschritt> schritte;
  std::string text;  // the symbols read, with stand-ins as the characters
  std::string rest;  // digits not read into a word
  std::optional<std::string> fehler;
};

Lesebild lesebild(const Wortliste& w, std::string_view ziffern);

}  // namespace el::nachricht
