// The recording of a lesson: command lines as the driver reads them back, typing and
// dragging folded into one line per pause, nothing recorded while muted.
#include "lektion/aufzeichnung.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lektion/befehlszeile.h"
#include "support/zeilenname.h"

namespace el::lektion {
namespace {

using namespace std::chrono_literals;

struct Literal {
  const char* name;
  std::string text;
  std::string erwartet;
};

class JsonLiteral : public testing::TestWithParam<Literal> {};

TEST_P(JsonLiteral, EscapesAndReadsBack) {
  const Literal& l = GetParam();
  const std::string lit = jsonLiteral(l.text);
  EXPECT_EQ(lit, l.erwartet);
  // What the driver's JSON reader makes of it: the text again (bad bytes as U+FFFD).
  const auto j = nlohmann::json::parse(lit);
  const bool gueltig = l.text.find('\xFF') == std::string::npos;
  if (gueltig) {
    EXPECT_EQ(j.get<std::string>(), l.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, JsonLiteral,
    testing::Values(
        Literal{"plain", "abc", "\"abc\""},
        Literal{"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        Literal{"tab and line ends", "A\t.5\r\nB\t1\r\n", "\"A\\t.5\\r\\nB\\t1\\r\\n\""},
        Literal{"other control character", std::string("a\x01z"), "\"a\\u0001z\""},
        Literal{"umlaut and emoji kept", "Über \xF0\x9F\x98\x80", "\"Über \xF0\x9F\x98\x80\""},
        Literal{"byte no UTF-8 replaced", "a\xFFz", "\"a\xEF\xBF\xBDz\""},
        Literal{"empty", "", "\"\""}),
    test::NachName{});

TEST(Befehlszeilen, NameTheControlAsTheDriverDoes) {
  EXPECT_EQ(klickZeile(Ctl::Uebernehmen), "click Übernehmen");
  EXPECT_EQ(scrollZeile(Ctl::VScroll1, -3), "scroll VScroll1 -3");
  EXPECT_EQ(typeZeile(Ctl::Wertaendern, "A\t1\r\n"), "type Wertändern \"A\\t1\\r\\n\"");
}

TEST(Aufzeichnung, TypingIsOneLinePerPause) {
  Aufzeichnung a;
  const auto t0 = Uhr::time_point{} + 100s;
  a.tippen(Ctl::Wertaendern, "A", t0);
  a.tippen(Ctl::Wertaendern, "AB", t0 + 400ms);
  a.tippen(Ctl::Wertaendern, "ABC", t0 + 1800ms);  // keeps going: each key within the pause
  ASSERT_EQ(a.zeilen().size(), 1u);
  EXPECT_EQ(a.zeilen()[0], "type Wertändern \"ABC\"");
  // A pause, then more: a second line, so the replay shows the text grow as it did.
  a.tippen(Ctl::Wertaendern, "ABCD", t0 + 1800ms + kPause);
  EXPECT_EQ(a.zeilen().size(), 2u);
}

TEST(Aufzeichnung, DragEndsInItsFinalScroll) {
  Aufzeichnung a;
  const auto t0 = Uhr::time_point{} + 5s;
  for (int v = 2; v <= 40; ++v) a.scroll(Ctl::VScroll1, v, t0 + std::chrono::milliseconds(v));
  a.klick(Ctl::Label4);
  a.scroll(Ctl::VScroll1, 7, t0 + 100ms);  // after a click: a new line, not the drag's
  EXPECT_EQ(a.zeilen(),
            (std::vector<std::string>{"scroll VScroll1 40", "click Label4", "scroll VScroll1 7"}));
}

TEST(Aufzeichnung, AnotherKeyInBetweenKeepsBothLines) {
  Aufzeichnung a;
  const auto t = Uhr::time_point{} + 1s;
  a.tippen(Ctl::Wertaendern, "A", t);
  a.scroll(Ctl::VScroll1, 3, t);
  a.tippen(Ctl::Wertaendern, "AB", t);
  EXPECT_EQ(a.zeilen().size(), 3u);
}

TEST(Aufzeichnung, MutedRecordsNothingAndNests) {
  Aufzeichnung a;
  {
    const Stumm aussen(a);
    {
      const Stumm innen(a);
      a.klick(Ctl::Nutzen);
    }
    a.klick(Ctl::Uebernehmen);  // still muted by the outer one
  }
  EXPECT_TRUE(a.zeilen().empty());
  EXPECT_FALSE(a.geaendert());
  a.klick(Ctl::Label4);
  EXPECT_EQ(a.zeilen().size(), 1u);
}

TEST(Aufzeichnung, UnsavedUntilSavedAndAfterTheNextAction) {
  Aufzeichnung a;
  EXPECT_FALSE(a.geaendert());
  a.klick(Ctl::Nutzen);
  EXPECT_TRUE(a.geaendert());
  a.gespeichert();
  EXPECT_FALSE(a.geaendert());
  // Typing on in the same box after a save is a new line: the saved one stays as saved.
  a.tippen(Ctl::Wertaendern, "A");
  a.tippen(Ctl::Wertaendern, "AB");
  EXPECT_TRUE(a.geaendert());
  EXPECT_EQ(a.zeilen().size(), 2u);
}

// A file's line gets its hash when the read is done, in its own place even though the
// user went on meanwhile; a save before that is no longer current.
TEST(Aufzeichnung, LineCompletedLaterKeepsItsPlace) {
  Aufzeichnung a;
  a.befehl("austext datei \"/t.txt\"");
  a.klick(Ctl::Nutzen);
  a.gespeichert();
  a.nachtragen("austext datei \"/t.txt\"", "austext datei \"/t.txt\" sha256 ab");
  EXPECT_EQ(a.zeilen(),
            (std::vector<std::string>{"austext datei \"/t.txt\" sha256 ab", "click Nutzen"}));
  EXPECT_TRUE(a.geaendert());
  // Muted (a replay) or unknown: nothing changes.
  a.gespeichert();
  {
    const Stumm stumm(a);
    a.nachtragen("click Nutzen", "click Huffmann");
  }
  a.nachtragen("click Keiner", "click Fano");
  EXPECT_EQ(a.zeilen().back(), "click Nutzen");
  EXPECT_FALSE(a.geaendert());
}

TEST(Aufzeichnung, FileHasOneHeaderAlsoForAnOpenedLesson) {
  Aufzeichnung a;
  a.uebernehmen({"# entropielabor 0.9", "click Nutzen", "# a teacher's note"});
  EXPECT_FALSE(a.geaendert());
  a.klick(Ctl::Uebernehmen);
  EXPECT_EQ(a.dateiText("1.2"),
            "# entropielabor 1.2\nclick Nutzen\n# a teacher's note\nclick Übernehmen\n");
}

}  // namespace
}  // namespace el::lektion
