// `vontext` through the session driver: the distribution of a text goes into the input
// pane by the input way, and the program's own acceptance takes it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/antworten.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

using nlohmann::json;

TEST(SkriptVonText, LettersOfATextAccepted) {
  const auto [out, status] = test::skript(
      "vontext buchstaben \"Hallo Welt\"\n"
      "get Summe_w\n"
      "get Wertändern\n"
      "get Wert\n"
      "get Label4\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 4u);
  EXPECT_EQ(z[0]["text"], "Summe =  1");
  // Nine letters: l three times, six others once; the rarest first, l last with the rest.
  EXPECT_EQ(z[1]["text"],
            "a\t .1111111\r\ne\t .1111111\r\nh\t .1111111\r\no\t .1111111\r\nt\t .1111111\r\n"
            "w\t .1111111\r\nl\t .3333333\r\n");
  EXPECT_EQ(z[2]["text"], " 6");   // the stop row, as after any acceptance
  EXPECT_EQ(z[3]["shown"], true);  // "Beenden"
}

TEST(SkriptVonText, EveryOptionGivesSumOne) {
  const std::string text = R"("Der Hund, der Hund.\r\nÄrger über Öl & Straße\t42")";
  for (const char* option : {"zeichen", "zeichen-klein", "buchstaben", "paare", "woerter"}) {
    SCOPED_TRACE(option);
    const auto [out, status] =
        test::skript(std::string("vontext ") + option + " " + text + "\nget Summe_w\n");
    EXPECT_EQ(status, 0);
    const std::vector<json> z = test::antworten(out);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]["text"], "Summe =  1");
  }
}

// The "+" switches reach the count: a flag is one character, or two code points with
// +codepunkte; +klein folds upper case. (Two tables of switches once clashed at link time
// and the driver silently ignored the switches.)
struct SchalterFall {
  const char* name;
  const char* befehl;
  const char* zeilen;
};
void PrintTo(const SchalterFall& f, std::ostream* os) {
  *os << f.name;
}
class VonTextSchalter : public ::testing::TestWithParam<SchalterFall> {};

TEST_P(VonTextSchalter, ChangesTheTable) {
  const auto [out, status] = test::skript(std::string(GetParam().befehl) + "\nget Wertändern\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]["text"].get<std::string>(), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Schalter, VonTextSchalter,
    ::testing::Values(SchalterFall{"FlagOneCharacter", "vontext zeichen \"\U0001F1E9\U0001F1EA\"",
                                   "\U0001F1E9\U0001F1EA\t 1\r\n"},
                      SchalterFall{"FlagTwoCodePoints",
                                   "vontext zeichen+codepunkte \"\U0001F1E9\U0001F1EA\"",
                                   "\U0001F1E9\t .5\r\n\U0001F1EA\t .5\r\n"},
                      SchalterFall{"CaseKept", "vontext zeichen \"aA\"", "A\t .5\r\na\t .5\r\n"},
                      SchalterFall{"CaseFolded", "vontext zeichen+klein \"aA\"", "a\t 1\r\n"}),
    [](const ::testing::TestParamInfo<SchalterFall>& i) { return std::string(i.param.name); });

// 300 different words: the 255 most frequent stay, the rest is one symbol "Rest", and all
// 256 rows are listed.
TEST(SkriptVonText, MoreThan256WordsFoldedIntoRest) {
  std::string text;
  for (int i = 0; i < 300; ++i) {
    for (int j = 0; j <= i % 3; ++j) text += "w" + std::to_string(i) + " ";
  }
  const auto [out, status] =
      test::skript("vontext woerter \"" + text + "\"\nget Summe_w\nget Wert\nclick Label4\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0]["text"], "Summe =  1");
  EXPECT_EQ(z[1]["text"], " 255");
}

struct Ablehnung {
  const char* name;
  std::string befehl;
  std::string meldung;
};
void PrintTo(const Ablehnung& a, std::ostream* os) {
  *os << a.name;
}

class VonTextAbgelehnt : public testing::TestWithParam<Ablehnung> {};

// Refused with one error line naming the line; the session goes on.
TEST_P(VonTextAbgelehnt, OneErrorLine) {
  const auto [out, status] = test::skript("# first line\n" + GetParam().befehl +
                                          "\nvontext zeichen \"ab\"\nget Summe_w\n");
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0], json({{"error", GetParam().meldung}, {"line", 2}}));
  EXPECT_EQ(z[1]["text"], "Summe =  1");
}

INSTANTIATE_TEST_SUITE_P(
    SkriptVonText, VonTextAbgelehnt,
    testing::Values(
        Ablehnung{"UnknownOption", "vontext silben \"ab\"",
                  "OPTION is none of zeichen, zeichen-klein, buchstaben, paare, woerter "
                  "(each with +klein, +buchstaben, +leerzeichen or +codepunkte)"},
        Ablehnung{"UnknownSwitch", "vontext zeichen+gross \"ab\"",
                  "OPTION is none of zeichen, zeichen-klein, buchstaben, paare, woerter "
                  "(each with +klein, +buchstaben, +leerzeichen or +codepunkte)"},
        Ablehnung{"NoText", "vontext zeichen", "usage: vontext OPTION TEXT"},
        Ablehnung{"TextNotJson", "vontext zeichen ab", "TEXT is not one JSON string literal"},
        Ablehnung{"TrailingWords", "vontext zeichen \"ab\" x",
                  "TEXT is not one JSON string literal"},
        Ablehnung{"EmptyText", "vontext zeichen \"\"", "TEXT holds no symbol of that kind"},
        Ablehnung{"NoLetters", "vontext buchstaben \"42 !\"", "TEXT holds no symbol of that kind"},
        Ablehnung{"NoPairInOneCharacter", "vontext paare \"a\"",
                  "TEXT holds no symbol of that kind"}),
    [](const testing::TestParamInfo<Ablehnung>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace el
