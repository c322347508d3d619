// Messages in a code: cutting into symbols, the digit stream and its bounds, reading a
// digit string back, and the round trip over every code the six coding commands build.
#include <gtest/gtest.h>

#include <random>

#include "coding/codier_lauf.h"
#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"
#include "support/fenster.h"
#include "vontext/voreinstellungen.h"
#include "vontext/zeichen.h"

namespace el::nachricht {
namespace {

Wortliste liste(std::vector<std::string> symbole, std::vector<std::string> worte,
                std::vector<float> p, int zweige = 2) {
  return Wortliste{std::move(symbole), std::move(worte), std::move(p), zweige};
}

// a .5 "1", b .25 "01", c .25 "00": H = 1.5 bits, N = 3.
const Wortliste kAbc = liste({"a", "b", "c"}, {"1", "01", "00"}, {0.5f, 0.25f, 0.25f});

std::string stuecke(const Codiert& c) {
  std::string s;
  for (const Stueck& x : c.stuecke) {
    if (!s.empty()) s += '|';
    s += x.position < 0 ? "?" + x.text : x.text + "=" + x.wort;
  }
  return s;
}

TEST(Codieren, WorkedExample) {
  const Codiert c = codieren(kAbc, "abca");
  EXPECT_EQ(stuecke(c), "a=1|b=01|c=00|a=1");
  EXPECT_EQ(c.ziffern, "101001");
  EXPECT_EQ(c.symbole, 4u);
  EXPECT_EQ(c.unbekannt, 0u);
  EXPECT_DOUBLE_EQ(c.entropie, 1.5);
  EXPECT_DOUBLE_EQ(c.schranke, 6.0);
  EXPECT_EQ(c.blocklaenge, 8u);  // 2 digits for 3 symbols
}

struct Fall {
  const char* name;
  Wortliste w;
  std::string nachricht;
  std::string stuecke;
  std::string ziffern;
  std::size_t unbekannt;
};
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

class Geschnitten : public testing::TestWithParam<Fall> {};

TEST_P(Geschnitten, Pieces) {
  const Codiert c = codieren(GetParam().w, GetParam().nachricht);
  EXPECT_EQ(stuecke(c), GetParam().stuecke);
  EXPECT_EQ(c.ziffern, GetParam().ziffern);
  EXPECT_EQ(c.unbekannt, GetParam().unbekannt);
}

const Wortliste kLang =
    liste({"e", "en", "n", "ein"}, {"0", "10", "110", "111"}, {.4f, .3f, .2f, .1f});
const Wortliste kAkzent = liste({"e\u0301", "q", "e"}, {"1", "01", "0"}, {.5f, .25f, .25f});
const Wortliste kFlagge = liste({"\U0001F1E9", "x"}, {"0", "1"}, {.5f, .5f});
const Wortliste kLangesA = liste({"aaaaaa", "a"}, {"0", "1"}, {.5f, .5f});
const Wortliste kLeer = liste({"a", "\u2423", "\u21B5"}, {"1", "01", "00"}, {.5f, .25f, .25f});

INSTANTIATE_TEST_SUITE_P(
    Codieren, Geschnitten,
    testing::Values(
        Fall{"UnknownCharactersMarkedAndCounted", kAbc, "ab!c\u00E4", "a=1|b=01|?!|c=00|?\u00E4",
             "10100", 2},
        Fall{"LongestMatchFirst", kLang, "enein", "en=10|ein=111", "10111", 0},
        Fall{"ShorterWhereTheLongerFails", kLang, "eei", "e=0|e=0|?i", "00", 1},
        // A blank matches "␣", CR LF one "↵"; a TAB is no symbol of this list.
        Fall{"StandInsMatch", kLeer, "a a\r\n\t", "a=1|\u2423=01|a=1|\u21B5=00|?\u2409", "101100",
             1},
        Fall{"EmptyMessage", kAbc, "", "", "", 0},
        // Both spellings of é are the listed symbol é (written decomposed).
        Fall{"BothSpellingsMatch", kAkzent, "e\u0301\u00E9e", "\u00E9=1|\u00E9=1|e=0", "110", 0},
        // A symbol never takes part of a character: q with its accent is one
        // character, and no symbol.
        Fall{"NoMatchInsideACharacter", kAkzent, "q\u0301q", "?q\u0301|q=01", "01", 1},
        // A regional indicator is a symbol alone, not inside a flag.
        Fall{"FlagIsOneCharacter", kFlagge, "\U0001F1E9\U0001F1EA\U0001F1E9",
             "?\U0001F1E9\U0001F1EA|\U0001F1E9=0", "0", 1},
        // The longest symbol fails at the end: every a is read on its own.
        Fall{"LongSymbolThatNeverFits", kLangesA, "aaaaa", "a=1|a=1|a=1|a=1|a=1", "11111", 0},
        Fall{"LongSymbolThatFitsOnce", kLangesA, "aaaaaaaaa", "aaaaaa=0|a=1|a=1|a=1", "0111", 0}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A text with blanks and line ends comes back as it was (line ends as CR LF); the symbol
// texts read show the stand-ins.
TEST(Decodieren, PlainTextBackFromStandIns) {
  const Codiert c = codieren(kLeer, "a a\na");
  const Decodiert d = decodieren(kLeer, c.ziffern);
  EXPECT_EQ(d.text, "a\u2423a\u21B5a");
  EXPECT_EQ(d.klartext, "a a\r\na");
}

TEST(Codieren, TernaryBoundInTrits) {
  const Wortliste w = liste({"a", "b", "c"}, {"2", "1", "0"}, {1 / 3.f, 1 / 3.f, 1 / 3.f}, 3);
  const Codiert c = codieren(w, "abcabc");
  EXPECT_EQ(c.ziffern, "210210");
  EXPECT_NEAR(c.schranke, 6.0, 1e-6);  // H = ld 3 bits = 1 trit per symbol
  EXPECT_EQ(c.blocklaenge, 6u);
}

struct Lesung {
  const char* name;
  Wortliste w;
  std::string ziffern;
  std::string text;
  std::string rest;
  std::string fehler;  // empty: none
};
void PrintTo(const Lesung& f, std::ostream* os) {
  *os << f.name;
}

class Gelesen : public testing::TestWithParam<Lesung> {};

TEST_P(Gelesen, Decoded) {
  const Decodiert d = decodieren(GetParam().w, GetParam().ziffern);
  EXPECT_EQ(d.text, GetParam().text);
  EXPECT_EQ(d.rest, GetParam().rest);
  EXPECT_EQ(d.fehler.value_or(""), GetParam().fehler);
}

const Wortliste kBaum = liste({"a", "b", "c"}, {"1", "01", "001"}, {.5f, .3f, .2f});
const Wortliste kNichtPraefix = liste({"a", "b", "c"}, {"0", "01", "1"}, {.4f, .3f, .3f});

INSTANTIATE_TEST_SUITE_P(
    Decodieren, Gelesen,
    testing::Values(
        Lesung{"Whole", kAbc, "101001", "abca", "", ""},
        Lesung{"BlanksAndLineEndsSkipped", kAbc, "10 100\r\n1", "abca", "", ""},
        Lesung{"EndsInsideAWord", kAbc, "10", "a", "0",
               "Die Ziffern enden mitten in einem Wort: \u00BB0\u00AB bleibt."},
        Lesung{"DigitOutsideTheCode", kAbc, "1012", "ab", "2",
               "Das Zeichen \u00BB2\u00AB an Stelle 4 ist keine Ziffer des Codes (erlaubt: 0 "
               "und 1)."},
        Lesung{"LetterInTheString", kAbc, "1x1", "a", "x1",
               "Das Zeichen \u00BBx\u00AB an Stelle 2 ist keine Ziffer des Codes (erlaubt: 0 "
               "und 1)."},
        // The long tree leaves 000 without a word.
        Lesung{"NoWordBeginsSo", kBaum, "1000", "a", "000",
               "Kein Codewort beginnt mit \u00BB000\u00AB (Stelle 2)."},
        Lesung{"NoPrefixCodeShowsTheOtherReading", kNichtPraefix, "011", "bc", "",
               "Die Wortliste ist kein Pr\u00E4fixcode: an Stelle 1 passen \u00BB01\u00AB (b), "
               "\u00BB0\u00AB (a); gelesen wurde das l\u00E4ngste Wort."},
        Lesung{"SameWordTwice", liste({"a", "b"}, {"0", "0"}, {.5f, .5f}), "0", "a", "",
               "Die Wortliste ist kein Pr\u00E4fixcode: an Stelle 1 passen \u00BB0\u00AB (a), "
               "\u00BB0\u00AB (b); gelesen wurde das l\u00E4ngste Wort."},
        Lesung{"TernaryDigits", liste({"a", "b", "c"}, {"2", "1", "0"}, {.4f, .3f, .3f}, 3), "2103",
               "abc", "3",
               "Das Zeichen \u00BB3\u00AB an Stelle 4 ist keine Ziffer des Codes (erlaubt: 0, 1 "
               "und 2)."},
        Lesung{"Empty", kAbc, "", "", "", ""}),
    [](const testing::TestParamInfo<Lesung>& i) { return std::string(i.param.name); });

TEST(Decodieren, StepsGiveTheDigitsOfEachWord) {
  const Decodiert d = decodieren(kAbc, "1 01");
  ASSERT_EQ(d.schritte.size(), 2u);
  EXPECT_EQ(d.schritte[0].position, 0);
  EXPECT_EQ(d.schritte[0].anfang, 0u);
  EXPECT_EQ(d.schritte[0].ende, 1u);
  EXPECT_EQ(d.schritte[1].position, 1);
  EXPECT_EQ(d.schritte[1].anfang, 2u);
  EXPECT_EQ(d.schritte[1].ende, 4u);
  EXPECT_EQ(d.schritte[1].wort, "01");
  EXPECT_TRUE(d.praefixfrei);
  EXPECT_FALSE(decodieren(kNichtPraefix, "").praefixfrei);
}

// Encode then decode gives the message back for every prefix code that the six coding
// commands build on random lists; the digit count is the sum of the word lengths.
class Rundweg : public testing::TestWithParam<test::BenannterBefehl> {};

TEST_P(Rundweg, EncodeThenDecode) {
  std::mt19937 g(5);
  int geprueft = 0;
  for (int runde = 0; runde < 120; ++runde) {
    const int n = 2 + static_cast<int>(g() % 255);
    std::vector<float> p(static_cast<std::size_t>(n));
    for (float& x : p) x = 1.0f + static_cast<float>(g() % 1000);
    float summe = 0;
    for (const float x : p) summe += x;
    for (float& x : p) x /= summe;
    test::CodierLauf lauf;
    lauf.liste(p);
    for (int r = 0; r < n; ++r) {
      std::string name;
      vontext::utf8Anhaengen(name, 0x100 + static_cast<char32_t>(r));  // one letter each
      lauf.s.Zeichen[static_cast<std::size_t>(r)][0] = name;
    }
    GetParam().befehl(lauf.s, lauf.v);
    const Wortliste w = wortliste(lauf.s, std::string(GetParam().name) == "Huffmann3" ? 3 : 2);
    if (!test::praefixfrei(w.worte)) continue;  // only prefix codes can be read back
    ++geprueft;

    std::string nachricht;
    std::size_t summeLaengen = 0;
    const int laenge = static_cast<int>(g() % 300);
    for (int i = 0; i < laenge; ++i) {
      const std::size_t k = g() % static_cast<std::size_t>(n);
      nachricht += w.symbole[k];
      summeLaengen += w.worte[k].size();
    }
    const Codiert c = codieren(w, nachricht);
    EXPECT_EQ(c.unbekannt, 0u);
    EXPECT_EQ(c.ziffern.size(), summeLaengen);
    const Decodiert d = decodieren(w, c.ziffern);
    EXPECT_EQ(d.text, nachricht) << "N = " << n;
    EXPECT_EQ(d.rest, "");
    EXPECT_FALSE(d.fehler.has_value());
  }
  EXPECT_GT(geprueft, 60);
}

INSTANTIATE_TEST_SUITE_P(Nachricht, Rundweg, testing::ValuesIn(test::alleBefehle()),
                         [](const testing::TestParamInfo<test::BenannterBefehl>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace el::nachricht

namespace el::nachricht {
namespace {

// A text's own distribution codes the text: after `vontext zeichen` and Huffmann every
// character is a listed symbol, the stream is n * H long at best, and it reads back.
TEST(Nachricht, TextCodedWithItsOwnHuffmanCode) {
  const std::string text = "Hallo Welt,\r\nhallo Wald!";
  test::Fenster f;
  f.annehmen(vontext::zeilenAusText(text, *vontext::artNachName("zeichen")));
  f.click(Ctl::Label4);
  f.click(Ctl::Huffmann);
  const Wortliste w = wortliste(f.s(), 2);
  const Codiert c = codieren(w, text);
  EXPECT_EQ(c.unbekannt, 0u);
  EXPECT_EQ(c.symbole, 23u);  // CR LF is one line end
  EXPECT_GE(static_cast<double>(c.ziffern.size()), c.schranke - 1e-9);
  EXPECT_LE(c.ziffern.size(), c.blocklaenge);
  const Decodiert d = decodieren(w, c.ziffern);
  EXPECT_EQ(d.klartext, text);
  EXPECT_FALSE(d.fehler.has_value());
}

// A control character stands alone, also before a combining mark, ZWJ or emoji modifier
// (its picture would join them as one character): the text's own symbols code it whole.
struct NachSteuerzeichen {
  std::string name;
  std::string text;
  std::size_t symbole;
};

class NachSteuer : public testing::TestWithParam<NachSteuerzeichen> {};

TEST_P(NachSteuer, EveryCharacterIsAListedSymbol) {
  const NachSteuerzeichen& f = GetParam();
  test::Fenster fenster;
  fenster.annehmen(vontext::zeilenAusText(f.text, *vontext::artNachName("zeichen")));
  fenster.click(Ctl::Label4);
  fenster.click(Ctl::Huffmann);
  const Codiert c = codieren(wortliste(fenster.s(), 2), f.text);
  EXPECT_EQ(c.unbekannt, 0u);
  EXPECT_EQ(c.symbole, f.symbole);
}

INSTANTIATE_TEST_SUITE_P(
    Nachricht, NachSteuer,
    testing::Values(NachSteuerzeichen{"tab_then_combining_acute", "a\t\u0301b\t", 5},
                    NachSteuerzeichen{"line_end_then_zwj", "x\r\n\u200Dy\r\n", 5},
                    NachSteuerzeichen{"lone_lf_then_diaeresis", "o\n\u0308o", 4},
                    NachSteuerzeichen{"control_then_emoji_modifier", "z\x01\U0001F3FBz\x01", 5},
                    NachSteuerzeichen{"blank_then_acute_stays_one", "a \u0301a ", 4}),
    [](const testing::TestParamInfo<NachSteuerzeichen>& i) { return i.param.name; });

}  // namespace
}  // namespace el::nachricht
