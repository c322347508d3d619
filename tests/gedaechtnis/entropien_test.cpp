// N-gram entropies of texts whose true values are known: one repeated letter, a period of
// two, a Markov chain of order 1, and the alphabet-size rule for F_0.
#include "gedaechtnis/entropien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "gedaechtnis/auswertung.h"
#include "gedaechtnis/naeherung.h"
#include "support/zeilenname.h"
#include "vontext/voreinstellungen.h"

namespace el::gedaechtnis {
namespace {

std::string wiederholt(const std::string& stueck, std::size_t mal) {
  std::string t;
  for (std::size_t i = 0; i < mal; ++i) t += stueck;
  return t;
}

std::vector<Entropiezeile> reihe(const std::string& text, const char* option, int nmax) {
  Auswertung a(*vontext::artNachName(option), false, std::max(nmax, 1));
  a.einlesen(text);
  a.abschliessen();
  return entropien(a.zaehler(), nmax);
}

// F_N for N = 0, 1, 2, ... as far as given; nullopt: not checked.
struct Fall {
  const char* name;
  std::string text;
  const char* option;
  std::vector<std::optional<double>> f;
  double toleranz;
};
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

class Entropien : public testing::TestWithParam<Fall> {};

TEST_P(Entropien, FnAsKnown) {
  const Fall& fall = GetParam();
  const std::vector<Entropiezeile> r = reihe(fall.text, fall.option, kHoechstesN);
  ASSERT_EQ(r.size(), static_cast<std::size_t>(kHoechstesN) + 1);
  for (std::size_t n = 0; n < fall.f.size(); ++n) {
    if (fall.f[n]) {
      EXPECT_NEAR(r[n].F, *fall.f[n], fall.toleranz) << "N = " << n;
    }
  }
  // F_N = H_N - H_(N-1) (never below 0) and H_N / N follow from the same figures.
  for (std::size_t n = 1; n < r.size(); ++n) {
    EXPECT_NEAR(r[n].F, std::max(0.0, r[n].H - r[n - 1].H), 1e-12) << "N = " << n;
    ASSERT_TRUE(r[n].HnN.has_value());
    EXPECT_NEAR(*r[n].HnN, r[n].H / static_cast<double>(n), 1e-12);
  }
}

const std::optional<double> kFrei;  // not checked

INSTANTIATE_TEST_SUITE_P(
    Gedaechtnis, Entropien,
    testing::Values(
        // One symbol: F_0 = ld 1 = 0 and nothing to learn at any N.
        Fall{"one repeated letter",
             std::string(5000, 'a'),
             "buchstaben",
             {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
             0.0},
        // Period two: each letter tells the next exactly.
        Fall{"abab period two",
             wiederholt("ab", 20000),
             "buchstaben",
             {1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
             1e-4},
        // Period three with an alphabet of three: ld 3 once, then nothing new.
        Fall{"abcabc period three",
             wiederholt("abc", 20000),
             "buchstaben",
             {std::log2(3.0), std::log2(3.0), 0.0, 0.0},
             1e-4},
        // F_0 = ld S, whatever the frequencies: 26 letters, one of them very common.
        Fall{"alphabet of 26 letters",
             wiederholt("abcdefghijklmnopqrstuvwxyz", 3) + std::string(1000, 'e'),
             "buchstaben",
             {std::log2(26.0)},
             1e-12},
        // Case folding halves the alphabet: "AaBb" is two letters.
        Fall{"alphabet after folding", wiederholt("AaBb", 10), "buchstaben", {1.0}, 1e-12},
        // Without folding the same text has four characters.
        Fall{"alphabet without folding", wiederholt("AaBb", 10), "zeichen", {2.0}, 1e-12},
        // Words: the alphabet is the vocabulary.
        Fall{"alphabet of words",
             wiederholt("eins zwei drei vier fuenf ", 50),
             "woerter",
             {std::log2(5.0), std::log2(5.0), 0.0},
             1e-3}),
    test::NachName{});

// A Markov chain of order 1 over three symbols with a doubly stochastic matrix: its
// stationary law is uniform, so F_1 = ld 3, and F_N for N >= 2 is the conditional
// entropy H(0.7, 0.2, 0.1) of each row.
TEST(Gedaechtnis, MarkovChainOfOrderOne) {
  constexpr double kUebergang[3][3] = {{0.7, 0.2, 0.1}, {0.1, 0.7, 0.2}, {0.2, 0.1, 0.7}};
  double bedingt = 0;
  for (double p : kUebergang[0]) bedingt -= p * std::log2(p);
  std::mt19937 g(12345);
  std::string text;
  int zustand = 0;
  for (int i = 0; i < 400000; ++i) {
    const double u = static_cast<double>(gleichverteilt(g, 1u << 30)) / (1u << 30);
    double summe = 0;
    int naechster = 2;
    for (int j = 0; j < 3; ++j) {
      summe += kUebergang[zustand][j];
      if (u < summe) {
        naechster = j;
        break;
      }
    }
    zustand = naechster;
    text += static_cast<char>('a' + zustand);
  }
  const std::vector<Entropiezeile> r = reihe(text, "buchstaben", 4);
  EXPECT_NEAR(r[1].F, std::log2(3.0), 0.01);
  EXPECT_NEAR(r[2].F, bedingt, 0.01);
  // Memory beyond one symbol tells nothing more.
  EXPECT_NEAR(r[3].F, bedingt, 0.01);
  EXPECT_FALSE(r[4].duenn);
}

// The tables are filled in blocks; an N-gram that spans two blocks or two pieces of the
// text must count like any other. Compared with plain counting of substrings.
TEST(Gedaechtnis, CountsAcrossBlocksAndPiecesAsSubstrings) {
  std::mt19937 g(7);
  std::string text;
  for (int i = 0; i < 70000; ++i) text += static_cast<char>('a' + gleichverteilt(g, 4));
  Auswertung a(*vontext::artNachName("buchstaben"));
  for (std::size_t pos = 0, stueck = 1; pos < text.size(); pos += stueck, stueck = stueck * 3 + 1) {
    a.einlesen(std::string_view(text).substr(pos, stueck));
  }
  a.abschliessen();
  const std::vector<Entropiezeile> r = entropien(a.zaehler(), kHoechstesN);
  for (int n = 1; n <= kHoechstesN; ++n) {
    std::map<std::string, int> zaehlung;
    for (std::size_t i = 0; i + static_cast<std::size_t>(n) <= text.size(); ++i) {
      ++zaehlung[text.substr(i, static_cast<std::size_t>(n))];
    }
    const auto gesamt = static_cast<double>(text.size() - static_cast<std::size_t>(n) + 1);
    double h = 0;
    for (const auto& [s, c] : zaehlung) h -= c / gesamt * std::log2(c / gesamt);
    EXPECT_EQ(r[static_cast<std::size_t>(n)].verschieden, zaehlung.size()) << "N = " << n;
    EXPECT_EQ(r[static_cast<std::size_t>(n)].anzahl, static_cast<std::uint64_t>(gesamt));
    EXPECT_NEAR(r[static_cast<std::size_t>(n)].H, h, 1e-9) << "N = " << n;
  }
}

// Too little text for N: marked from the first such N on, and every N after it.
TEST(Gedaechtnis, SparseFromWhereTheTextRunsOut) {
  std::mt19937 g(3);
  std::string text;
  for (int i = 0; i < 2000; ++i) text += static_cast<char>('a' + gleichverteilt(g, 4));
  const std::vector<Entropiezeile> r = reihe(text, "buchstaben", kHoechstesN);
  // 4^3 = 64 triples in 2000 letters are well filled; 4^6 = 4096 sextuples are not.
  EXPECT_FALSE(r[3].duenn);
  EXPECT_TRUE(r[6].duenn);
  for (std::size_t n = 1; n < r.size(); ++n) {
    if (r[n - 1].duenn) {
      EXPECT_TRUE(r[n].duenn) << "N = " << n;
    }
  }
}

// A text shorter than N has no N-gram: H_N = 0 there, marked sparse, and nothing breaks.
// "abababab": H_2 over 7 pairs is a little below H_1 over 8 letters; F_2 must still not
// be negative, nor the redundancy above 1.
TEST(Gedaechtnis, ShortTextGivesNoNegativeF) {
  for (const Entropiezeile& e : reihe("abababab", "buchstaben", 3)) {
    EXPECT_GE(e.F, 0.0) << "N = " << e.n;
    if (e.redundanz) {
      EXPECT_LE(*e.redundanz, 1.0) << "N = " << e.n;
    }
  }
}

TEST(Gedaechtnis, TextShorterThanN) {
  const std::vector<Entropiezeile> r = reihe("abc", "buchstaben", kHoechstesN);
  EXPECT_EQ(r[3].anzahl, 1u);
  EXPECT_EQ(r[4].anzahl, 0u);
  EXPECT_EQ(r[4].verschieden, 0u);
  EXPECT_EQ(r[4].H, 0.0);
  EXPECT_TRUE(r[4].duenn);
  EXPECT_TRUE(r[8].duenn);
}

}  // namespace
}  // namespace el::gedaechtnis
