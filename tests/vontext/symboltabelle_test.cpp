// The table of distinct symbol texts: counts by text, long texts, many texts over several
// blocks and rehashes, and the cap on distinct symbols.
#include "vontext/symboltabelle.h"

#include <gtest/gtest.h>

#include <map>

namespace el::vontext {
namespace {

std::map<std::string, std::uint64_t> alle(const Symboltabelle& t) {
  std::map<std::string, std::uint64_t> m;
  t.fuerAlle([&m](std::string_view s, std::uint64_t n) { m[std::string(s)] += n; });
  return m;
}

TEST(Symboltabelle, CountsByText) {
  Symboltabelle t;
  t.zaehlen("ab");
  t.zaehlen("");
  t.zaehlen("ab", 4);
  t.zaehlen(std::string("a\0b", 3));
  EXPECT_EQ(t.groesse(), 3u);
  EXPECT_EQ(t.anzahl("ab"), 5u);
  EXPECT_EQ(t.anzahl(""), 1u);
  EXPECT_EQ(t.anzahl(std::string("a\0b", 3)), 1u);
  EXPECT_EQ(t.anzahl("a"), 0u);
  EXPECT_EQ(t.stelle("ab"), 0);
  EXPECT_EQ(t.stelle("x"), -1);
}

// Texts longer than a quarter block get blocks of their own; short ones go on filling the
// open block; lengths past 127 and 16383 bytes take two and three length bytes.
TEST(Symboltabelle, LongAndShortTextsKeptApart) {
  Symboltabelle t;
  std::map<std::string, std::uint64_t> erwartet;
  for (const std::size_t laenge : {0u, 1u, 127u, 128u, 16383u, 16384u, 300'000u, 2'000'000u, 5u}) {
    const std::string s(laenge, static_cast<char>('a' + laenge % 26));
    t.zaehlen(s, laenge + 1);
    erwartet[s] += laenge + 1;
  }
  EXPECT_EQ(alle(t), erwartet);
}

TEST(Symboltabelle, ManyTextsAcrossBlocksAndRehashes) {
  Symboltabelle t;
  for (int runde = 0; runde < 2; ++runde) {
    for (int i = 0; i < 200'000; ++i)
      t.zaehlen("symbol-" + std::to_string(i) + std::string(i % 40, 'x'));
  }
  EXPECT_EQ(t.groesse(), 200'000u);
  EXPECT_EQ(t.anzahl("symbol-199999" + std::string(199999 % 40, 'x')), 2u);
  for (const auto& [s, n] : alle(t)) ASSERT_EQ(n, 2u) << s;
}

TEST(Symboltabelle, CapRefusesANewTextAndKeepsTheCounts) {
  Symboltabelle t(3);
  t.zaehlen("a");
  t.zaehlen("b");
  t.zaehlen("c");
  EXPECT_THROW(t.zaehlen("d"), ZuVieleSymbole);
  t.zaehlen("a");  // a known text still counts
  EXPECT_EQ(t.anzahl("a"), 2u);
  EXPECT_EQ(t.groesse(), 3u);
  EXPECT_NE(std::string(ZuVieleSymbole().what()).find("33554432"), std::string::npos);
}

}  // namespace
}  // namespace el::vontext
