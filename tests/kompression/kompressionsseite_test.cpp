// The page "Kompression" as data: the first steps of each coder and the prefixes of the
// chart; and the page as `grafik` prints it.
#include "grafik/kompressionsseite.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

// a .5 "1", b .25 "01", c .25 "00".
const nachricht::Wortliste kAbc{{"a", "b", "c"}, {"1", "01", "00"}, {0.5f, 0.25f, 0.25f}, 2};

std::string verbunden(const std::vector<grafik::Phrasenschritt>& s) {
  std::string t;
  for (const grafik::Phrasenschritt& p : s) t += p.phrase;
  return t;
}

TEST(Kompressionsseite, WithoutACodeOnlyTheNote) {
  const grafik::Kompressionsseite s = grafik::kompressionsseite(std::nullopt, "abc", std::nullopt);
  EXPECT_FALSE(s.aktiv);
  EXPECT_TRUE(s.zeilen.empty());
  EXPECT_FALSE(s.hinweis.empty());
}

TEST(Kompressionsseite, StepsOfTheThreeCoders) {
  const grafik::Kompressionsseite s =
      grafik::kompressionsseite(kAbc, "abcabcab", std::make_pair(1.25, 2));
  ASSERT_EQ(s.intervalle.size(), 8u);
  EXPECT_EQ(s.intervalle[0].symbol, "a");
  EXPECT_EQ(s.intervalle[0].obenText, "0.1");
  EXPECT_EQ(s.intervalle[1].untenText, "0.01");  // b in [0, 0.5): [0.25, 0.375)
  // Drawn as b's part of the interval before, whatever its width.
  EXPECT_DOUBLE_EQ(s.intervalle[1].von, 0.5);
  EXPECT_DOUBLE_EQ(s.intervalle[1].bis, 0.75);
  // Phrases shaded alternately and joined the message.
  EXPECT_EQ(verbunden(s.lz78), "abcabcab");
  EXPECT_EQ(verbunden(s.lzw), "abcabcab");
  EXPECT_EQ(s.lz78[1].schattierung, 1);
  EXPECT_EQ(s.lz78[3].ausgabe, "(1, b)");
  EXPECT_EQ(s.lz78[3].eintrag, "4: ab");
  // LZW: a b c ab ca b(end); the entry of each step waits for the next phrase.
  EXPECT_EQ(s.lzw[0].ausgabe, "0");
  EXPECT_EQ(s.lzw[0].eintrag, "3: ab");
  EXPECT_EQ(s.lzw[3].phrase, "ab");
  EXPECT_EQ(s.lzw.back().eintrag, "");
  EXPECT_EQ(s.arithmetischZurueck, "abcabcab");
  EXPECT_FALSE(s.gekuerzt);
  // The best F_N of the page Gedächtnis as a line and a row.
  ASSERT_TRUE(s.bestesF);
  EXPECT_EQ(s.fName, "F2 = 1.250");
}

TEST(Kompressionsseite, LongMessagesShowTheirBeginning) {
  std::string t;
  for (int i = 0; i < 200; ++i) t += "abcab";
  const grafik::Kompressionsseite s = grafik::kompressionsseite(kAbc, t, std::nullopt);
  EXPECT_EQ(s.intervalle.size(), grafik::kKompressionsSchritte);
  EXPECT_EQ(s.lz78.size(), grafik::kKompressionsSchritte);
  EXPECT_TRUE(s.gekuerzt);
  // Prefixes grow to the whole message; every coder has a value at each.
  ASSERT_FALSE(s.praefixe.empty());
  EXPECT_EQ(s.praefixe.back(), 1000.0);
  for (std::size_t i = 1; i < s.praefixe.size(); ++i) EXPECT_LT(s.praefixe[i - 1], s.praefixe[i]);
  for (const grafik::Kurve& k : s.kurven) EXPECT_EQ(k.werte.size(), s.praefixe.size()) << k.name;
  // "abcab" carries I = 1 + 2 + 2 + 1 + 2 bits: arithmetic coding stays within 2 bits of
  // 1.6 bits a character.
  EXPECT_LE(s.kurven[1].werte.back(), 1.6 + 2.0 / 1000);
}

// A B C D with .4 .3 .2 .1, the report shown so that Grafik can be reached.
const std::string kVier = test::bereit("A\t.4\r\nB\t.3\r\nC\t.2\r\nD\t.1\r\n");

TEST(Kompressionsseite, DriverPrintsTheMessageCodedFourWays) {
  const auto [out, status] = test::skript(kVier +
                                          "click Huffmann\n"
                                          "seite Kompression\n"
                                          "arithmetisch \"ABACABAD\"\n"
                                          "grafik\n");
  EXPECT_EQ(status, 0);
  const std::vector<nlohmann::json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  const nlohmann::json& k = z[1]["seiten"]["Kompression"];
  EXPECT_TRUE(k["aktiv"].get<bool>());
  ASSERT_GE(k["zeilen"].size(), 6u);
  EXPECT_EQ(k["zeilen"][1][0], "Arithmetisch");
  EXPECT_EQ(k["zeilen"][1][1], std::to_string(z[0]["laenge"].get<std::size_t>()));
  EXPECT_EQ(k["intervalle"].size(), 8u);
  EXPECT_EQ(k["bruch"], "0." + z[0]["ziffern"].get<std::string>());
  EXPECT_EQ(k["zurueck"]["lz78"], "ABACABAD");
  EXPECT_EQ(k["zurueck"]["lzw"], "ABACABAD");
  EXPECT_EQ(k["kurven"].size(), 4u);
  EXPECT_EQ(k["praefixe"].back(), 8);
}

}  // namespace
}  // namespace el
