// Approximations: the same text, order and seed give the same text on every machine and
// with every standard library (stored outputs), and an approximation of order k uses only
// what the text holds.
#include "gedaechtnis/naeherung.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/zeilenname.h"
#include "vontext/voreinstellungen.h"

namespace el::gedaechtnis {
namespace {

const std::string kText =
    "she sells sea shells by the sea shore and the shells she sells are sea shells for sure";

std::string naehern(const std::string& text, const char* option, int ordnung, std::uint64_t laenge,
                    std::uint32_t saat) {
  Auswertung a(*vontext::artNachName(option), false, std::max(ordnung, 1));
  a.einlesen(text);
  a.abschliessen();
  return naeherung(a, ordnung, laenge, saat);
}

struct Gespeichert {
  const char* name;
  const char* option;
  int ordnung;
  std::uint64_t laenge;
  std::uint32_t saat;
  std::string erwartet;
};
void PrintTo(const Gespeichert& g, std::ostream* os) {
  *os << g.name;
}

class NaeherungGespeichert : public testing::TestWithParam<Gespeichert> {};

TEST_P(NaeherungGespeichert, ByteIdentical) {
  const Gespeichert& g = GetParam();
  EXPECT_EQ(naehern(kText, g.option, g.ordnung, g.laenge, g.saat), g.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Gedaechtnis, NaeherungGespeichert,
    testing::Values(Gespeichert{"order 0 equal probabilities", "zeichen-klein", 0, 40, 2026,
                                "outylsfsaetafbuedlatea eoalt ulnaubberey"},
                    Gespeichert{"order 1 single frequencies", "zeichen-klein", 1, 40, 2026,
                                "rssseasseht  aeelaaersatbeaddel lsse  nl"},
                    Gespeichert{"order 3 characters", "zeichen-klein", 3, 60, 2026,
                                "re she sure sea sells by the sells shells for sure sells are"},
                    Gespeichert{"order 5 letters", "buchstaben", 5, 60, 1,
                                "rsureandtheshellsshesellsforsureandtheshellsshesellsareseash"},
                    Gespeichert{"order 2 words", "woerter", 2, 12, 7,
                                "sea shells by the shells for sure the sea shells by the"}),
    test::NachName{});

// Order k draws only k-grams that the text holds (this text's last letters occur inside
// it too, so no context is a dead end).
TEST(Gedaechtnis, OrderKUsesOnlyKGramsOfTheText) {
  const std::string text = "abracadabra alakazam abracadabra";
  for (int k = 1; k <= kHoechsteOrdnung; ++k) {
    const std::string t = naehern(text, "zeichen", k, 2000, 99);
    ASSERT_EQ(t.size(), 2000u);
    for (std::size_t i = 0; i + static_cast<std::size_t>(k) <= t.size(); ++i) {
      ASSERT_NE(text.find(t.substr(i, static_cast<std::size_t>(k))), std::string::npos)
          << "order " << k << " at " << i;
    }
  }
}

// A context that occurs only at the end of the text has no successor: the draw falls
// back to a shorter context instead of stopping or looping.
TEST(Gedaechtnis, DeadEndFallsBack) {
  const std::string t = naehern("abcdefgz", "zeichen", 3, 100, 5);
  EXPECT_EQ(t.size(), 100u);
}

TEST(Gedaechtnis, UniformIndexStaysInRangeAndCoversIt) {
  std::mt19937 g(1);
  std::set<std::uint64_t> gesehen;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t x = gleichverteilt(g, 7);
    ASSERT_LT(x, 7u);
    gesehen.insert(x);
  }
  EXPECT_EQ(gesehen.size(), 7u);
  EXPECT_EQ(gleichverteilt(g, 1), 0u);
}

}  // namespace
}  // namespace el::gedaechtnis
