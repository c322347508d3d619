// `nachricht`, `decodiere` and the extension figures of `grafik` through the session
// driver: what the pages "Nachricht" and "Erweiterung" of the window Grafik show.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/sanitizer.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

using nlohmann::json;

std::string jsonText(const std::string& t) {
  return json(t).dump();
}

// A B C D with .4 .3 .2 .1, the report shown so that Grafik can be reached.
const std::string kVier = test::bereit("A\t.4\r\nB\t.3\r\nC\t.2\r\nD\t1\r\n");

TEST(SkriptNachricht, CodesAndReadsBack) {
  const auto [out, status] = test::skript(kVier +
                                          "click Huffmann\n"
                                          "nachricht \"ABCD\"\n"
                                          "decodiere \"0 10 110 111\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0]["kind"], "nachricht");
  const std::string ziffern = z[0]["ziffern"];
  EXPECT_EQ(z[0]["laenge"], ziffern.size());
  // One word of each length 1, 2, 3, 3 in a Huffman code of .4 .3 .2 .1.
  EXPECT_EQ(ziffern.size(), 9u);
  // 4 * H(.4, .3, .2, .1) = 4 * 1.846439...
  EXPECT_NEAR(z[0]["schranke"].get<double>(), 7.3857575, 1e-5);
  EXPECT_EQ(z[0]["unbekannt"], 0);
  EXPECT_EQ(z[1]["kind"], "decodiert");
  EXPECT_EQ(z[1]["rest"], "");
  EXPECT_TRUE(z[1]["fehler"].is_null());
}

TEST(SkriptNachricht, UnknownCharactersAreCounted) {
  const auto [out, status] = test::skript(kVier + "click Fano\nnachricht \"AxB yy\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  // x, blank, y, y
  EXPECT_EQ(z[0]["unbekannt"], 4);
}

struct Lesefehler {
  const char* name;
  std::string ziffern;
  std::string text;
  std::string rest;
};
void PrintTo(const Lesefehler& l, std::ostream* os) {
  *os << l.name;
}

class SkriptDecodiereFehler : public testing::TestWithParam<Lesefehler> {};

// The binary Huffman code of .4 .3 .2 .1: whichever words it gives, "A" is the only
// word of length 1 and the others have two or three digits.
TEST_P(SkriptDecodiereFehler, ReportsTheRest) {
  const auto [out, status] = test::skript(kVier + "click Huffmann\nnachricht \"A\"\ndecodiere " +
                                          jsonText(GetParam().ziffern) + "\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[1]["text"], GetParam().text);
  EXPECT_EQ(z[1]["rest"], GetParam().rest);
  ASSERT_TRUE(z[1]["fehler"].is_string());
  EXPECT_FALSE(z[1]["fehler"].get<std::string>().empty());
}

INSTANTIATE_TEST_SUITE_P(SkriptNachricht, SkriptDecodiereFehler,
                         testing::Values(Lesefehler{"DigitOutsideAlphabet", "2", "", "2"},
                                         Lesefehler{"LetterOutsideAlphabet", "x", "", "x"}),
                         [](const testing::TestParamInfo<Lesefehler>& i) {
                           return std::string(i.param.name);
                         });

TEST(SkriptNachricht, EndInsideAWord) {
  const auto [out, status] = test::skript(kVier + "click Huffmann\nnachricht \"AD\"\n");
  ASSERT_EQ(status, 0);
  const std::string ad = test::antworten(out)[0]["ziffern"];
  // Cut off the last digit of D's word: A is read, the rest stays.
  const std::string abgeschnitten = ad.substr(0, ad.size() - 1);
  const auto [out2, status2] =
      test::skript(kVier + "click Huffmann\ndecodiere " + jsonText(abgeschnitten) + "\n");
  EXPECT_EQ(status2, 0);
  const std::vector<json> z = test::antworten(out2);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]["text"], "A");
  EXPECT_EQ(z[0]["rest"], abgeschnitten.substr(1));
  EXPECT_TRUE(z[0]["fehler"].is_string());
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

class SkriptNachrichtAbgelehnt : public testing::TestWithParam<Ablehnung> {};

TEST_P(SkriptNachrichtAbgelehnt, OneErrorLine) {
  const std::string vorher = GetParam().vorher;
  const int zeile = static_cast<int>(std::count(vorher.begin(), vorher.end(), '\n')) + 1;
  const auto [out, status] = test::skript(vorher + GetParam().befehl + "\n");
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0], json({{"error", GetParam().meldung}, {"line", zeile}}));
}

INSTANTIATE_TEST_SUITE_P(
    SkriptNachricht, SkriptNachrichtAbgelehnt,
    testing::Values(
        Ablehnung{"NachrichtGrafikHidden", "", "nachricht \"A\"", "menu Grafik is hidden"},
        Ablehnung{"DecodiereGrafikHidden", "", "decodiere \"0\"", "menu Grafik is hidden"},
        Ablehnung{"NachrichtNoCode", kVier, "nachricht \"A\"", "no current code"},
        Ablehnung{"DecodiereNoCode", kVier, "decodiere \"0\"", "no current code"},
        // A new acceptance ends the code.
        Ablehnung{"CodeEndedByAcceptance",
                  kVier + "click Huffmann\nclick Nutzen\nclick Übernehmen\nclick Label4\n",
                  "nachricht \"A\"", "no current code"},
        Ablehnung{"NachrichtNotJson", kVier + "click Huffmann\n", "nachricht A",
                  "TEXT is not one JSON string literal"},
        Ablehnung{"DecodiereNotJson", kVier + "click Huffmann\n", "decodiere 0101",
                  "DIGITS is not one JSON string literal"},
        Ablehnung{"DecodiereTrailing", kVier + "click Huffmann\n", "decodiere \"0\" x",
                  "DIGITS is not one JSON string literal"},
        Ablehnung{"NachrichtMissing", kVier + "click Huffmann\n", "nachricht",
                  "usage: nachricht TEXT"}),
    [](const testing::TestParamInfo<Ablehnung>& i) { return std::string(i.param.name); });

