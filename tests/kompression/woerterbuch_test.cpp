// LZ78 and LZW: small texts worked by hand, their lengths as the pairs and codes cost,
// the characters as clusters, and round trips.
#include "kompression/woerterbuch.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "kompression/zeichenfolge.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using kompression::kKeinZeichen;
using kompression::Lz78Paar;

struct Lz78Beispiel {
  std::string name;
  std::string text;
  std::vector<Lz78Paar> paare;
  std::uint64_t laenge;
};

class Lz78Hand : public testing::TestWithParam<Lz78Beispiel> {};

TEST_P(Lz78Hand, PairsAndLength) {
  const Lz78Beispiel& b = GetParam();
  const kompression::Zeichenfolge z = kompression::zeichenfolge(b.text);
  const kompression::Lz78 l = kompression::lz78Codieren(z.folge, z.alphabet.size());
  EXPECT_EQ(l.paare, b.paare);
  EXPECT_EQ(l.laenge, b.laenge);
  EXPECT_EQ(kompression::lz78Decodieren(l.paare), z.folge);
}

// a = 0, b = 1 (by code point). The i-th pair costs ceil(ld i) + ceil(ld K).
INSTANTIATE_TEST_SUITE_P(
    Woerterbuch, Lz78Hand,
    testing::Values(Lz78Beispiel{"empty", "", {}, 0},
                    // a | aa | a(end): index bits 0 + 1 + 2, characters free (K = 1).
                    Lz78Beispiel{"aaaa", "aaaa", {{0, 0}, {1, 0}, {1, kKeinZeichen}}, 3},
                    // a | b | ab: 0 + 1 + 2, plus 3 characters of 1 bit.
                    Lz78Beispiel{"abab", "abab", {{0, 0}, {0, 1}, {1, 1}}, 6},
                    // a | b | ab | aba: 0 + 1 + 2 + 2, plus 4.
                    Lz78Beispiel{"abababa", "abababa", {{0, 0}, {0, 1}, {1, 1}, {3, 0}}, 9},
                    // b a: b is 1 though it comes first.
                    Lz78Beispiel{"code point order", "ba", {{0, 1}, {0, 0}}, 3}),
    test::NachName{});

struct LzwBeispiel {
  std::string name;
  std::string text;
  std::vector<std::uint32_t> codes;
  std::uint64_t laenge;
};

class LzwHand : public testing::TestWithParam<LzwBeispiel> {};

TEST_P(LzwHand, CodesAndLength) {
  const LzwBeispiel& b = GetParam();
  const kompression::Zeichenfolge z = kompression::zeichenfolge(b.text);
  const kompression::Lzw l = kompression::lzwCodieren(z.folge, z.alphabet.size());
  EXPECT_EQ(l.codes, b.codes);
  EXPECT_EQ(l.laenge, b.laenge);
  EXPECT_EQ(kompression::lzwDecodieren(l.codes, z.alphabet.size()), z.folge);
}

// The i-th code (from 0) costs ceil(ld (K + i)).
INSTANTIATE_TEST_SUITE_P(
    Woerterbuch, LzwHand,
    testing::Values(LzwBeispiel{"empty", "", {}, 0}, LzwBeispiel{"one character", "a", {0}, 0},
                    // a | aa | a: 0 + 1 + 2 bits (K = 1).
                    LzwBeispiel{"aaaa", "aaaa", {0, 1, 0}, 3},
                    // a b ab aba: the last code is the phrase just being defined.
                    LzwBeispiel{"abababa", "abababa", {0, 1, 2, 4}, 1 + 2 + 2 + 3},
                    LzwBeispiel{"code point order", "ba", {1, 0}, 1 + 2}),
    test::NachName{});

TEST(Zeichenfolge, ClustersOfTheNfcTextByCodePoint) {
  // "ä" twice, once composed and once as a + combining diaeresis; CR LF is one character.
  const kompression::Zeichenfolge z = kompression::zeichenfolge("b\u00E4ba\u0308\r\n");
  EXPECT_EQ(z.alphabet, (std::vector<std::string>{"\r\n", "b", "\u00E4"}));
  EXPECT_EQ(z.folge, (std::vector<std::uint32_t>{1, 2, 1, 2, 0}));
  EXPECT_EQ(kompression::text(z, z.folge), "b\u00E4b\u00E4\r\n");
}

TEST(Woerterbuch, RefusesCodesNotYetKnown) {
  EXPECT_FALSE(kompression::lzwDecodieren({0, 5}, 2));
  EXPECT_FALSE(kompression::lzwDecodieren({2}, 2));  // nothing defined before the first
  EXPECT_FALSE(kompression::lz78Decodieren({{0, 0}, {3, 1}}));
}

struct Text {
  std::string name;
  std::vector<std::uint32_t> folge;
  std::size_t k;
};

std::vector<std::uint32_t> zufaellig(std::size_t n, std::uint32_t k, std::uint32_t saat) {
  std::mt19937 g(saat);
  std::vector<std::uint32_t> f(n);
  for (auto& c : f) c = static_cast<std::uint32_t>(g() % k);
  return f;
}

std::vector<std::uint32_t> alleVerschieden(std::uint32_t n) {
  std::vector<std::uint32_t> f(n);
  for (std::uint32_t i = 0; i < n; ++i) f[i] = i;
  return f;
}

class WoerterbuchRunde : public testing::TestWithParam<Text> {};

TEST_P(WoerterbuchRunde, Lz78PhrasesDistinctAndJoinedTheText) {
  const Text& t = GetParam();
  const kompression::Lz78 l = kompression::lz78Codieren(t.folge, t.k);
  // Phrase i is phrase paare[i - 1].phrase extended by its character.
  std::vector<std::vector<std::uint32_t>> phrasen{{}};
  std::vector<std::uint32_t> zusammen;
  std::set<std::vector<std::uint32_t>> verschieden;
  for (std::size_t i = 0; i < l.paare.size(); ++i) {
    std::vector<std::uint32_t> ph = phrasen.at(l.paare[i].phrase);
    if (l.paare[i].zeichen != kKeinZeichen) {
      ph.push_back(l.paare[i].zeichen);
      EXPECT_TRUE(verschieden.insert(ph).second) << "pair " << i + 1;
    } else {
      EXPECT_EQ(i + 1, l.paare.size()) << "only the last pair lacks a character";
    }
    zusammen.insert(zusammen.end(), ph.begin(), ph.end());
    phrasen.push_back(ph);
  }
  EXPECT_EQ(zusammen, t.folge);
  EXPECT_EQ(kompression::lz78Decodieren(l.paare), t.folge);
}

TEST_P(WoerterbuchRunde, LzwDecodesBack) {
  const Text& t = GetParam();
  const kompression::Lzw l = kompression::lzwCodieren(t.folge, t.k);
  EXPECT_EQ(kompression::lzwDecodieren(l.codes, t.k), t.folge);
}

INSTANTIATE_TEST_SUITE_P(Woerterbuch, WoerterbuchRunde,
                         testing::Values(Text{"one symbol repeated",
                                              std::vector<std::uint32_t>(10'000, 0), 1},
                                         Text{"all distinct", alleVerschieden(300), 300},
                                         Text{"random of 2", zufaellig(20'000, 2, 1), 2},
                                         Text{"random of 256", zufaellig(20'000, 256, 2), 256}),
                         test::NachName{});

}  // namespace
}  // namespace el
