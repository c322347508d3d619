#include <gtest/gtest.h>

#include <bitset>

#include "coding/codier_lauf.h"
#include "support/zeilenname.h"

namespace el::test {
namespace {

using W = std::vector<std::string>;

// k-digit binary numbers from `von` down to `bis`.
W abwaerts(int von, int bis, int k) {
  W w;
  for (int x = von; x >= bis; --x) w.push_back(std::bitset<8>(x).to_string().substr(8 - k));
  return w;
}
W operator+(W a, const W& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Tafel {
  const char* befehl;
  Befehl click;
  int n;
  W worte;  // by position
};
void PrintTo(const Tafel& t, std::ostream* os) {
  *os << t.befehl << " N=" << t.n;
}

class WordTables : public testing::TestWithParam<Tafel> {};

TEST_P(WordTables, ByPosition) {
  const Tafel& t = GetParam();
  CodierLauf l;
  l.gleich(t.n);
  t.click(l.s, l.v);
  EXPECT_EQ(l.worte(), t.worte);
  EXPECT_EQ(l.s.Modus, 5);
}

INSTANTIATE_TEST_SUITE_P(
    BlockCodes, WordTables,
    testing::ValuesIn(std::vector<Tafel>{
        {"shannon1", shannon1_Click, 1, {""}},
        {"shannon1", shannon1_Click, 2, {"1", "0"}},
        {"shannon1", shannon1_Click, 3, {"1", "01", "00"}},
        {"shannon1", shannon1_Click, 5, {"11", "10", "01", "001", "000"}},
        {"shannon1", shannon1_Click, 6, {"11", "10", "011", "010", "001", "000"}},
        {"shannon1", shannon1_Click, 7, {"11", "101", "100", "011", "010", "001", "000"}},
        {"shannon1", shannon1_Click, 12, abwaerts(7, 4, 3) + abwaerts(7, 0, 4)},
        {"shannon1", shannon1_Click, 13, abwaerts(7, 5, 3) + abwaerts(9, 0, 4)},
        {"shannon1", shannon1_Click, 256, abwaerts(255, 0, 8)},
        {"shannon", shannon_Click, 1, {""}},
        {"shannon", shannon_Click, 2, {"1", "0"}},
        {"shannon", shannon_Click, 3, {"1", "01", "00"}},
        {"shannon", shannon_Click, 4, {"11", "10", "01", "00"}},
        {"shannon", shannon_Click, 5, {"1", "011", "010", "001", "000"}},
        {"shannon", shannon_Click, 6, {"10", "11", "011", "010", "001", "000"}},
        {"shannon", shannon_Click, 7, {"11", "100", "101", "011", "010", "001", "000"}},
        {"shannon", shannon_Click, 12, abwaerts(7, 4, 3) + abwaerts(7, 0, 4)},
        {"shannon", shannon_Click, 13, W{"11", "1011", "1010", "1001", "1000"} + abwaerts(7, 0, 4)},
        // The four leftovers of 256 symbols get two more digits each: a complete code.
        {"shannon", shannon_Click, 256, abwaerts(255, 0, 8)},
        {"Lange_Baum", Lange_Baum_Click, 1, {"1"}},
        {"Lange_Baum", Lange_Baum_Click, 2, {"1", "0"}},
        {"Lange_Baum", Lange_Baum_Click, 3, {"1", "01", "001"}},
        {"Lange_Baum", Lange_Baum_Click, 5, {"1", "01", "001", "0001", "00001"}},
        {"Lange_Baum", Lange_Baum_Click, 6, {"1", "01", "001", "0001", "00001", "000001"}},
    }),
    [](const testing::TestParamInfo<Tafel>& i) {
      return zeilenName(std::string(i.param.befehl) + " N " + std::to_string(i.param.n));
    });

TEST(BlockCodes, LargeShannon) {
  CodierLauf l;
  l.gleich(100);
  shannon_Click(l.s, l.v);
  const W w100 = l.worte();
  W erwartet{"1111", "1110", "1101", "1100"};
  for (const std::string& x : abwaerts(31, 0, 5)) erwartet.push_back("10" + x);
  for (const std::string& x : abwaerts(63, 0, 6)) erwartet.push_back("0" + x);
  EXPECT_EQ(w100, erwartet);
  EXPECT_EQ(w100[4], "1011111");
  EXPECT_EQ(w100[36], "0111111");

  CodierLauf m;
  m.gleich(255);
  shannon_Click(m.s, m.v);
  const W w = m.worte();
  EXPECT_EQ(W(w.begin(), w.begin() + 3), (W{"1111111", "11111100", "11111101"}));
  for (std::size_t i = 3; i < w.size(); ++i) EXPECT_EQ(w[i].size(), 8u) << i;
  EXPECT_TRUE(vollstaendig(w));
}

TEST(BlockCodes, PowersOfTwoGiveTheSameFixedWords) {
  for (int k = 2; k <= 7; ++k) {
    CodierLauf a, b;
    a.gleich(1 << k);
    b.gleich(1 << k);
    shannon1_Click(a.s, a.v);
    shannon_Click(b.s, b.v);
    EXPECT_EQ(a.worte(), abwaerts((1 << k) - 1, 0, k)) << k;
    EXPECT_EQ(b.worte(), a.worte()) << k;
  }
}

TEST(BlockCodes, CodeAufwandOfTheDyadicExample) {
  const std::vector<std::pair<BenannterBefehl, double>> erwartet{
      {{"shannon1", shannon1_Click}, 2.125},
      {{"shannon", shannon_Click}, 2.0},
      {{"Lange_Baum", Lange_Baum_Click}, 1.9375}};
  for (const auto& [b, aufwand] : erwartet) {
    CodierLauf l;
    l.liste({.5f, .25f, .125f, .0625f, .0625f});
    b.befehl(l.s, l.v);
    EXPECT_EQ(l.s.CodeAufwand, aufwand) << b.name;
  }
  // One symbol: the long tree gives "1" and CodeAufwand p(0).
  CodierLauf l;
  l.liste({.75f});
  Lange_Baum_Click(l.s, l.v);
  EXPECT_EQ(l.s.CodeAufwand, 0.75);
}

TEST(BlockCodes, WordsDependOnCountAloneAndDoNotGrow) {
  for (const BenannterBefehl& b :
       {BenannterBefehl{"shannon1", shannon1_Click}, BenannterBefehl{"shannon", shannon_Click},
        BenannterBefehl{"Lange_Baum", Lange_Baum_Click}}) {
    CodierLauf a, c;
    a.liste({.4f, .3f, .2f, .05f, .03f, .02f});
    c.gleich(6);
    b.befehl(a.s, a.v);
    const W erst = a.worte();
    b.befehl(a.s, a.v);
    b.befehl(c.s, c.v);
    EXPECT_EQ(a.worte(), erst) << b.name;
    EXPECT_EQ(c.worte(), erst) << b.name;
  }
}

}  // namespace
}  // namespace el::test
