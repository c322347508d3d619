// The exact-sum writer: entry lines for the input pane that the acceptance takes with the
// sum exactly 1 and every symbol listed.
//
// How: the acceptance adds the values in single precision, line by line, and a line with
// the value 1 takes the rest of the sum. The lines are written from the least to the most
// probable symbol; the most probable one comes last with the value 1 and takes the rest,
// so the running sum stays far below 1 until then (it is at most 1 - 1/N) and reaches 1
// exactly on the last line. Adding the small values first keeps the rounding of the
// running sum small. Lines of equal single-precision share form a run that gets one value
// (so they stay equal in every report) when the running sum after the whole run is then
// within 2^-22 of the exact partial sum; otherwise each line of the run is corrected on
// its own. The bound holds after every run; inside a run of one value the running sum may
// stray a little further (2.425E-07 has been seen) before the run's end brings it back. Each value
// is written as the shortest decimal that the acceptance reads back to exactly the chosen
// single-precision number. Every value, the rest included, then lies within about 2.4E-07 (2^-22)
// of its share.
//
// The acceptance's single-precision sum is exactly 1; the exact sum of the accepted
// single-precision values may differ from 1 by a few 1E-07, as any such list does.
//
// The acceptance sorts the list stably by probability, so symbols of equal value end up
// in the order given here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace el::vontext {

struct Posten {
  std::string symbol;  // TAB, CR and LF are written as "␉", "↵", "↵"
  double gewicht;      // a count or a probability, >= 0; the shares are gewicht / total
};

// At most 256 entries. Entries of weight 0 are written with the value 0 first (the
// acceptance writes and does not list them); a positive weight too small for single
// precision is written as the least normal single-precision number, so that it is listed.
// Without any positive weight the text is empty. Throws std::invalid_argument for more
// than 256 entries or a negative or non-finite weight.
std::string eingabezeilen(const std::vector<Posten>& posten);

// The text of a value that the acceptance (Val, then single precision) reads back as
// exactly v: the shortest such decimal.
std::string wertText(float v);

// A symbol text as an entry line can hold it: TAB "␉", CR LF, CR and LF "↵".
std::string zeilenfest(const std::string& symbol);

}  // namespace el::vontext
