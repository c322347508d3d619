#include "grafik/kennzahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace el::grafik {
namespace {

struct Fall {
  const char* name;
  std::vector<float> p;
  std::vector<std::string> worte;
  int zweige;
  double kraft;
  bool praefixfrei;
  bool vollstaendig;
};

std::vector<Codezeile> zeilenAus(const Fall& f) {
  std::vector<Codezeile> z;
  for (std::size_t i = 0; i < f.worte.size(); ++i) {
    z.push_back({static_cast<int>(i), "", f.p[i], f.worte[i]});
  }
  return z;
}

TEST(Kennzahlen, AgainstDirectComputation) {
  const std::vector<Fall> faelle{
      {"Huffmann .4 .3 .2 .1", {.4f, .3f, .2f, .1f}, {"0", "11", "101", "100"}, 2, 1, true, true},
      {"Fano .5 .25 .125 .125",
       {.5f, .25f, .125f, .125f},
       {"1", "01", "001", "000"},
       2,
       1,
       true,
       true},
      {"Huffmann3 .3 .25 .2 .15 .1",
       {.3f, .25f, .2f, .15f, .1f},
       {"1", "0", "22", "21", "20"},
       3,
       1,
       true,
       true},
      {"ternary, one branch missing",
       {.4f, .3f, .2f, .1f},
       {"1", "0", "21", "20"},
       3,
       1.0 / 3 + 1.0 / 3 + 1.0 / 9 + 1.0 / 9,
       true,
       false},
      {"langer Baum .5 .25 .25", {.5f, .25f, .25f}, {"1", "01", "001"}, 2, 0.875, true, false},
      {"Fano .25 .25 gives 11 10", {.25f, .25f}, {"11", "10"}, 2, 0.5, true, false},
      {"prefix 1 10 0", {.5f, .25f, .25f}, {"1", "10", "0"}, 2, 1.25, false, false},
      // Kraft sum exactly 1, and still no prefix code.
      {"duplicates 1 1", {.5f, .5f}, {"1", "1"}, 2, 1, false, false},
      {"p = 0 takes no part in H", {1.0f, 0.0f}, {"1", "0"}, 2, 1, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Kennzahlen k = berechneKennzahlen(zeilenAus(f), f.zweige);
    double h = 0, l = 0;
    for (std::size_t i = 0; i < f.p.size(); ++i) {
      const double p = f.p[i];
      if (p > 0) h += -p * std::log2(p);
      l += p * static_cast<double>(f.worte[i].size());
    }
    const double bit = l * std::log2(static_cast<double>(f.zweige));
    EXPECT_DOUBLE_EQ(k.entropie, h);
    EXPECT_DOUBLE_EQ(k.laengeZiffern, l);
    EXPECT_DOUBLE_EQ(k.laengeBit, bit);
    EXPECT_DOUBLE_EQ(k.redundanz, bit - h);
    ASSERT_TRUE(k.effizienz.has_value());
    EXPECT_DOUBLE_EQ(*k.effizienz, h / bit);
    EXPECT_DOUBLE_EQ(k.kraftSumme, f.kraft);
    EXPECT_EQ(k.praefixfrei, f.praefixfrei);
    EXPECT_EQ(k.vollstaendig, f.vollstaendig);
  }
}

TEST(Kennzahlen, WorkedValues) {
  // The binary mean length is the report's Code-Aufwand.
  const Kennzahlen huff = berechneKennzahlen(
      {{0, "", .4f, "0"}, {1, "", .3f, "11"}, {2, "", .2f, "101"}, {3, "", .1f, "100"}}, 2);
  EXPECT_EQ(huff.laengeZiffern, 1.9000000432133675);
  EXPECT_EQ(huff.laengeBit, huff.laengeZiffern);
  // Dyadic probabilities: H = L = 1.75 exactly, no redundancy, efficiency 1.
  const Kennzahlen fano = berechneKennzahlen(
      {{0, "", .5f, "1"}, {1, "", .25f, "01"}, {2, "", .125f, "001"}, {3, "", .125f, "000"}}, 2);
  EXPECT_EQ(fano.entropie, 1.75);
  EXPECT_EQ(fano.laengeZiffern, 1.75);
  EXPECT_EQ(fano.redundanz, 0);
  EXPECT_EQ(fano.effizienz, 1.0);
}

TEST(Kennzahlen, EdgeCases) {
  // One symbol with the empty word: complete, but no mean length to divide by.
  const Kennzahlen eins = berechneKennzahlen({{0, "A", 1.0f, ""}}, 2);
  EXPECT_EQ(eins.laengeBit, 0);
  EXPECT_FALSE(eins.effizienz.has_value());
  EXPECT_EQ(eins.kraftSumme, 1);
  EXPECT_TRUE(eins.vollstaendig);

  const Kennzahlen leer = berechneKennzahlen({}, 2);
  EXPECT_EQ(leer.entropie, 0);
  EXPECT_FALSE(leer.effizienz.has_value());
  EXPECT_EQ(leer.kraftSumme, 0);
  EXPECT_FALSE(leer.vollstaendig);

  // Long tree of 100 symbols: the Kraft sum 1 - 2^-100 rounds to 1 in double, yet one
  // word of 100 zeros is missing.
  std::vector<Codezeile> lang;
  std::string wort = "1";
  for (int i = 0; i < 100; ++i, wort = "0" + wort) lang.push_back({i, "", 0.01f, wort});
  const Kennzahlen k = berechneKennzahlen(lang, 2);
  EXPECT_EQ(k.kraftSumme, 1);
  EXPECT_TRUE(k.praefixfrei);
  EXPECT_FALSE(k.vollstaendig);
}

}  // namespace
}  // namespace el::grafik
