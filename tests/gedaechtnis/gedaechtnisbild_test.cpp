// The page "Gedächtnis" as data: Shannon's reference points only for English-like texts
// (26 or 27 symbols by the blank), the note on sparse rows, and the comparison figures.
#include "gedaechtnis/gedaechtnisbild.h"

#include <gtest/gtest.h>

#include "gedaechtnis/beispieltexte.h"
#include "support/zeilenname.h"
#include "vontext/voreinstellungen.h"

namespace el::gedaechtnis {
namespace {

std::unique_ptr<Auswertung> auswertung(std::size_t beispiel, const char* option) {
  return auswerten(beispieltexte().at(beispiel).text, *vontext::artNachName(option), true);
}

struct Referenzfall {
  const char* name;
  std::size_t beispiel;  // 0 German, 1 English
  const char* option;
  std::optional<double> f0;  // Shannon's F_0 when drawn
};
void PrintTo(const Referenzfall& f, std::ostream* os) {
  *os << f.name;
}

class Referenzpunkte : public testing::TestWithParam<Referenzfall> {};

TEST_P(Referenzpunkte, OnlyForEnglishLikeTexts) {
  const auto a = auswertung(GetParam().beispiel, GetParam().option);
  const Gedaechtnisbild b = gedaechtnisbild(*a, kHoechstesN, std::nullopt);
  ASSERT_EQ(b.referenz.has_value(), GetParam().f0.has_value());
  if (!b.referenz) return;
  ASSERT_EQ(b.referenz->punkte.size(), 4u);
  EXPECT_EQ(b.referenz->punkte[0].y, *GetParam().f0);
  EXPECT_NE(b.referenz->quelle.find("Shannon"), std::string::npos);
  EXPECT_GE(b.yBis, b.referenz->punkte[0].y);
}

INSTANTIATE_TEST_SUITE_P(
    Gedaechtnis, Referenzpunkte,
    testing::Values(Referenzfall{"English letters", 1, "buchstaben", 4.70},
                    Referenzfall{"English with blanks", 1, "zeichen-klein", 4.76},
                    Referenzfall{"German letters", 0, "buchstaben", std::nullopt},
                    Referenzfall{"English words", 1, "woerter", std::nullopt}),
    test::NachName{});

TEST(Gedaechtnisbild, SampleTextIsSparseAtLongNAndSaysSo) {
  const auto a = auswertung(0, "buchstaben");
  const Gedaechtnisbild b = gedaechtnisbild(*a, kHoechstesN, std::nullopt);
  ASSERT_EQ(b.zeilen.size(), 9u);
  ASSERT_TRUE(b.duennAb.has_value());
  EXPECT_NE(b.duennHinweis.find("Ab N = " + std::to_string(*b.duennAb)), std::string::npos);
  ASSERT_EQ(b.kurveF.size(), 9u);
  ASSERT_EQ(b.kurveHnN.size(), 8u);
  // The best F_N is taken from the trustworthy rows only.
  ASSERT_TRUE(b.bestesN.has_value());
  EXPECT_LT(*b.bestesN, *b.duennAb);
}

TEST(Gedaechtnisbild, HuffmanOfSingleSymbolsWithinOneBitOfF1) {
  const auto a = auswertung(0, "zeichen-klein");
  const auto k = kompressionswerte(*a);
  ASSERT_TRUE(k.has_value());
  const Gedaechtnisbild b = gedaechtnisbild(*a, kHoechstesN, k);
  ASSERT_TRUE(b.huffman.has_value());
  const double f1 = b.zeilen.at(1).F;
  // The lab's code works on single-precision shares: a little slack below H.
  EXPECT_GE(*b.huffman, f1 - 1e-4);
  EXPECT_LT(*b.huffman, f1 + 1);
  // F_1, Huffman, best F_N and the three compressors.
  ASSERT_EQ(b.vergleich.size(), 6u);
  EXPECT_EQ(b.vergleich[3].name, "zlib -9");
  for (const Vergleichswert& v : b.vergleich) EXPECT_GT(v.bits, 0) << v.name;
  EXPECT_FALSE(b.erklaerung.empty());
}

TEST(Gedaechtnisbild, CompressionStopsWhenHalted) {
  const auto a = auswertung(1, "zeichen");
  const std::atomic<bool> halt{true};
  EXPECT_FALSE(kompressionswerte(*a, &halt).has_value());
  EXPECT_EQ(auswerten("text", *vontext::artNachName("zeichen"), false, &halt), nullptr);
}

}  // namespace
}  // namespace el::gedaechtnis
