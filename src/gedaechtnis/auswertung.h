// A text turned into the symbol sequence that `vontext` counts (characters with the
// chosen options, pairs or words), each symbol an id in the order of first appearance,
// and the N-gram counts of that sequence. Fed in pieces of any size, so a long text can be
// read in a worker and stopped between pieces. It computes no entropy itself.
//
// Cost: reading is linear in the text, counting O(n N) at its end; 9 bytes per symbol
// (ngramme.h), plus the symbols as text when kept for the compressors.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedaechtnis/ngramme.h"
#include "vontext/haeufigkeiten.h"
#include "vontext/voreinstellungen.h"

namespace el::gedaechtnis {

class Auswertung {
 public:
  // mitText: also keep the symbols written out as text (symboltext).
  explicit Auswertung(const vontext::Art& art, bool mitText = false, int hoechstesN = kHoechstesN);
  ~Auswertung();
  Auswertung(const Auswertung&) = delete;
  Auswertung& operator=(const Auswertung&) = delete;

  void einlesen(std::string_view stueck);
  // A text of about this many bytes follows (a hint for the room of its symbols).
  void vorsehen(std::size_t bytes) { zaehler_.vorsehen(bytes); }
  // The text has ended (the last word, a cut UTF-8 sequence); the N-grams are counted now.
  void abschliessen();

  const vontext::Art& art() const { return art_; }
  const Ngrammzaehler& zaehler() const { return zaehler_; }
  // Symbol texts by id, as the frequency table shows them ("␣" for a blank).
  const std::vector<std::string>& alphabet() const { return alphabet_; }
  // Between two symbols when written out: a blank for words and pairs, else nothing.
  std::string_view trenner() const;
  // A symbol as it is written out: stand-ins turned back into their characters.
  const std::string& klartext(std::uint32_t id) const { return klartext_.at(id); }
  // The symbols read, written out one after another (only with mitText).
  const std::string& symboltext() const { return symboltext_; }
  // The frequency table of the symbols, as `vontext` gives it (not folded into "Rest").
  vontext::Haeufigkeiten tabelle() const;

 private:
  void symbol(std::string_view s);
  void weitergeben();

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  vontext::Art art_;
  bool mitText_;
  std::unique_ptr<vontext::Zaehlung> zaehlung_;
  Ngrammzaehler zaehler_;
  std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> ids_;
  std::vector<std::uint32_t> ascii_;  // ids of one-byte symbols, or kKeine
  std::vector<std::string> alphabet_, klartext_;
  std::vector<std::uint32_t> puffer_;
  std::string symboltext_;
};

// The whole text at once, fed in pieces of 1 MiB; stops between pieces when *halt turns
// true and then returns nothing.
std::unique_ptr<Auswertung> auswerten(std::string_view text, const vontext::Art& art,
                                      bool mitText = false,
                                      const std::atomic<bool>* halt = nullptr);

}  // namespace el::gedaechtnis
