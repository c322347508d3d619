// Counting a text: what a symbol is (a character, a pair of characters, a word) and the
// options for characters. The text can be fed in pieces of any size, cut anywhere (inside
// a UTF-8 sequence, a grapheme cluster or a word too), so that a file of any size is read
// piecewise with progress and a way to stop; the result does not depend on the cuts.
//
// ICU does the text work: bytes that are no valid UTF-8 count as U+FFFD, the text is
// normalised to NFC before anything is counted, a character is an extended grapheme
// cluster (or, with the option codepunkte, a code point), and words follow Unicode's word
// boundaries. CR LF, a lone CR and LF are one line end. Symbol texts show invisible
// characters by stand-ins (blank "␣", TAB "␉", line end "↵", see sichtbar); characters with
// the same stand-in text count as one symbol.
//
// Cost: time linear in the text; memory a fixed base (buffers of some 100 KB) plus the
// distinct symbols (Symboltabelle: 30 to 40 bytes each plus their text), at most
// kHoechstensVerschieden of them.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "vontext/haeufigkeiten.h"
#include "vontext/symboltabelle.h"

namespace el::vontext {

enum class Einheit {
  Zeichen,  // every character the options let through
  Paare,    // every two neighbouring characters of that same sequence (overlapping)
  Woerter,  // the segments between Unicode word boundaries that hold a letter or a digit
};

struct Optionen {
  // Upper case counts as lower case (Unicode's simple case folding; ß stays ß, ẞ is ß).
  bool klein = false;
  // Only letters (Alphabetic) count, every other character is left out.
  bool nurBuchstaben = false;
  // Blank as a symbol of its own. With nurBuchstaben: each gap between two letters (a run
  // of anything that is no letter) counts as one blank "␣". Without: every blank, TAB and
  // line end counts as itself; when off, all White_Space is left out. Words ignore this
  // option and nurBuchstaben.
  bool leerzeichen = true;
  // A character is a code point instead of a grapheme cluster: a flag counts as its two
  // regional indicators, "é" still as one (NFC composes it). Words ignore it.
  bool codepunkte = false;
};

class Zaehlung {
 public:
  Zaehlung(Einheit einheit, Optionen optionen);
  ~Zaehlung();
  Zaehlung(const Zaehlung&) = delete;
  Zaehlung& operator=(const Zaehlung&) = delete;

  // Feeds the next piece of the text. Throws ZuVieleSymbole when the text passes
  // kHoechstensVerschieden distinct symbols (the counts so far stay).
  void einlesen(std::string_view stueck);
  // The text has ended: an incomplete UTF-8 sequence at the end counts as U+FFFD and the
  // last character and word are counted. Further pieces start a new text that adds to the
  // counts.
  void abschliessen();

  std::uint64_t gelesen() const { return gelesen_; }  // bytes fed so far
  // Distinct symbols counted so far (before characters of the same stand-in are joined),
  // so that a caller can stop a text that would need too much memory.
  std::uint64_t verschiedene() const { return verschiedene_; }

  // Also reports every symbol as it is counted, in the order of the text, as the symbol
  // text the table shows (a pair as its two characters' texts, a word as itself).
  using Folge = std::function<void(std::string_view symbol)>;
  void folgeMelden(Folge folge) { folge_ = std::move(folge); }

  // The table of what was counted (call abschliessen first: the end of the text fed so far
  // is held back until then, since the next piece may continue it). All symbols,
  // possibly more than 256; mitRest folds them.
  Haeufigkeiten ergebnis() const;
  // The same as mitRest(ergebnis()), without building a text for every symbol: for texts
  // of very many distinct symbols.
  Haeufigkeiten ergebnisMitRest() const;

 private:
  struct Zaehler;
  struct Unicode;
  void dekodiert(const char16_t* p, std::size_t n);
  void verarbeiten(bool ende);
  void einheit(const char16_t* p, std::size_t n);
  void wort(const char16_t* p, std::size_t n);
  void symbol(std::string_view sichtbar, char32_t einzeln);
  void tabelleZaehlen(std::string_view text);
  template <class F>
  void alleSymbole(F&& f) const;

  Einheit einheit_;
  Optionen optionen_;
  std::unique_ptr<Zaehler> z_;
  std::unique_ptr<Unicode> u_;
  bool luecke_ = false;  // nurBuchstaben: something that is no letter since the last letter
  bool buchstabeGesehen_ = false;
  // Paare: the previous character, as text and as its code point when it is one (else -1).
  std::string vorher_;
  char32_t vorherEinzeln_ = 0;
  bool hatVorher_ = false;
  std::string puffer_;  // scratch for one symbol text
  std::uint64_t gelesen_ = 0;
  std::uint64_t verschiedene_ = 0;
  Folge folge_;
};

// The whole text at once.
Haeufigkeiten zaehlen(std::string_view text, Einheit einheit, Optionen optionen);

// Reads a stream to its end in pieces of 1 MiB. After each piece weiter(bytes read so
// far) decides whether to go on; returns false when it stopped early. abschliessen runs
// when the stream has ended or reading stopped, so the counts hold what was read.
bool zaehleStrom(std::istream& in, Zaehlung& z, const std::function<bool(std::uint64_t)>& weiter);

}  // namespace el::vontext
