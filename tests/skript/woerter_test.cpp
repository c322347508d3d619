#include "skript/woerter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/zeilenname.h"

namespace el {
namespace {

using namespace std::string_literals;

// ---- JSON string literals --------------------------------------------------------------

struct Textfall {
  const char* name;
  std::string_view zeile;
  std::optional<std::string> text;  // nothing: refused
};

class JsonText : public ::testing::TestWithParam<Textfall> {};

TEST_P(JsonText, ReadsExactlyOneLiteral) {
  EXPECT_EQ(jsonText(GetParam().zeile), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Woerter, JsonText,
    ::testing::Values(Textfall{"plain", R"("abc")", "abc"}, Textfall{"empty", R"("")", ""},
                      Textfall{"escapes", R"("A\t0.5\r\nB\"\\")", "A\t0.5\r\nB\"\\"},
                      Textfall{"unicode escape", R"("\u00e4\u0000x")", "\u00e4\0x"s},
                      Textfall{"utf8 kept", "\"Gedächtnis\"", "Gedächtnis"},
                      Textfall{"blank after it", "\"a\"  ", "a"},
                      Textfall{"nothing", "", std::nullopt},
                      Textfall{"no quote", "abc", std::nullopt},
                      Textfall{"blank before it", " \"a\"", std::nullopt},
                      Textfall{"unclosed", R"("abc)", std::nullopt},
                      Textfall{"two literals", R"("a" "b")", std::nullopt},
                      Textfall{"word after it", R"("a" x)", std::nullopt},
                      Textfall{"bad escape", R"("\q")", std::nullopt},
                      Textfall{"raw control character", "\"a\tb\"", std::nullopt}),
    test::NachName{});

// ---- Words -----------------------------------------------------------------------------

struct Wortfall {
  const char* name;
  std::string_view zeile;
  std::size_t hoechstens;
  std::vector<std::string_view> texte;
  std::string_view rest;  // of the last word
};

class Woerter : public ::testing::TestWithParam<Wortfall> {};

TEST_P(Woerter, SplitAtBlanksAndTabs) {
  const Wortfall& f = GetParam();
  const std::vector<Wort> w = woerter(f.zeile, f.hoechstens);
  std::vector<std::string_view> texte;
  for (const Wort& x : w) texte.push_back(x.text);
  EXPECT_EQ(texte, f.texte);
  if (!w.empty()) {
    EXPECT_EQ(w.back().rest, f.rest);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Woerter, Woerter,
    ::testing::Values(
        Wortfall{"one", "grafik", 4, {"grafik"}, ""},
        Wortfall{"blank and tab", "scroll\tX  5", 4, {"scroll", "X", "5"}, ""},
        Wortfall{"leading separators", " \t seite Kanal", 4, {"seite", "Kanal"}, ""},
        Wortfall{"stops at the limit", "a b c d e f", 4, {"a", "b", "c", "d"}, "e f"},
        // The rest keeps the text as typed: a literal with blanks is not split into it.
        Wortfall{"rest keeps a literal", "type X \"a b\"", 2, {"type", "X"}, "\"a b\""},
        Wortfall{"other white space is no separator", "a\rb", 4, {"a\rb"}, ""},
        Wortfall{"empty", "", 4, {}, ""}, Wortfall{"only blanks", "  \t", 4, {}, ""}),
    test::NachName{});

TEST(Woerter, NextWordLeavesWhatFollows) {
  std::string_view rest = "bsc \t 0.1";
  EXPECT_EQ(naechstesWort(rest), "bsc");
  EXPECT_EQ(rest, "0.1");
  EXPECT_EQ(naechstesWort(rest), "0.1");
  EXPECT_EQ(rest, "");
  EXPECT_EQ(naechstesWort(rest), "");
}

TEST(Woerter, LiteralAndWhatFollowsIt) {
  using Paar = std::pair<std::string_view, std::string_view>;
  EXPECT_EQ(literalUndRest(R"("a\"b" sha256 AB)"), (Paar{R"("a\"b")", "sha256 AB"}));
  EXPECT_EQ(literalUndRest(R"("a\\" x)"), (Paar{R"("a\\")", "x"}));
  // Unclosed, or no literal at all: all of it, so that the literal is refused.
  EXPECT_EQ(literalUndRest(R"("abc x)"), (Paar{R"("abc x)", ""}));
  EXPECT_EQ(literalUndRest("abc x"), (Paar{"abc x", ""}));
}

// ---- Whole numbers ---------------------------------------------------------------------

constexpr std::uint64_t kGroesste = 18'446'744'073'709'551'615u;

struct Ziffernfall {
  const char* name;
  std::string_view wort;
  std::optional<std::uint64_t> wert;
};

class ZiffernZahl : public ::testing::TestWithParam<Ziffernfall> {};

TEST_P(ZiffernZahl, DigitsOnly) {
  EXPECT_EQ(ziffernZahl(GetParam().wort), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(
    Woerter, ZiffernZahl,
    ::testing::Values(Ziffernfall{"zero", "0", 0}, Ziffernfall{"leading zeros", "007", 7},
                      Ziffernfall{"largest", "18446744073709551615", kGroesste},
                      Ziffernfall{"beyond 64 bits saturates", "18446744073709551616", kGroesste},
                      Ziffernfall{"far beyond saturates", "99999999999999999999999999", kGroesste},
                      Ziffernfall{"empty", "", std::nullopt},
                      Ziffernfall{"plus sign", "+1", std::nullopt},
                      Ziffernfall{"minus sign", "-1", std::nullopt},
                      Ziffernfall{"blank before", " 1", std::nullopt},
                      Ziffernfall{"letter after", "12a", std::nullopt},
                      Ziffernfall{"decimal point", "1.0", std::nullopt},
                      Ziffernfall{"hexadecimal", "0x10", std::nullopt}),
    test::NachName{});

TEST(Woerter, DigitsWithinABound) {
  EXPECT_EQ(ziffernZahl("4294967295", 0xFFFF'FFFFu), 0xFFFF'FFFFu);
  EXPECT_EQ(ziffernZahl("4294967296", 0xFFFF'FFFFu), std::nullopt);
  EXPECT_EQ(ziffernZahl("99999999999999999999999", 0xFFFF'FFFFu), std::nullopt);
  EXPECT_EQ(ziffernZahl("x", 10), std::nullopt);
}

struct Ganzfall {
  const char* name;
  std::string_view wort;
  std::optional<long long> wert;
};

class GanzeZahl : public ::testing::TestWithParam<Ganzfall> {};

TEST_P(GanzeZahl, SignAndDigits) {
  EXPECT_EQ(ganzeZahl(GetParam().wort), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(
    Woerter, GanzeZahl,
    ::testing::Values(Ganzfall{"plain", "42", 42}, Ganzfall{"plus", "+42", 42},
                      Ganzfall{"minus", "-42", -42}, Ganzfall{"minus zero", "-0", 0},
                      Ganzfall{"below the bound", "999999999999", 999'999'999'999},
                      Ganzfall{"bound saturates", "1000000000000", kGanzGrenze},
                      Ganzfall{"far beyond", "123456789012345678901234567890", kGanzGrenze},
                      Ganzfall{"far below", "-123456789012345678901234567890", -kGanzGrenze},
                      Ganzfall{"sign alone", "-", std::nullopt},
                      Ganzfall{"two signs", "+-5", std::nullopt},
                      Ganzfall{"double minus", "--5", std::nullopt},
                      Ganzfall{"empty", "", std::nullopt}, Ganzfall{"decimal", "2.5", std::nullopt},
                      Ganzfall{"exponent", "1e3", std::nullopt}),
    test::NachName{});

}  // namespace
}  // namespace el
