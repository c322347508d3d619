// Counting a text: what a symbol is (a character, a pair of characters, a word) and the
// options for characters. The text can be fed in pieces of any size, cut anywhere (inside
// a UTF-8 sequence or between CR and LF too), so that a file of any size is read
// piecewise with progress and a way to stop; the result does not depend on the cuts.
//
// Characters are Unicode code points; CR LF, a lone CR and LF are one line end. Bytes that
// are no valid UTF-8 count as U+FFFD. Symbol texts show invisible characters by stand-ins
// (blank "␣", TAB "␉", line end "↵", see sichtbar); characters with the same stand-in
// text count as one symbol.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vontext/haeufigkeiten.h"

namespace el::vontext {

enum class Einheit {
  Zeichen,  // every character the options let through
  Paare,    // every two neighbouring characters of that same sequence (overlapping)
  Woerter,  // runs of letters and digits; anything else separates words
};

struct Optionen {
  // Upper case counts as lower case (Latin incl. umlauts, Greek, Cyrillic; ß stays ß).
  bool klein = false;
  // Only letters count, every other character is left out.
  bool nurBuchstaben = false;
  // Blank as a symbol of its own. With nurBuchstaben: each gap between two letters (a run
  // of anything that is no letter) counts as one blank "␣". Without: every blank, TAB and
  // line end counts as itself; when off they are left out. Words ignore this option and
  // nurBuchstaben.
  bool leerzeichen = true;
};

class Zaehlung {
 public:
  Zaehlung(Einheit einheit, Optionen optionen);
  ~Zaehlung();
  Zaehlung(const Zaehlung&) = delete;
  Zaehlung& operator=(const Zaehlung&) = delete;

  // Feeds the next piece of the text.
  void einlesen(std::string_view stueck);
  // The text has ended: an incomplete UTF-8 sequence at the end counts as U+FFFD and the
  // last word is counted. Further pieces start a new text that adds to the counts.
  void abschliessen();

  std::uint64_t gelesen() const { return gelesen_; }  // bytes fed so far

  // The table of what was counted so far (call abschliessen first for the whole text).
  // All symbols, possibly more than 256; mitRest folds them.
  Haeufigkeiten ergebnis() const;

  // Also reports every symbol as it is counted, in the order of the text, as the symbol
  // text the table shows (a pair as its two characters' texts, a word as itself).
  using Folge = std::function<void(std::string_view symbol)>;
  void folgeMelden(Folge folge) { folge_ = std::move(folge); }

 private:
  struct Zaehler;
  void zeichen(char32_t c);
  void symbol(char32_t c);

  Einheit einheit_;
  Optionen optionen_;
  std::unique_ptr<Zaehler> z_;
  std::string offen_;  // bytes of a UTF-8 sequence cut by the end of a piece
  bool nachCr_ = false;
  bool luecke_ = false;  // nurBuchstaben: something that is no letter since the last letter
  bool buchstabeGesehen_ = false;
  char32_t vorher_ = 0;  // Paare: the previous character, when hatVorher_
  bool hatVorher_ = false;
  std::string wort_;
  std::uint64_t gelesen_ = 0;
  Folge folge_;
};

// The whole text at once.
Haeufigkeiten zaehlen(std::string_view text, Einheit einheit, Optionen optionen);

// Reads a stream to its end in pieces of 1 MiB. After each piece weiter(bytes read so
// far) decides whether to go on; returns false when it stopped early (the counts then
// hold what was read). abschliessen runs when the stream has ended.
bool zaehleStrom(std::istream& in, Zaehlung& z, const std::function<bool(std::uint64_t)>& weiter);

}  // namespace el::vontext
