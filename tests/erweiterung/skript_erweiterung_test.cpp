// `erweiterung K` through the session driver: the k-th extension goes into the input pane
// by the input way and the program's own acceptance takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/antworten.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

using nlohmann::json;

// Runs scripts through the session driver and checks their exit status and their JSON answers, as
// parsed by test::antworten. Only `get` lines answer, so `erweiterung` and `click` add no entries
// to the answer list. The first two tests read the sum box and the pane after an accepted
// extension. The parameterised rows check that each refused `erweiterung` gives one error object
// with its script line, then leaves the sum box as it was.
const std::string kZweiSymbole = test::bereit("a\t0.75\r\nb\t1\r\n");

TEST(SkriptErweiterung, SecondExtensionAccepted) {
  const auto [out, status] =
      test::skript(kZweiSymbole + "erweiterung 2\nget Summe_w\nget Wertändern\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0]["text"], "Summe =  1");
  // The pane's probabilities are the products of .75 and .25: .25 × .25 = .0625, .75 × .25 = .1875
  // and .75 × .75 = .5625.
  EXPECT_EQ(z[1]["text"], "bb\t .0625\r\nab\t .1875\r\nba\t .1875\r\naa\t .5625\r\n");
}

TEST(SkriptErweiterung, EighthExtensionFillsTheTable) {
  const auto [out, status] =
      test::skript(kZweiSymbole + "erweiterung 8\nget Summe_w\nget Wert\nclick Huffmann\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  // Only the two `get` lines answer, and `click Huffmann` runs after both of them.
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0]["text"], "Summe =  1");
  EXPECT_EQ(z[1]["text"], " 255");
}

struct Ablehnung {
  const char* name;
  std::string vorher;
  std::string befehl;
  std::string meldung;
};
void PrintTo(const Ablehnung& a, std::ostream* os) {
  *os << a.name;
}

class ErweiterungAbgelehnt : public testing::TestWithParam<Ablehnung> {};

TEST_P(ErweiterungAbgelehnt, OneErrorLine) {
  const std::string vorher = GetParam().vorher;
  const int zeile = static_cast<int>(std::count(vorher.begin(), vorher.end(), '\n')) + 1;
  const auto [out, status] = test::skript(vorher + GetParam().befehl + "\nget Summe_w\n");
  // The run goes on after the error, so `get Summe_w` still answers, yet the exit status is 1.
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0], json({{"error", GetParam().meldung}, {"line", zeile}}));
  // Nothing changed: the sum box still shows the accepted list (or its first text).
  EXPECT_EQ(z[1]["text"], vorher.empty() ? "Summe" : "Summe =  1");
}

// The size in LinesBeyondTheLineLimit is 256 × (800000 + 3) + 255 × 10 + 1 = 204803319. The limit
// is 64 << 20 = 67108864.
INSTANTIATE_TEST_SUITE_P(
    SkriptErweiterung, ErweiterungAbgelehnt,
    testing::Values(
        Ablehnung{"GrafikHidden", "", "erweiterung 2", "menu Grafik is hidden"},
        Ablehnung{"KTooSmall", kZweiSymbole, "erweiterung 1", "K out of range 2 to 8"},
        Ablehnung{"KTooLarge", kZweiSymbole, "erweiterung 9", "K out of range 2 to 8"},
        Ablehnung{"KNotAWholeNumber", kZweiSymbole, "erweiterung 2.5", "K is not a whole number"},
        Ablehnung{"NoK", kZweiSymbole, "erweiterung", "usage: erweiterung K"},
        Ablehnung{"OneSymbol", test::bereit("a\t1\r\n"), "erweiterung 2",
                  "a list of 1 symbols has no extension of at most 256 symbols"},
        // 256 lines of 800,000 characters: refused by their size before they are built.
        Ablehnung{"LinesBeyondTheLineLimit",
                  "click Nutzen\ntype Wertändern \"" + std::string(100000, 'a') + "\\t0.5\\r\\n" +
                      std::string(100000, 'b') + "\\t1\\r\\n\"\nclick Übernehmen\nclick Label4\n",
                  "erweiterung 8",
                  "the extension's lines would take 204803319 bytes, more than the line limit of "
                  "67108864 bytes"},
        Ablehnung{"SeventeenSymbols", "vontext zeichen \"abcdefghijklmnopq\"\nclick Label4\n",
                  "erweiterung 2", "a list of 17 symbols has no extension of at most 256 symbols"}),
    [](const testing::TestParamInfo<Ablehnung>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace el
