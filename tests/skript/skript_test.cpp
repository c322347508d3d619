#include "skript/skript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

using nlohmann::json;
using namespace std::string_literals;

TEST(Skript, SessionOfTheProtocol) {
  const auto [out, status] = test::skript(
      "click Nutzen\n"
      "type Wertändern \"A\\t0.5\\r\\nB\\t0.3\\r\\nC\\t1\\r\\n\"\n"
      "click Übernehmen\n"
      "get Summe_w\n"
      "get Wertändern\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0],
            json::parse(R"({"kind":"textbox","shown":true,"text":"Summe =  1","width":2655})"));
  EXPECT_EQ(z[1]["text"], "A\t .5\r\nB\t .3\r\nC\t .2\r\n");
}

TEST(Skript, AcceptanceThroughTheDriver) {
  const struct {
    const char* name;
    std::string text;  // JSON string literal
    std::string echo;
    std::string summe;
  } faelle[] = {
      {"lone LF typed", R"("A\t0.5\nB\t0.5\n")", "A\t .5\r\nB\t .5\r\n", "Summe =  1"},
      {"lone CR typed", R"("A\t0.5\rB\t0.5\r")", "A\t .5\r\nB\t .5\r\n", "Summe =  1"},
      {"no final line end", R"("A\t0.5\r\nB\t0.5")", "A\t .5\r\nB\t .5\r\n", "Summe =  1"},
      {"NUL in the text", R"("A\u0000\t0.5\r\nB\t1\r\n")", "A\0\t .5\r\nB\t .5\r\n"s, "Summe =  1"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto [out, status] = test::skript("click Nutzen\ntype Wertändern " + f.text +
                                            "\nclick Übernehmen\nget Wertändern\nget Summe_w\n");
    EXPECT_EQ(status, 0);
    const std::vector<json> z = test::antworten(out);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0]["text"], f.echo);
    EXPECT_EQ(z[1]["text"], f.summe);
  }
}

