// The page "Gedächtnis" of the window Grafik as plain data: the N-gram entropies of the
// text as a table and as a chart of F_N and H_N / N against N (with Shannon's 1951 values
// for English as reference points when the text is English-like), the note on sparse
// rows, and the comparison of F_1, the best F_N and the lab's Huffman code of the single
// symbols with real compressors, with a short German explanation. The page only paints
// this; the approximations come from naeherung.h.
//
// Cost: the table and chart are linear in N; the Huffman code runs once on the table of
// single symbols (at most 256 rows). The compressors are the slow part and are computed
// apart (kompressionswerte), so a worker can run them after the table is shown.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gedaechtnis/auswertung.h"
#include "gedaechtnis/entropien.h"
#include "gedaechtnis/kompression.h"

namespace el::gedaechtnis {

struct Punkt {
  double x = 0, y = 0;
  bool operator==(const Punkt&) const = default;
};

// Shannon's estimates for printed English, drawn beside the text's own values.
struct Referenz {
  std::string beschriftung;   // "Shannon 1951, 27 Zeichen (mit Leerzeichen)"
  std::string quelle;         // the full source
  std::vector<Punkt> punkte;  // (N, F_N) for N = 0 to 3
  bool operator==(const Referenz&) const = default;
};

// Sizes of the symbols written out as text, after each compressor.
struct Kompressionswerte {
  std::array<std::uint64_t, kVerfahren.size()> bytes{};  // in the order of kVerfahren
  std::uint64_t symbole = 0;
  bool operator==(const Kompressionswerte&) const = default;
};

// One bar of the comparison, in bits per symbol.
struct Vergleichswert {
  std::string name;  // "F₁ (Einzelzeichen)", "Huffman-Code", "zlib -9", ...
  double bits = 0;
  std::string bitsText;
  bool kompressor = false;
  bool operator==(const Vergleichswert&) const = default;
};

struct Gedaechtnisbild {
  std::size_t symbole = 0;   // the alphabet size S
  std::uint64_t laenge = 0;  // symbols in the text
  std::vector<Entropiezeile> zeilen;
  std::vector<std::string> spalten;              // headings of the table
  std::vector<std::vector<std::string>> zellen;  // the rows as texts
  std::vector<Punkt> kurveF;                     // (N, F_N), N = 0 to nmax
  std::vector<Punkt> kurveHnN;                   // (N, H_N / N), N = 1 to nmax
  double xBis = 8;                               // the N axis runs from 0 to xBis
  double yBis = 5;                               // the bits axis from 0 to yBis
  std::optional<int> duennAb;                    // the first sparse N, drawn shaded from there on
  std::string duennHinweis;                      // German; empty when no row is sparse
  std::optional<Referenz> referenz;              // English-like texts only
  std::optional<double> bestesF;                 // the smallest F_N of the rows not sparse, N >= 1
  std::optional<int> bestesN;
  std::optional<double> huffman;  // mean length of the lab's binary Huffman code
  bool huffmanMitRest = false;    // more than 256 symbols: the code ran on the folded table
  std::vector<Vergleichswert> vergleich;
  std::string erklaerung;  // German: why compressors beat F_1, and why none reaches the rate
  bool operator==(const Gedaechtnisbild&) const = default;
};

// The text is English-like: its letters are mostly a to z and their frequencies lie
// nearer the English than the German table (vontext's samples), within a small distance.
bool englischArtig(const vontext::Haeufigkeiten& h);

// The symbols written out (Auswertung made with mitText) after each compressor, the three
// at once (stand shows how far each has got); nothing when *halt turned true. Throws
// std::bad_alloc when a compressor ran out of memory.
std::optional<Kompressionswerte> kompressionswerte(const Auswertung& a,
                                                   const std::atomic<bool>* halt = nullptr,
                                                   Kompressionsstand* stand = nullptr);

Gedaechtnisbild gedaechtnisbild(const Auswertung& a, int nmax,
                                const std::optional<Kompressionswerte>& k);

}  // namespace el::gedaechtnis
