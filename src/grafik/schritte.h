// The steps by which a coding command builds its words, as plain data, and their replay.
// The commands may record steps while they run; recording never changes what they build.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/sitzung.h"

namespace el::grafik {

enum class Codeart { shannon1, shannon, LangerBaum, Fano, Huffmann, Huffmann3 };

// Where a step puts its digits: in front of the word (Huffman merges) or behind it.
enum class Stelle { Vorne, Hinten };

// Digits that one table row receives in one step (usually one digit).
struct Zuteilung {
  int zeile = -1;
  std::string ziffern;
};

// Huffman: one merge. The groups in the order of their digits ("0" first: the leader's
// group), each with its rows and its weight before the merge.
struct Zusammenlegung {
  struct Gruppe {
    std::vector<int> zeilen;
    float gewicht = 0;
    char ziffer = '0';
  };
  std::vector<Gruppe> gruppen;
  int leiter = -1;    // row that leads the new group
  float gewicht = 0;  // weight of the new group
};

// Fano: one split of the segment of positions anfang to ende - 1. Positions before
// schnitt form the upper part ("1"), the rest the lower part ("0").
struct Teilung {
  int anfang = 0;
  int ende = 0;
  double ziel = 0;   // target t
  double fehlt = 0;  // shortfall t - B
  double ueber = 0;  // excess S - t
  int kreuzung = 0;  // crossing position b
  int schnitt = 0;   // cut d
};

// Block codes: one group of positions anfang to ende - 1 receiving `stellen` digits of
// its own. shannon: group `nummer` (the leftovers' completion has nummer -1), trenner
// when the separator "0" is written. shannon1: nummer 0 gives the f-digit prefixes,
// nummer 1 the final digit of the long words.
struct Blockgruppe {
  int nummer = 0;
  int anfang = 0;
  int ende = 0;
  int stellen = 0;
  bool trenner = false;
};

// Long tree: at level `stufe` the position of that number gets "1", every later one "0".
struct Baumstufe {
  int stufe = 0;
};

using Schrittinfo = std::variant<std::monostate, Zusammenlegung, Teilung, Blockgruppe, Baumstufe>;

struct Schritt {
  Stelle stelle = Stelle::Hinten;
  std::vector<Zuteilung> zuteilungen;
  Schrittinfo info;
};

// The record of one run of a coding command.
struct Protokoll {
  Codeart art = Codeart::Huffmann;
  std::vector<int> zeilen;  // the listed rows in list order when the command started
  std::vector<Schritt> schritte;
};

// The words of `zeilen` (parallel to it) after the first `anzahl` steps, starting from
// empty words. Steps beyond the end are ignored, and so are digits for rows not listed.
std::vector<std::string> replay(const std::vector<Schritt>& schritte, std::size_t anzahl,
                                const std::vector<int>& zeilen);

// While a Mitschnitt lives, every coding command run on its Sitzung records into its
// Protokoll. One listener per Sitzung; a later one replaces an earlier one until it ends.
class Mitschnitt {
 public:
  Mitschnitt(const Sitzung& s, Protokoll& p);
  ~Mitschnitt();
  Mitschnitt(const Mitschnitt&) = delete;
  Mitschnitt& operator=(const Mitschnitt&) = delete;

 private:
  const Sitzung* sitzung_;
  Protokoll* vorher_;
};

// For the coding commands: the Protokoll listening to s, cleared and started with the
// code and the current list; nullptr when nobody listens (then nothing is to be recorded).
Protokoll* protokollBeginnen(const Sitzung& s, Codeart art);

// What a coding command holds while it runs: starts the Protokoll of s if one listens, and
// otherwise does nothing at every call. It only copies what it is given.
class Aufzeichner {
 public:
  Aufzeichner(const Sitzung& s, Codeart art) : protokoll_(protokollBeginnen(s, art)) {}
  bool aktiv() const { return protokoll_ != nullptr; }
  // Opens the next step; later calls of gib add to it.
  void schritt(Stelle stelle, Schrittinfo info = {});
  void gib(int zeile, std::string_view ziffern);
  // The step opened last, for info known only after its digits; nullptr when inactive or
  // before the first step.
  Schritt* letzter();

 private:
  Protokoll* protokoll_;
};

}  // namespace el::grafik