// A refused command prints one error line with its line number and changes nothing.
TEST(Skript, Refusals) {
  const struct {
    const char* name;
    std::string vorher;  // commands that run first, each ended by LF
    std::string befehl;
  } faelle[] = {
      {"click hidden control", "", "click Übernehmen"},
      {"click hidden top-level menu", "", "click Ausgabe"},
      {"click Grafik before Beenden", "", "click Grafik"},
      {"click sub-entry of hidden menu", "", "click Huffmann"},
      {"click hidden menu with sub-entries", "", "click Spezielle"},
      {"scroll hidden bar", "", "scroll VScroll1 5"},
      {"type into hidden text box", "", "type Anzeige \"x\""},
      {"type into read-only text box", "click Feldgröße\n", "type Wert \"5\""},
      {"scroll a label", "click Feldgröße\n", "scroll Label3 5"},
      {"scroll a text box", "", "scroll Text2 5"},
      {"type into a label", "click Feldgröße\n", "type Label3 \"x\""},
      {"type into a menu entry", "", "type Werte \"x\""},
      {"value below range", "click Feldgröße\n", "scroll VScroll1 0"},
      {"value above range", "click Feldgröße\n", "scroll VScroll1 256"},
      {"huge value", "click Feldgröße\n", "scroll VScroll1 99999999999999999999999999"},
      {"huge negative value", "click Feldgröße\n", "scroll VScroll1 -99999999999999999999999999"},
      {"decimal value", "click Feldgröße\n", "scroll VScroll1 3.0"},
      {"exponent value", "click Feldgröße\n", "scroll VScroll1 1e1"},
      {"hex value", "click Feldgröße\n", "scroll VScroll1 0x10"},
      {"sign alone", "click Feldgröße\n", "scroll VScroll1 +"},
      {"two signs", "click Feldgröße\n", "scroll VScroll1 --5"},
      {"full-width digit", "click Feldgröße\n", "scroll VScroll1 ５"},
      {"TEXT not quoted", "click Nutzen\n", "type Wertändern abc"},
      {"TEXT a number", "click Nutzen\n", "type Wertändern 5"},
      {"TEXT two literals", "click Nutzen\n", "type Wertändern \"a\" \"b\""},
      {"TEXT with trailing rubbish", "click Nutzen\n", "type Wertändern \"a\"x"},
      {"TEXT unterminated", "click Nutzen\n", "type Wertändern \"a"},
      {"TEXT single quotes", "click Nutzen\n", "type Wertändern 'a'"},
      {"TEXT raw TAB inside", "click Nutzen\n", "type Wertändern \"a\tb\""},
      {"TEXT bad escape", "click Nutzen\n", "type Wertändern \"\\q\""},
      {"TEXT lone surrogate", "click Nutzen\n", "type Wertändern \"\\ud800\""},
      {"TEXT invalid UTF-8", "click Nutzen\n", "type Wertändern \"\xff\xfe\""},
      {"TEXT an array", "click Nutzen\n", "type Wertändern [\"a\"]"},
      {"unknown name", "", "click Foo"},
      {"name without umlaut", "", "get Wertaendern"},
      {"name with NUL", "", "get Text2\0"s},
      {"unknown command", "", "bogus"},
      {"command in capitals", "", "CLICK Werte"},
      {"click without name", "", "click"},
      {"click two names", "", "click Werte Nutzen"},
      {"scroll without value", "click Feldgröße\n", "scroll VScroll1"},
      {"scroll two values", "click Feldgröße\n", "scroll VScroll1 3 4"},
      {"get without name", "", "get"},
      {"get two names", "", "get Text2 Text1"},
      {"state with argument", "", "state now"},
      {"type without TEXT", "click Nutzen\n", "type Wertändern"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto vorher = test::skript(f.vorher + "state\n");
    EXPECT_EQ(vorher.status, 0);
    if (vorher.status != 0) continue;
    const int zeile = static_cast<int>(std::count(f.vorher.begin(), f.vorher.end(), '\n')) + 1;
    const auto [out, status] = test::skript(f.vorher + f.befehl + "\nstate\n");
    EXPECT_EQ(status, 1);
    const std::vector<json> z = test::antworten(out);
    ASSERT_EQ(z.size(), 2u);
    ASSERT_TRUE(z[0].contains("error"));
    EXPECT_TRUE(z[0]["error"].is_string());
    EXPECT_EQ(z[0]["line"], zeile);
    EXPECT_EQ(z[0].size(), 2u);
    EXPECT_EQ(z[1], json::parse(vorher.out)) << "the refused command changed the state";
  }
}

TEST(Skript, AcceptedForms) {
  const struct {
    const char* name;
    std::string session;
    std::string get;  // expected field of the one printed object
    json wert;
  } faelle[] = {
      {"plus sign", "click Feldgröße\nscroll VScroll1 +5\nget VScroll1\n", "value", 5},
      {"leading zeros", "click Feldgröße\nscroll VScroll1 007\nget VScroll1\n", "value", 7},
      {"bounds", "click Feldgröße\nscroll VScroll1 255\nscroll VScroll1 1\nget Wert\n", "text",
       " 1"},
      {"white space, CR LF, TABs",
       " \t click \t Feldgröße \r\n\vscroll\tVScroll1\t 12\f\r\nget Wert\r\n", "text", " 12"},
      {"comments and empty lines", "# click Feldgröße\n\n   \n  # x\nget Label3\n", "shown", false},
      {"type with blanks in TEXT", "click Nutzen\ntype Wertändern   \"a b  c\"  \nget Wertändern\n",
       "text", "a b  c"},
      {"type empty TEXT", "click Nutzen\ntype Wertändern \"\"\nget Wertändern\n", "text", ""},
      {"line ends normalised",
       "click Nutzen\ntype Wertändern \"a\\nb\\rc\\r\\nd\\n\\r\"\nget Wertändern\n", "text",
       "a\r\nb\r\nc\r\nd\r\n\r\n"},
      {"no-break space in TEXT", "click Nutzen\ntype Wertändern \"\u00a0x\"\nget Wertändern\n",
       "text", "\u00a0x"},
      {"click a shown text box does nothing", "click Text2\nget Text2\n", "text",
       "Entropielabor 2026"},
      {"click a menu with sub-entries does nothing", "click Eingaben\nget Wertändern\n", "shown",
       false},
      {"click a plain label does nothing",
       "click Feldgröße\nclick Label3\nclick VScroll1\nget Label3\n", "shown", true},
      {"type into a text box nothing reads", "click Verteilung\ntype Text1 \"0.5\"\nget Text1\n",
       "text", "0.5"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto [out, status] = test::skript(f.session);
    EXPECT_EQ(status, 0) << out;
    const std::vector<json> z = test::antworten(out);
    EXPECT_EQ(z.size(), 1u) << out;
    if (z.size() != 1u) continue;
    EXPECT_EQ(z[0][f.get], f.wert);
  }
}

TEST(Skript, LineNumbersCountEveryLineAndTheSessionGoesOn) {
  const auto [out, status] = test::skript("\n# c\nclick Werte\nbogus\r\n\nget Label1\nclick Foo");
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0]["line"], 4);
  EXPECT_EQ(z[1]["kind"], "label");
  EXPECT_EQ(z[2]["line"], 7);
}

TEST(Skript, OutputKeepsUtf8) {
  const auto [out, status] = test::skript("get Übernehmen\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("\"caption\":\"Übernehmen\""), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

TEST(Skript, RobustAgainstBadInput) {
  // 100,000 commands.
  std::string viele;
  for (int i = 0; i < 100000; ++i) viele += i % 2 ? "get Wert\n" : "click Feldgröße\n";
  auto r = test::skript(viele);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 50000);

  // One very long line, and a long TEXT.
  r = test::skript(std::string(1 << 22, 'x') + "\nclick Nutzen\ntype Wertändern \"" +
                   std::string(1 << 20, 'y') + "\"\nget Summe_w\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(test::antworten(r.out).size(), 2u);

  // Arbitrary bytes, NULs included.
  std::string bytes;
  for (int i = 0; i < 1 << 16; ++i) bytes += static_cast<char>((i * 7919) >> 3);
  r = test::skript(bytes + "\nstate\n");
  EXPECT_EQ(r.status, 1);
  const std::vector<json> z = test::antworten(r.out);
  ASSERT_FALSE(z.empty());
  EXPECT_TRUE(z.back().contains("Text2"));
}

}  // namespace
}  // namespace el
