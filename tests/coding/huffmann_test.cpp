#include <gtest/gtest.h>

#include <limits>

#include "coding/codier_lauf.h"
#include "support/zeilenname.h"

namespace el::test {
namespace {

using W = std::vector<std::string>;

struct Fall {
  const char* name;
  Befehl befehl;
  std::vector<float> p;    // rows 0, 1, ... in input order
  W worte;                 // by row
  double aufwand;          // < 0: not checked
  std::vector<int> reihe;  // empty: not checked
};

void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

class HuffmannFaelle : public testing::TestWithParam<Fall> {};

TEST_P(HuffmannFaelle, WorkedExamplesAndEdgeCases) {
  const Fall& c = GetParam();
  CodierLauf l;
  l.liste(c.p);
  c.befehl(l.s, l.v);
  const int n = static_cast<int>(c.p.size());
  EXPECT_EQ(l.zeilen(n), c.worte);
  if (c.aufwand >= 0) {
    EXPECT_EQ(l.s.CodeAufwand, c.aufwand);
  }
  if (!c.reihe.empty()) {
    EXPECT_EQ(l.reihe(), c.reihe);
  }
  EXPECT_EQ(l.s.Modus, 5);
}

const float siebtel = 1.0f / 7;

INSTANTIATE_TEST_SUITE_P(Codes, HuffmannFaelle,
                         testing::ValuesIn(std::vector<Fall>{
                             {"binary .4 .3 .2 .1",
                              Huffmann_Click,
                              {.4f, .3f, .2f, .1f},
                              {"0", "11", "101", "100"},
                              1.9000000432133675,
                              {0, 1, 2, 3}},
                             {"binary .5 .3 .2",
                              Huffmann_Click,
                              {.5f, .3f, .2f},
                              {"1", "01", "00"},
                              1.5000000298023224,
                              {0, 1, 2}},
                             {"binary .5 .5", Huffmann_Click, {.5f, .5f}, {"1", "0"}, 1, {0, 1}},
                             {"binary .4 .2 .2 .1 .1",
                              Huffmann_Click,
                              {.4f, .2f, .2f, .1f, .1f},
                              {"0", "10", "111", "1101", "1100"},
                              -1,
                              {0, 2, 1, 3, 4}},
                             {"binary four of .25",
                              Huffmann_Click,
                              {.25f, .25f, .25f, .25f},
                              {"01", "00", "11", "10"},
                              2,
                              {2, 0, 3, 1}},
                             {"ternary .3 .25 .2 .15 .1",
                              Huffmann3_Click,
                              {.3f, .25f, .2f, .15f, .1f},
                              {"1", "0", "22", "21", "20"},
                              2.2981956584292274,
                              {0, 1, 2, 3, 4}},
                             {"ternary .5 .3 .2",
                              Huffmann3_Click,
                              {.5f, .3f, .2f},
                              {"2", "1", "0"},
                              1.5849625108385457,
                              {0, 1, 2}},
                             {"ternary seven equal",
                              Huffmann3_Click,
                              std::vector<float>(7, siebtel),
                              {"0", "12", "11", "10", "22", "21", "20"},
                              -1,
                              {}},
                         }),
                         NachName{});

TEST(Huffmann, SecondRunFromTheLeftOrderSwapsTiedWords) {
  CodierLauf l;
  l.liste({.4f, .2f, .2f, .1f, .1f});
  Huffmann_Click(l.s, l.v);
  Huffmann_Click(l.s, l.v);
  EXPECT_EQ(l.zeilen(5), (W{"0", "111", "10", "1101", "1100"}));
}

TEST(Huffmann, RowsOutsideTheListTakeNoPart) {
  // Lines .5, 0, .25, .25: row 1 is not listed and keeps an older word.
  CodierLauf l;
  l.liste({.5f, 0.f, .25f, .25f});
  l.s.Reihe[2] = 3;
  l.s.Letzter = 2;
  l.s.Zeichen[1][1] = "0101";
  Huffmann_Click(l.s, l.v);
  EXPECT_EQ(l.zeilen(4), (W{"1", "0101", "01", "00"}));
  EXPECT_EQ(l.s.CodeAufwand, 1.5);
}

// Fewer than two symbols used to read positions before the first one.
TEST(Huffmann, FewerThanTwoSymbolsGetTheEmptyWord) {
  for (const BenannterBefehl& b : {BenannterBefehl{"Huffmann", Huffmann_Click},
                                   BenannterBefehl{"Huffmann3", Huffmann3_Click}}) {
    CodierLauf l;
    l.liste({1.f});
    l.s.Zeichen[0][1] = "stale";
    l.s.CodeAufwand = 9;
    b.befehl(l.s, l.v);
    EXPECT_EQ(l.worte(), W{""}) << b.name;
    EXPECT_EQ(l.s.CodeAufwand, 0) << b.name;
  }
}

// An even count used to join two groups per merge and stop with two open groups that no
// digit told apart (empty, 1, 01, 00).
TEST(Huffmann, TernaryEvenCountJoinsTwoFirstThenThree) {
  const std::vector<std::pair<std::vector<float>, W>> faelle{
      {{.4f, .3f, .2f, .1f}, {"2", "1", "01", "00"}},
      {{.5f, .5f}, {"1", "0"}},
      {{.3f, .2f, .2f, .1f, .1f, .1f}, {}},
  };
  for (const auto& [p, worte] : faelle) {
    CodierLauf l;
    l.liste(p);
    Huffmann3_Click(l.s, l.v);
    const W w = l.zeilen(static_cast<int>(p.size()));
    if (!worte.empty()) {
      EXPECT_EQ(w, worte);
    }
    EXPECT_TRUE(praefixfrei(w)) << p.size();
    for (const std::string& x : w) EXPECT_FALSE(x.empty()) << p.size();
  }
}

// Telling members from open rows by value stopped the merging with two open groups when
// a probability of 1 followed tiny ones: the words were 1, 0 and the empty word.
TEST(Huffmann, WeightOfOneAfterTinyOnesStillGivesAPrefixCode) {
  const float winzig = std::numeric_limits<float>::denorm_min();
  CodierLauf l;
  l.liste({winzig, winzig, 1.f});
  Huffmann_Click(l.s, l.v);
  EXPECT_EQ(l.zeilen(3), (W{"01", "00", "1"}));
  EXPECT_EQ(l.reihe(), (std::vector<int>{2, 0, 1}));
  EXPECT_TRUE(vollstaendig(l.worte()));
}

// Rows that Verteilung rewrote after the acceptance: unsorted, 0 and 1 among them.
TEST(Huffmann, RewrittenRowsStillGiveAPrefixCode) {
  CodierLauf l;
  l.liste({.4f, .3f, .2f, .1f, .05f});
  const std::vector<float> neu{.3f, 0.f, .2f, 0.f, 1.f};
  for (std::size_t r = 0; r < neu.size(); ++r) l.s.Wahrsch[r][0] = neu[r];
  Huffmann_Click(l.s, l.v);
  EXPECT_TRUE(vollstaendig(l.worte()));
  Huffmann3_Click(l.s, l.v);
  EXPECT_TRUE(praefixfrei(l.worte()));
}

// A root weight that rounds above 1 goes ahead of the members of mark 1, as the value
// sort puts it; the closing sort then keeps row 0 ahead of its tie, row 1.
TEST(Huffmann, RootAboveOneTakesItsPlaceByValue) {
  CodierLauf l;
  l.liste({.5f, .5f, 1.2e-7f});
  Huffmann_Click(l.s, l.v);
  EXPECT_EQ(l.zeilen(3), (W{"0", "11", "10"}));
  EXPECT_EQ(l.reihe(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace el::test
