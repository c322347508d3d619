// A discrete memoryless channel given by its transition matrix P(y|x): one row per input
// x, one column per output y, every row a distribution. The presets build it from their
// parameter; `matrixLesen` reads a typed matrix and checks it as the acceptance checks a
// list, refusing it whole with one German message per bad row.
// It computes no measure (see information.h and kapazitaet.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace el::kanal {

inline constexpr int kHoechstens = 16;  // the most inputs and outputs of a typed matrix

enum class Art { Bsc, Bec, Z, Symmetrisch, Matrix };

struct Kanal {
  Art art = Art::Bsc;
  double parameter = 0;  // p of BSC, Z and the symmetric channel, ε of BEC; 0 for a matrix
  int q = 2;             // the alphabet size of the symmetric channel
  std::vector<std::vector<double>> p;  // p[x][y] = P(y|x)
  int eingaenge() const { return static_cast<int>(p.size()); }
  int ausgaenge() const { return p.empty() ? 0 : static_cast<int>(p.front().size()); }
  bool operator==(const Kanal&) const = default;
};

// Presets; the parameter must lie in [0, 1] and q must be at least 2 (the driver refuses
// anything else before calling them).
//   bsc(p):  0 -> 1 and 1 -> 0 with probability p.
//   bec(e):  each input erased to the output "?" (the last column) with probability e.
//   z(p):    0 arrives as 0; 1 turns into 0 with probability p.
//   symmetrisch(q, p): q inputs and outputs; x arrives as x with 1 - p, as each other
//   symbol with p / (q - 1).
Kanal bsc(double p);
Kanal bec(double e);
Kanal z(double p);
Kanal symmetrisch(int q, double p);

// The name of the channel as the page titles it: "BSC(p = 0.11)", "BEC(ε = 0.3)",
// "Z-Kanal(p = 0.5)", "symmetrischer Kanal(q = 4, p = 0.1)", "Matrix 3 × 4".
std::string name(const Kanal& k);

// A typed matrix: rows separated by CR LF (a lone LF or CR too), entries by TAB, each
// entry a number in the program's own syntax (the syntax Val reads, nothing else on the
// entry but blanks around it). A row is accepted as the acceptance accepts a list: every
// entry between 0 and 1, and the running sum in single precision exactly 1. Empty lines
// at the end are ignored. The matrix is taken only when every row is good; the entries are
// the single-precision values, each row divided by its exact sum so that it is a
// distribution in double precision.
struct Matrixlesung {
  std::optional<Kanal> kanal;
  std::vector<std::string> fehler;  // one German message per bad row or per fault of shape
};
Matrixlesung matrixLesen(std::string_view text);

// Whether the text is one whole number in the syntax Val reads (optional sign, digits
// with an optional ".", optional exponent), blanks and TABs around it allowed.
bool istZahl(std::string_view text);

}  // namespace el::kanal
