// `arithmetisch`, `lz78` and `lzw` through the session driver.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

using nlohmann::json;

// A B C D with .4 .3 .2 .1, the report shown so that Grafik can be reached.
const std::string kVier = test::bereit("A\t.4\r\nB\t.3\r\nC\t.2\r\nD\t.1\r\n");

TEST(SkriptKompression, RefusedWithoutACurrentCode) {
  const auto [out, status] =
      test::skript(kVier + "arithmetisch \"AB\"\nlz78 \"AB\"\nlzw \"AB\"\nlzw AB\n");
  EXPECT_NE(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(z[i]["error"], "no current code") << i;
  EXPECT_EQ(z[3]["error"], "TEXT is not one JSON string literal");
}

// The driver computes the page at once: it prints it, and its "Abbrechen" never finds a
// job.
TEST(SkriptKompression, AbbrechenOfThePageRefused) {
  const auto [out, status] = test::skript(kVier +
                                          "click Huffmann\n"
                                          "seite Kompression\n"
                                          "nachricht \"ABBA\"\n"
                                          "kompressionsseite abbrechen\n"
                                          "kompressionsseite zu\n"
                                          "kompressionsseite\n");
  EXPECT_NE(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 4u);  // after the message's coding
  EXPECT_EQ(z[1]["error"], "nothing is being computed");
  EXPECT_EQ(z[2]["error"], "usage: kompressionsseite [abbrechen]");
  EXPECT_EQ(z[3]["kind"], "kompressionsseite");
  EXPECT_EQ(z[3]["zurueck"]["lzw"], "ABBA");
}

TEST(SkriptKompression, ArithmeticCodesTheListedSymbolsAndReadsThemBack) {
  const auto [out, status] = test::skript(kVier + "click Huffmann\narithmetisch \"ABCD xyA\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]["kind"], "arithmetisch");
  EXPECT_EQ(z[0]["symbole"], 5);
  EXPECT_EQ(z[0]["unbekannt"], 3);  // blank, x, y
  // I = -ld(.4 .3 .2 .1 .4) with the single-precision values; their sum exceeds 1 by a
  // few units in the last place, which the largest, .4, gives up.
  const double i =
      -std::log2(double{0.4f} * double{0.3f} * double{0.2f} * double{0.1f} * double{0.4f});
  EXPECT_NEAR(z[0]["information"].get<double>(), i, 1e-6);
  const std::string ziffern = z[0]["ziffern"];
  EXPECT_EQ(z[0]["laenge"], ziffern.size());
  EXPECT_LE(static_cast<double>(ziffern.size()), std::ceil(i) + 1);
  EXPECT_EQ(z[0]["zurueck"], "ABCDA");
}

TEST(SkriptKompression, DictionaryCodersAsDefined) {
  const auto [out, status] =
      test::skript(kVier + "click Fano\nlz78 \"abab\"\nlzw \"abababa\"\nlz78 \"aaaa\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0]["kind"], "lz78");
  EXPECT_EQ(z[0]["phrasen"], json::parse(R"([[0,"a"],[0,"b"],[1,"b"]])"));
  EXPECT_EQ(z[0]["laenge"], 6);
  EXPECT_EQ(z[0]["zurueck"], "abab");
  EXPECT_EQ(z[1]["kind"], "lzw");
  EXPECT_EQ(z[1]["codes"], json::parse("[0,1,2,4]"));
  EXPECT_EQ(z[1]["laenge"], 8);
  EXPECT_EQ(z[1]["zurueck"], "abababa");
  // The text ends inside the known phrase "a": the last pair has no character.
  EXPECT_EQ(z[2]["phrasen"], json::parse(R"([[0,"a"],[1,"a"],[1,""]])"));
}

}  // namespace
}  // namespace el
