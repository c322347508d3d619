// Counting a text: what a symbol is, the options, UTF-8, line ends, and independence from
// how the text is cut into pieces.
#include "vontext/zaehlung.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "support/kurzform.h"
#include "vontext/zeichen.h"

namespace el::vontext {
namespace {

using test::kurz;

constexpr Optionen kZeichen{};
constexpr Optionen kKlein{.klein = true};
constexpr Optionen kOhneLeer{.leerzeichen = false};
constexpr Optionen kBuchstaben{.klein = true, .nurBuchstaben = true, .leerzeichen = false};
constexpr Optionen kBuchstabenLuecke{.klein = true, .nurBuchstaben = true, .leerzeichen = true};

struct Fall {
  const char* name;
  std::string text;
  Einheit einheit;
  Optionen optionen;
  std::string erwartet;
};
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

class Gezaehlt : public testing::TestWithParam<Fall> {};

TEST_P(Gezaehlt, Table) {
  const Fall& f = GetParam();
  const Haeufigkeiten h = zaehlen(f.text, f.einheit, f.optionen);
  EXPECT_EQ(kurz(h), f.erwartet);
  std::uint64_t summe = 0;
  for (const Haeufigkeit& x : h.liste) summe += x.anzahl;
  EXPECT_EQ(h.summe, summe);
}

INSTANTIATE_TEST_SUITE_P(
    Zaehlung, Gezaehlt,
    testing::Values(
        Fall{"Characters", "abca", Einheit::Zeichen, kZeichen, "a:2 b:1 c:1"},
        Fall{"CaseKept", "Aa", Einheit::Zeichen, kZeichen, "A:1 a:1"},
        Fall{"CaseFolded", "AaBb", Einheit::Zeichen, kKlein, "a:2 b:2"},
        // Umlauts fold; the capital sharp s folds to ß, ß stays ß.
        Fall{"UmlautsAndSharpS", "ÄÖÜ äöü ß ẞ", Einheit::Zeichen, kBuchstaben, "ß:2 ä:2 ö:2 ü:2"},
        Fall{"GreekAndCyrillicFold", "ΑΩαω ЖЁжё", Einheit::Zeichen, kBuchstaben, "α:2 ω:2 ж:2 ё:2"},
        // Blank, TAB and line ends as stand-ins; CR LF, lone CR and LF are one line end.
        Fall{"StandIns", "a b\r\nc\td\ne\rf", Einheit::Zeichen, kZeichen,
             "↵:3 a:1 b:1 c:1 d:1 e:1 f:1 ␉:1 ␣:1"},
        Fall{"WhiteSpaceLeftOut", "a b\r\nc\u00A0d", Einheit::Zeichen, kOhneLeer,
             "a:1 b:1 c:1 d:1"},
        Fall{"LettersOnly", "Hallo, Welt! 42", Einheit::Zeichen, kBuchstaben,
             "l:3 a:1 e:1 h:1 o:1 t:1 w:1"},
        // A gap between words counts once; none before the first or after the last letter.
        Fall{"LettersWithGaps", " Hallo,  Welt! 42 ", Einheit::Zeichen, kBuchstabenLuecke,
             "l:3 a:1 e:1 h:1 o:1 t:1 w:1 ␣:1"},
        Fall{"OtherControlCharacters", std::string("a\0b\x7F", 4), Einheit::Zeichen, kZeichen,
             "a:1 b:1 ␀:1 ␡:1"},
        Fall{"LiteralStandInIsTheSameSymbol", "a ␣", Einheit::Zeichen, kZeichen, "␣:2 a:1"},
        Fall{"InvalidUtf8",
             "a\xFF"
             "b\xE2\x82",
             Einheit::Zeichen, kZeichen, "�:2 a:1 b:1"},
        Fall{"FourByteCharacters", "😀a😀", Einheit::Zeichen, kZeichen, "😀:2 a:1"},
        Fall{"Pairs", "abab", Einheit::Paare, kZeichen, "ab:2 ba:1"},
        Fall{"PairsOverALineEnd", "a\r\nb", Einheit::Paare, kZeichen, "a↵:1 ↵b:1"},
        Fall{"PairsOfLettersWithGaps", "Ab, ba", Einheit::Paare, kBuchstabenLuecke,
             "ab:1 ba:1 b␣:1 ␣b:1"},
        Fall{"PairsBeyondTheArray", "ЖЖЖa", Einheit::Paare, kZeichen, "ЖЖ:2 Жa:1"},
        Fall{"Words", "Der Hund, der Hund.", Einheit::Woerter, kZeichen, "Hund:2 Der:1 der:1"},
        Fall{"WordsFolded", "Der Hund, der Hund.", Einheit::Woerter, kKlein, "der:2 hund:2"},
        Fall{"WordsWithDigitsAndUmlauts", "Größe 42\tgröße", Einheit::Woerter, kKlein,
             "größe:2 42:1"},
        Fall{"EmptyText", "", Einheit::Zeichen, kZeichen, ""}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The counts do not depend on where the text is cut: random texts of ASCII, umlauts,
// four-byte characters, CR LF and invalid bytes, fed in random pieces down to single bytes.
TEST(Zaehlung, PiecesGiveTheSameCounts) {
  // Lone lead and continuation bytes, cut four-byte sequences and an encoded surrogate too.
  const std::vector<std::string> teile{"a", "B",  " ",    "\r\n", "\r",       "\n",          "ä",
                                       "Ö", "ß",  "😀",    "\xFF", "\xE2\x82", ",",           "1",
                                       "ẞ", "\t", "\xC3", "\x80", "\xF0\x9F", "\xED\xA0\x80"};
  const std::vector<std::pair<Einheit, Optionen>> arten{{Einheit::Zeichen, kZeichen},
                                                        {Einheit::Zeichen, kKlein},
                                                        {Einheit::Zeichen, kBuchstabenLuecke},
                                                        {Einheit::Paare, kZeichen},
                                                        {Einheit::Woerter, kKlein}};
  std::mt19937 g(11);
  for (int runde = 0; runde < 200; ++runde) {
    std::string text;
    const int laenge = static_cast<int>(g() % 200);
    for (int i = 0; i < laenge; ++i) text += teile[g() % teile.size()];
    for (const auto& [einheit, optionen] : arten) {
      Zaehlung z(einheit, optionen);
      std::size_t pos = 0;
      while (pos < text.size()) {
        const std::size_t n = 1 + g() % 7;
        z.einlesen(std::string_view(text).substr(pos, n));
        pos += n;
      }
      z.abschliessen();
      EXPECT_EQ(kurz(z.ergebnis()), kurz(zaehlen(text, einheit, optionen))) << runde;
    }
  }
}

TEST(Zaehlung, MoreThan256SymbolsKeep255AndRest) {
  Haeufigkeiten h;
  for (int i = 0; i < 300; ++i) {
    // Counts 300 down to 1; symbols whose names sort against their counts.
    h.liste.push_back({"w" + std::to_string(1000 - i), static_cast<std::uint64_t>(300 - i)});
    h.summe += static_cast<std::uint64_t>(300 - i);
  }
  const Haeufigkeiten r = mitRest(h);
  ASSERT_EQ(r.liste.size(), 256u);
  EXPECT_EQ(r.summe, h.summe);
  // The 255 most frequent stay (counts 300 to 46); the others, 45 down to 1, join into
  // "Rest" with 1035, the largest count of all.
  EXPECT_EQ(r.liste[0], (Haeufigkeit{"Rest", 1035}));
  EXPECT_EQ(r.liste[1], (Haeufigkeit{"w1000", 300}));
  EXPECT_EQ(r.liste.back(), (Haeufigkeit{"w746", 46}));
}

TEST(Zaehlung, RestTakesItsPlaceByCountAndAvoidsAKeptName) {
  Haeufigkeiten h;
  h.liste.push_back({"Rest", 100});
  for (int i = 0; i < 300; ++i) h.liste.push_back({"x" + std::to_string(i + 100), 2});
  const Haeufigkeiten r = mitRest(h);
  ASSERT_EQ(r.liste.size(), 256u);
  // Kept: "Rest" (100) and the 254 first x by name; joined: 46 x of count 2 = 92.
  EXPECT_EQ(r.liste[0], (Haeufigkeit{"Rest", 100}));
  EXPECT_EQ(r.liste[1], (Haeufigkeit{"Rest*", 92}));
  EXPECT_EQ(r.liste[2], (Haeufigkeit{"x100", 2}));
  EXPECT_EQ(r.liste.back(), (Haeufigkeit{"x353", 2}));
}

// Ties in the cut: equal counts keep the symbols first in byte order.
TEST(Zaehlung, TiesAtTheCutByName) {
  Haeufigkeiten h;
  for (int i = 0; i < 257; ++i) h.liste.push_back({"y" + std::to_string(i + 100), 1});
  const Haeufigkeiten r = mitRest(h);
  EXPECT_EQ(r.liste.front(), (Haeufigkeit{"Rest", 2}));
  EXPECT_EQ(r.liste[1].symbol, "y100");
  EXPECT_EQ(r.liste.back().symbol, "y354");
}

TEST(Zaehlung, StreamWithProgressAndCancel) {
  std::string text(3 << 20, 'a');  // three pieces of 1 MiB
  text += "b";
  {
    std::istringstream in(text);
    Zaehlung z(Einheit::Zeichen, kZeichen);
    std::vector<std::uint64_t> fortschritt;
    EXPECT_TRUE(zaehleStrom(in, z, [&](std::uint64_t n) {
      fortschritt.push_back(n);
      return true;
    }));
    EXPECT_EQ(fortschritt, (std::vector<std::uint64_t>{1 << 20, 2 << 20, 3 << 20, text.size()}));
    EXPECT_EQ(kurz(z.ergebnis()), "a:3145728 b:1");
  }
  {
    std::istringstream in(text);
    Zaehlung z(Einheit::Zeichen, kZeichen);
    EXPECT_FALSE(zaehleStrom(in, z, [](std::uint64_t) { return false; }));
    EXPECT_EQ(kurz(z.ergebnis()), "a:1048576");
  }
}

TEST(Zeichen, VisibleText) {
  EXPECT_EQ(sichtbarerText("a b\r\nc\rd\ne\tf"), "a␣b↵c↵d↵e␉f");
  EXPECT_EQ(sichtbarerText("x\xC3"), "x�");
}

}  // namespace
}  // namespace el::vontext