// Every code the six commands build on random lists reads its own message back: the text
// is a random text, its list made by `vontext`, the message the text itself. Under the
// sanitizers two rounds run each path once; the rounds' texts are the same in both builds.
class SkriptHinUndZurueck : public testing::TestWithParam<const char*> {};

TEST_P(SkriptHinUndZurueck, RandomTextsReadBack) {
  const int runden = test::kMitSanitizern ? 2 : 20;
  std::mt19937 zufall(20261213);
  for (int runde = 0; runde < runden; ++runde) {
    const int n = 2 + static_cast<int>(zufall() % 30);
    const int laenge = 1 + static_cast<int>(zufall() % 200);
    std::string text;
    for (int i = 0; i < laenge; ++i) {
      // A skewed choice among n letters, blanks and line ends included.
      const std::string alphabet = "ab cdefghijklmnopqrstuvwxyzABCDE\n";
      const int a = static_cast<int>(zufall() % static_cast<unsigned>(n));
      const int b = static_cast<int>(zufall() % static_cast<unsigned>(n));
      text += alphabet[static_cast<std::size_t>(std::min(a, b))];
    }
    const auto [out, status] =
        test::skript("vontext zeichen " + jsonText(text) + "\nclick Label4\nclick " + GetParam() +
                     "\nnachricht " + jsonText(text) + "\n");
    ASSERT_EQ(status, 0) << out;
    const std::vector<json> z = test::antworten(out);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]["unbekannt"], 0);
    const std::string ziffern = z[0]["ziffern"];
    const auto [out2, status2] =
        test::skript("vontext zeichen " + jsonText(text) + "\nclick Label4\nclick " + GetParam() +
                     "\ndecodiere " + jsonText(ziffern) + "\ngrafik\n");
    ASSERT_EQ(status2, 0) << out2;
    const std::vector<json> d = test::antworten(out2);
    ASSERT_EQ(d.size(), 2u);
    // Line ends come back as CR LF.
    std::string erwartet;
    for (const char c : text) erwartet += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(d[0]["text"], erwartet) << "round " << runde;
    EXPECT_EQ(d[0]["rest"], "");
    EXPECT_TRUE(d[0]["fehler"].is_null()) << d[0]["fehler"];
    // The digit count is the sum of the word lengths of the symbols.
    std::size_t summe = 0;
    for (const char c : text) {
      const std::string sym = c == ' ' ? "␣" : c == '\n' ? "↵" : std::string(1, c);
      for (const json& w : d[1]["code"]["worte"]) {
        if (w["symbol"] == sym) summe += w["wort"].get<std::string>().size();
      }
    }
    EXPECT_EQ(ziffern.size(), summe) << "round " << runde;
  }
}

INSTANTIATE_TEST_SUITE_P(SkriptNachricht, SkriptHinUndZurueck,
                         testing::Values("shannon1", "shannon", "Lange_Baum", "Fano", "Huffmann",
                                         "Huffmann3"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param);
                         });

// `grafik` carries L_k / k of the six codes for k = 1 up to the largest k, and H once.
TEST(SkriptGrafikErweiterung, NineToOne) {
  const auto [out, status] = test::skript(
      "click Nutzen\ntype Wertändern \"a\\t.9\\r\\nb\\t1\\r\\n\"\nclick Übernehmen\ngrafik\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  const double h = z[0]["erweiterung_entropie"];
  // .9 and .1 as accepted in single precision.
  EXPECT_NEAR(h, 0.4689956, 1e-7);
  const json& e = z[0]["erweiterung"];
  ASSERT_EQ(e.size(), 8u);
  const double huffmann[] = {1.0, 0.645, 0.5326667, 0.49255, 0.4802, 0.4702, 0.4743, 0.4758};
  for (std::size_t k = 1; k <= 8; ++k) {
    const json& st = e[k - 1];
    EXPECT_EQ(st["k"], k);
    for (const char* c : {"shannon1", "shannon", "Lange_Baum", "Fano", "Huffmann", "Huffmann3"}) {
      EXPECT_TRUE(st[c].is_number()) << c << " k=" << k;
      // No code beats the entropy.
      EXPECT_GE(st[c].get<double>(), h - 1e-6) << c << " k=" << k;
    }
    EXPECT_NEAR(st["Huffmann"].get<double>(), huffmann[k - 1], 1e-4) << "k=" << k;
    EXPECT_LT(st["Huffmann"].get<double>(), h + 1.0 / static_cast<double>(k)) << "k=" << k;
  }
}

// The first list is one empty row: one step, nothing to code, no entropy.
TEST(SkriptGrafikErweiterung, OneEmptyRowBeforeAnyList) {
  const auto [out, status] = test::skript("grafik\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  ASSERT_EQ(z[0]["erweiterung"].size(), 1u);
  EXPECT_EQ(z[0]["erweiterung"][0]["k"], 1);
  EXPECT_EQ(z[0]["erweiterung"][0]["Huffmann"], 0.0);
  EXPECT_EQ(z[0]["erweiterung_entropie"], 0.0);
}

}  // namespace
}  // namespace el
