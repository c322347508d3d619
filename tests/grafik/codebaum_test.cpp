/*
 * Tests the code tree that baueCodebaum builds from coded lines. Each line's word becomes a path
 * of digit edges from the root. The checks cover depth, child order, label slots, prefix-freeness,
 * conflict marks, probabilities summed at inner nodes and digits outside the arity. The helpers
 * build lines, the 256 eight-digit words and consecutive slots, and spell a node's word back by
 * walking parent links. The last test reads a session's listed rows in list order and derives the
 * arity from their digits.
 */
#include "grafik/codebaum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace el::grafik {
namespace {

// Line i gets number i, symbol "S" plus i, probability 0.1 and worte[i]; only the words shape the
// tree.
std::vector<Codezeile> zeilenAus(const std::vector<std::string>& worte) {
  std::vector<Codezeile> z;
  for (std::size_t i = 0; i < worte.size(); ++i) {
    z.push_back({static_cast<int>(i), "S" + std::to_string(i), 0.1f, worte[i]});
  }
  return z;
}

// The 8-digit words 11111111 down to 00000000.
std::vector<std::string> feste256() {
  std::vector<std::string> w;
  // v counts down so the words come out in descending order; v = 5 gives bits k = 7 to 0,
  // "00000101".
  for (int v = 255; v >= 0; --v) {
    std::string t;
    for (int k = 7; k >= 0; --k) t += ((v >> k) & 1) ? '1' : '0';
    w.push_back(t);
  }
  return w;
}

// Slot i for line i, the layout when every line has a leaf of its own in list order.
std::vector<double> slots(int n) {
  std::vector<double> x;
  for (int i = 0; i < n; ++i) x.push_back(i);
  return x;
}

// The word spelled by the edges from the root down to node k.
std::string pfad(const Codebaum& b, int k) {
  std::string w;
  // Stops at the first node with a negative parent, the root; prepending each digit makes the word
  // read from the root down.
  for (; b.knoten[static_cast<std::size_t>(k)].eltern >= 0;
       k = b.knoten[static_cast<std::size_t>(k)].eltern) {
    w.insert(w.begin(), b.knoten[static_cast<std::size_t>(k)].ziffer);
  }
  return w;
}

struct Fall {
  const char* name;
  std::vector<std::string> worte;
  int zweige;
  bool praefixfrei;
  int breite;
  int tiefe;
  // zweige is the arity passed to baueCodebaum, breite the number of label slots, tiefe the
  // deepest word length.
  std::vector<double> xVon;  // label slot of each line
};

TEST(Codebaum, LayoutAndPrefixCheck) {
  const std::vector<Fall> faelle{
      {"Huffmann 0 11 101 100", {"0", "11", "101", "100"}, 2, true, 4, 3, {3, 0, 1, 2}},
      {"Fano 1 01 001 000", {"1", "01", "001", "000"}, 2, true, 4, 3, {0, 1, 2, 3}},
      {"Huffmann3 1 0 22 21 20", {"1", "0", "22", "21", "20"}, 3, true, 5, 2, {3, 4, 0, 1, 2}},
      {"langer Baum 1 01 001", {"1", "01", "001"}, 2, true, 3, 3, {0, 1, 2}},
      {"shannon1 N = 256", feste256(), 2, true, 256, 8, slots(256)},
      {"one symbol, empty word", {""}, 2, true, 1, 0, {0}},
      {"empty list", {}, 2, true, 0, 0, {}},
      // 1 is a prefix of 10: its label sits at its inner node, over the only child.
      {"prefix 1 10 0", {"1", "10", "0"}, 2, false, 2, 2, {0, 0, 1}},
      // Both copies of 1 get a slot of their own under the one node.
      {"duplicates 1 1 0", {"1", "1", "0"}, 2, false, 3, 1, {0, 1, 2}},
      {"empty word among several", {"", "1", "0"}, 2, false, 2, 1, {0.5, 0, 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Codebaum b = baueCodebaum(zeilenAus(f.worte), f.zweige);
    EXPECT_EQ(b.istPraefixfrei, f.praefixfrei);
    EXPECT_TRUE(b.nurGueltigeZiffern);
    EXPECT_EQ(b.breite, f.breite);
    EXPECT_EQ(b.tiefe, f.tiefe);
    EXPECT_EQ(b.xVon, f.xVon);

    int kinderlose = 0;
    for (std::size_t k = 0; k < b.knoten.size(); ++k) {
      const Knoten& n = b.knoten[k];
      // The empty list adds nothing here, so kinderlose stays 0 for it.
      if (n.kinder.empty() && !f.worte.empty()) ++kinderlose;
      EXPECT_EQ(n.tiefe, static_cast<int>(pfad(b, static_cast<int>(k)).size()));
      // Siblings must run from the highest digit to the lowest, so '1' sits left of '0'.
      for (std::size_t c = 1; c < n.kinder.size(); ++c) {
        EXPECT_GT(b.knoten[static_cast<std::size_t>(n.kinder[c - 1])].ziffer,
                  b.knoten[static_cast<std::size_t>(n.kinder[c])].ziffer);
      }
      if (!n.kinder.empty()) {
        // A parent lies between its leftmost and rightmost child; the 1e-12 margin absorbs
        // rounding.
        EXPECT_GT(n.x, b.knoten[static_cast<std::size_t>(n.kinder.front())].x - 1e-12);
        EXPECT_LT(n.x, b.knoten[static_cast<std::size_t>(n.kinder.back())].x + 1e-12);
      }
    }
    // Every word ends at the node its digits lead to, at the depth of its length.
    for (std::size_t i = 0; i < f.worte.size(); ++i) {
      EXPECT_EQ(pfad(b, b.knotenVon[i]), f.worte[i]);
    }
    // A prefix code has exactly one leaf per line, and no other childless node.
    if (f.praefixfrei) {
      // Together with the per-line checks below, this rules out inner nodes without children.
      EXPECT_EQ(kinderlose, static_cast<int>(f.worte.size()));
      for (std::size_t i = 0; i < f.worte.size(); ++i) {
        const Knoten& blatt = b.knoten[static_cast<std::size_t>(b.knotenVon[i])];
        EXPECT_TRUE(blatt.kinder.empty());
        EXPECT_EQ(blatt.zeilen, std::vector<int>{static_cast<int>(i)});
        EXPECT_FALSE(blatt.konflikt);
      }
    }
  }
}

TEST(Codebaum, ConflictMarksTheNodeWhereAWordEnds) {
  struct Konflikt {
    const char* name;
    std::vector<std::string> worte;
    std::vector<bool> markiert;  // per line: its end node is marked
  };
  const std::vector<Konflikt> faelle{
      {"prefix 1 10 0", {"1", "10", "0"}, {true, false, false}},
      {"duplicates 1 1 0", {"1", "1", "0"}, {true, true, false}},
      {"empty word among several", {"", "1", "0"}, {true, false, false}},
      {"deep prefix 0 011 010 1", {"0", "011", "010", "1"}, {true, false, false, false}},
  };
  for (const Konflikt& f : faelle) {
    SCOPED_TRACE(f.name);
    const Codebaum b = baueCodebaum(zeilenAus(f.worte), 2);
    for (std::size_t i = 0; i < f.worte.size(); ++i) {
      EXPECT_EQ(b.knoten[static_cast<std::size_t>(b.knotenVon[i])].konflikt, f.markiert[i]) << i;
    }
  }
}

TEST(Codebaum, InnerNodesSumTheirProbabilitiesAndEdgesCarryDigits) {
  const std::vector<Codezeile> z{
      {0, "A", .4f, "0"}, {1, "B", .3f, "11"}, {2, "C", .2f, "101"}, {3, "D", .1f, "100"}};
  const Codebaum b = baueCodebaum(z, 2);
  const double p0 = .4f, p1 = .3f, p2 = .2f, p3 = .1f;
  // Float probabilities widened to double and added in list order; exact equality relies on that
  // order.
  EXPECT_EQ(b.knoten[0].p, ((p0 + p1) + p2) + p3);
  const Knoten& eins = b.knoten[static_cast<std::size_t>(b.knoten[0].kinder[0])];
  EXPECT_EQ(eins.ziffer, '1');
  EXPECT_EQ(eins.p, (p1 + p2) + p3);
  const Knoten& zehn = b.knoten[static_cast<std::size_t>(eins.kinder[1])];
  EXPECT_EQ(zehn.ziffer, '0');
  EXPECT_EQ(zehn.p, p2 + p3);
  // zehn is centred over its leaves 101 at slot 1 and 100 at slot 2: (1 + 2) / 2 = 1.5.
  EXPECT_EQ(zehn.x, 1.5);
  // Node 1 sits at (0 + 1.5) / 2 = 0.75, between 11 and zehn; the root sits at (0.75 + 3) / 2 =
  // 1.875, between node 1 and word 0.
  EXPECT_EQ(b.knoten[0].x, 1.875);
  EXPECT_EQ(b.knoten[static_cast<std::size_t>(b.knotenVon[3])].p, p3);
}

TEST(Codebaum, DigitsOutsideTheArityAreMarked) {
  // Digit '2' is outside binary arity, so only its end node is flagged; with three branches it is
  // valid.
  const Codebaum b = baueCodebaum(zeilenAus({"1", "0", "2"}), 2);
  EXPECT_FALSE(b.nurGueltigeZiffern);
  EXPECT_TRUE(b.knoten[static_cast<std::size_t>(b.knotenVon[2])].fremdeZiffer);
  EXPECT_FALSE(b.knoten[static_cast<std::size_t>(b.knotenVon[0])].fremdeZiffer);
  EXPECT_TRUE(baueCodebaum(zeilenAus({"1", "0", "2"}), 3).nurGueltigeZiffern);
}

TEST(Codebaum, ReadsTheListedRowsInListOrder) {
  Sitzung s;
  // Zeichen holds symbol and word per row; Reihe lists rows in display order up to index Letzter.
  s.Zeichen[5] = {"E", "0"};
  s.Zeichen[2] = {"B", "1"};
  s.Wahrsch[5][0] = .6f;
  s.Wahrsch[2][0] = .4f;
  s.Reihe[0] = 5;
  s.Reihe[1] = 2;
  s.Letzter = 1;
  const std::vector<Codezeile> z = gelisteteZeilen(s);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].zeile, 5);
  EXPECT_EQ(z[0].symbol, "E");
  EXPECT_EQ(z[0].p, .6f);
  EXPECT_EQ(z[1].wort, "1");
  EXPECT_EQ(zweigeVon(z), 2);
  // Word "2" next to "0" makes zweigeVon report three branches.
  s.Zeichen[2][1] = "2";
  EXPECT_EQ(zweigeVon(gelisteteZeilen(s)), 3);
  // Letzter = -1 means no row is listed.
  s.Letzter = -1;
  EXPECT_TRUE(gelisteteZeilen(s).empty());
}

}  // namespace
}  // namespace el::grafik
