// The plain data of the pages "Nachricht" and "Erweiterung": alternating shades, the
// paths of the words read, the figures and the copyable table.
#include <gtest/gtest.h>

#include "erweiterung/erweiterungsbild.h"
#include "nachricht/nachrichtbild.h"

namespace el {
namespace {

// a .5 "1", b .25 "01", c .25 "00": H = 1.5 bits.
const nachricht::Wortliste kAbc{{"a", "b", "c"}, {"1", "01", "00"}, {0.5f, 0.25f, 0.25f}, 2};

TEST(Nachrichtbild, ShadesAlternateOverSymbolsOnly) {
  const nachricht::Nachrichtbild b = nachricht::nachrichtbild(kAbc, "abxc");
  ASSERT_EQ(b.abschnitte.size(), 4u);
  EXPECT_EQ(b.abschnitte[0].schattierung, 0);
  EXPECT_EQ(b.abschnitte[1].schattierung, 1);
  // The unknown x is marked and breaks no alternation.
  EXPECT_EQ(b.abschnitte[2].schattierung, -1);
  EXPECT_EQ(b.abschnitte[2].wort, "");
  EXPECT_EQ(b.abschnitte[3].schattierung, 0);
  EXPECT_EQ(b.abschnitte[3].ziffernAnfang, 3u);  // after "1" and "01"
  EXPECT_EQ(b.ziffern, "10100");
  EXPECT_EQ(b.zusammenfassung,
            "5 Ziffern, n\u00B7H = 4.500, Blockcode 6 Ziffern, 1 unbekanntes Zeichen");
}

// A long message keeps its first pieces only; the shades, the digit offsets and the
// figures still run over all of it.
TEST(Nachrichtbild, LongMessageKeepsItsStart) {
  std::string nachricht;
  for (int i = 0; i < 1500; ++i) nachricht += "ab";  // 3000 pieces, 3 digits a pair
  nachricht += "x";
  const nachricht::Nachrichtbild b = nachricht::nachrichtbild(kAbc, nachricht);
  ASSERT_EQ(b.abschnitte.size(), nachricht::kGezeigteAbschnitte);
  EXPECT_EQ(b.stuecke, 3001u);
  const nachricht::Abschnitt& letzter = b.abschnitte.back();  // the b of pair 1000
  EXPECT_EQ(letzter.text, "b");
  EXPECT_EQ(letzter.schattierung, 1);
  EXPECT_EQ(letzter.ziffernAnfang, 999u * 3 + 1);
  EXPECT_EQ(b.ziffern.size(), 4500u);
  EXPECT_EQ(b.symbole, 3000u);
  EXPECT_EQ(b.unbekannt, 1u);  // beyond the pieces kept
  EXPECT_EQ(b.zusammenfassung,
            "4500 Ziffern, n\u00B7H = 4500, Blockcode 6000 Ziffern, 1 unbekanntes Zeichen");
}

TEST(Lesebild, StepsCarryTheirPaths) {
  const nachricht::Lesebild b = nachricht::lesebild(kAbc, "1010");
  ASSERT_EQ(b.schritte.size(), 2u);
  EXPECT_EQ(b.schritte[0].position, 0);  // a, path "1"
  EXPECT_EQ(b.schritte[1].position, 1);  // b, path "01"
  EXPECT_EQ(b.schritte[1].anfang, 1u);
  EXPECT_EQ(b.schritte[1].ende, 3u);
  // The last "0" ends inside a word.
  EXPECT_EQ(b.text, "ab");
  EXPECT_EQ(b.rest, "0");
  EXPECT_TRUE(b.fehler.has_value());
}

TEST(Lesebild, AmbiguousReadingMarked) {
  // "0" is a prefix of "01": no prefix code.
  const nachricht::Wortliste w{{"x", "y"}, {"0", "01"}, {0.5f, 0.5f}, 2};
  const nachricht::Lesebild b = nachricht::lesebild(w, "01");
  ASSERT_EQ(b.schritte.size(), 1u);
  EXPECT_TRUE(b.schritte[0].mehrdeutig);
  EXPECT_TRUE(b.fehler.has_value());
}

TEST(Erweiterungsbild, CurvesBoundsAndTable) {
  erweiterung::Kennlinie kl;
  kl.entropie = 0.5;
  kl.stufen.push_back({1, {1, 1, 1, 1, 1, 1.585}});
  kl.stufen.push_back({2, {0.75, 0.75, 9.0, 0.7, 0.6, 0.8}});
  const erweiterung::Erweiterungsbild b = erweiterung::erweiterungsbild(kl);
  EXPECT_EQ(b.k, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.kurven[4], (std::vector<double>{1, 0.6}));
  EXPECT_EQ(b.schranke, (std::vector<double>{1.5, 1.0}));
  // The long tree's 9 bits are cut off at 1.5 * (H + 1) = 2.25, rounded up past 5 %.
  EXPECT_DOUBLE_EQ(b.yBis, 2.5);
  EXPECT_EQ(b.tabelle,
            "k\tshannon1\tshannon\tLange_Baum\tFano\tHuffmann\tHuffmann3\tH + 1/k\r\n"
            "1\t1.000\t1.000\t1.000\t1.000\t1.000\t1.585\t1.500\r\n"
            "2\t0.7500\t0.7500\t9.000\t0.7000\t0.6000\t0.8000\t1.000\r\n"
            "H\t0.5000\r\n");
}

}  // namespace
}  // namespace el
