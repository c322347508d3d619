#include <gtest/gtest.h>

#include <limits>

#include "coding/codier_lauf.h"
#include "support/zeilenname.h"

namespace el::test {
namespace {

using W = std::vector<std::string>;

struct Fall {
  const char* name;
  std::vector<float> p;  // input order; the list is sorted by descending p
  W worte;               // by position
  double aufwand;        // < 0: not checked
};

void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

// Rows: worked examples and edge cases, and lists on which the split once repeated for
// ever, the words growing without end.
class FanoFaelle : public testing::TestWithParam<Fall> {};

TEST_P(FanoFaelle, Words) {
  const Fall& c = GetParam();
  CodierLauf l;
  l.liste(c.p);
  Fano_Click(l.s, l.v);
  EXPECT_EQ(l.worte(), c.worte);
  if (c.aufwand >= 0) {
    EXPECT_EQ(l.s.CodeAufwand, c.aufwand);
  }
  EXPECT_EQ(l.s.Modus, 5);
}

const float d = 1.0f / 3, f = 1.0f / 6;

INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdgeCases, FanoFaelle,
    testing::ValuesIn(std::vector<Fall>{
        {".4 .3 .2 .1", {.4f, .3f, .2f, .1f}, {"1", "01", "001", "000"}, 1.9000000432133675},
        {".3 .2 .15 .15 .1 .1",
         {.3f, .2f, .15f, .15f, .1f, .1f},
         {"11", "10", "011", "010", "001", "000"},
         2.500000074505806},
        {"tie .375 .25 .25 .125", {.375f, .25f, .25f, .125f}, {"1", "01", "001", "000"}, 2},
        {"five of .2",
         {.2f, .2f, .2f, .2f, .2f},
         {"11", "10", "011", "010", "00"},
         2.400000035762787},
        {"one symbol", {1.f}, {""}, 0},
        {".5 .5", {.5f, .5f}, {"1", "0"}, 1},
        {".7 .3", {.7f, .3f}, {"1", "0"}, -1},
        {".5 .25 .125 .125", {.5f, .25f, .125f, .125f}, {"1", "01", "001", "000"}, 1.75},
        {"thirds", {d, d, d}, {"1", "01", "00"}, -1},
        {"sixths", {f, f, f, f, f, f}, {"11", "101", "100", "01", "001", "000"}, -1},
        {"eighths",
         std::vector<float>(8, .125f),
         {"111", "110", "101", "100", "011", "010", "001", "000"},
         3},
        // Sums below 1: the first target stays 0.5.
        {"total .4", {.2f, .1f, .1f}, {"1", "01", "00"}, -1},
        {"empty lower part at the first split", {.25f, .25f}, {"11", "10"}, 1},
    }),
    NachName{});

// Each of these split for ever, the words growing without end.
INSTANTIATE_TEST_SUITE_P(
    EmptyPartsNoLongerRepeatTheSplit, FanoFaelle,
    testing::ValuesIn(std::vector<Fall>{
        // Upper part empty at the first split: 1 after a tiny probability.
        {"upper empty, first split", {1.f, 1e-10f}, {"1", "0"}, -1},
        // Upper part empty at a later split: the third symbol leaves the total unchanged.
        {"upper empty, later split", {.5f, .5f, 1e-9f}, {"1", "01", "00"}, -1},
    }),
    NachName{});

TEST(Fano, LowerPartEmptyAtALaterSplitNoLongerRepeats) {
  const float winzig = std::numeric_limits<float>::denorm_min();

  // Lower part empty at a later split: rows rewritten without a new acceptance (0 before
  // three smallest subnormals). Half of that total rounds up to two of them, so the walk
  // crosses only at the last symbol with the shortfall above the excess.
  CodierLauf l;
  l.liste({.5f, 0.f, 3 * winzig});
  l.s.Reihe[0] = 0;
  l.s.Reihe[1] = 1;
  l.s.Reihe[2] = 2;
  Fano_Click(l.s, l.v);
  EXPECT_EQ(l.worte(), (W{"1", "01", "00"}));
}

// The empty lower part of a first split must not push a second copy of the whole list:
// with 256 symbols the stack would otherwise run past its last entry.
TEST(Fano, FirstSplitWithEmptyLowerPartOver256Symbols) {
  std::vector<float> p(255, .499f / 255);
  p.push_back(.0019f);
  CodierLauf l;
  l.liste(p);
  Fano_Click(l.s, l.v);
  const W w = l.worte();
  ASSERT_EQ(w.size(), 256u);
  // Every word starts with the "1" of the first split; below it the code is complete.
  W rest;
  for (const std::string& x : w) {
    EXPECT_EQ(x.substr(0, 1), "1");
    rest.push_back(x.substr(1));
  }
  EXPECT_TRUE(vollstaendig(rest));

  CodierLauf g;
  g.gleich(256);
  Fano_Click(g.s, g.v);
  for (const std::string& x : g.worte()) EXPECT_EQ(x.size(), 8u);
  EXPECT_TRUE(vollstaendig(g.worte()));
}

}  // namespace
}  // namespace el::test
