// The picture window "Grafik" as plain data: everything it draws, computed from the
// program state and the record of the current code. The window only paints this; the
// driver prints it. Figures the report prints are the report's values in its digits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coding/schrittprotokoll.h"
#include "grafik/aktueller_code.h"
#include "state/sitzung.h"

namespace el::grafik {

// ---- Page "Verteilung" -----------------------------------------------------------------

struct Balken {
  int zeile = -1;
  std::string symbol;
  float p = 0;
  float term = 0;  // -p ld p by the report's own H; 0 where p is not positive
  bool operator==(const Balken&) const = default;
};

struct Punkt {
  double x = 0, y = 0;
  bool operator==(const Punkt&) const = default;
};

// A logarithmic axis: its range, and the powers of ten within it (at least two).
struct LogAchse {
  double von = 1, bis = 10;
  std::vector<double> dekaden;
  bool operator==(const LogAchse&) const = default;
};

// The power-law fit p = a * k^b of report mode 4, drawn on log-log axes.
struct Anpassung {
  double a = 0;                      // TempKonst
  double b = 0;                      // TempExp
  std::optional<double> temperatur;  // -1/b as the report prints it; empty: " unendlich"
  double r2 = 0;                     // TempKorr as the report prints it
  std::string aText, bText, temperaturText, r2Text;
  std::vector<Punkt> punkte;  // (rank, p) of the listed rows with p > 0
  std::vector<Punkt> linie;   // a * k^b over the ranks, evenly spaced in log k
  LogAchse x, y;
  bool operator==(const Anpassung&) const = default;
};

struct Verteilungsbild {
  std::vector<Balken> balken;  // the listed rows in list order (= by rank)
  float maxTerm = 0;           // the largest possible term, H(1/e)
  std::string maxTermText;
  std::optional<Anpassung> anpassung;  // report mode 4 only
  bool operator==(const Verteilungsbild&) const = default;
};

// ---- Page "Codebaum" -------------------------------------------------------------------

struct Codekennzahlen {
  double entropie = 0;  // the report's entropy (SummeH) as printed
  std::string entropieText;
  double laenge = 0;  // the report's mean code length (CodeAufwand) as printed, in bits
  std::string laengeText;
  double laengeZiffern = 0;  // sum of p * word length, in code digits
  std::string laengeZiffernText;
  double redundanz = 0;  // laenge - entropie, in bits
  std::string redundanzText;
  std::optional<double> effizienz;  // entropie / laenge; empty when laenge is 0
  std::string effizienzText;
  double kraft = 0;  // sum of zweige^-length
  std::string kraftText;
  bool praefixfrei = true;
  bool vollstaendig = false;
  bool operator==(const Codekennzahlen&) const = default;
};

// Trees with many leaves are drawn from left to right, the leaves one below the other.
inline constexpr int kQuerAbBlaettern = 17;

struct Codebild {
  Codeart art = Codeart::Huffmann;
  int zweige = 2;
  std::vector<Codezeile> zeilen;     // the listed rows in list order with their words
  std::vector<int> protokollZeilen;  // the list when the command started
  std::vector<Schritt> schritte;
  Codekennzahlen kennzahlen;
  bool quer = false;  // draw left to right (the full tree has kQuerAbBlaettern leaves or more)
  bool operator==(const Codebild&) const = default;
};

struct GrafikModell {
  Verteilungsbild verteilung;
  std::optional<Codebild> code;  // empty while no code is current: no tree, no figures
  bool operator==(const GrafikModell&) const = default;
};

// The whole picture of s. `code` is the record of the current code as its owner keeps
// it (empty while none is current).
GrafikModell grafikModell(const Sitzung& s, const std::optional<Schrittprotokoll>& code);

}  // namespace el::grafik
