// Text as people write it: NFC, grapheme clusters, word boundaries, case folding and
// letters of every script, and counts that do not depend on where the text is cut.
#include <gtest/gtest.h>

#include "support/kurzform.h"
#include "vontext/schalter.h"
#include "vontext/zaehlung.h"
#include "vontext/zeichen.h"

namespace el::vontext {
namespace {

using test::kurz;

constexpr Optionen kZeichen{};
constexpr Optionen kKlein{.klein = true};
constexpr Optionen kBuchstaben{.klein = true, .nurBuchstaben = true, .leerzeichen = false};
constexpr Optionen kCodepunkte{.codepunkte = true};
constexpr Optionen kCodepunkteBuchstaben{
    .klein = true, .nurBuchstaben = true, .leerzeichen = false, .codepunkte = true};

struct Art {
  const char* name;
  Einheit einheit;
  Optionen optionen;
};
const Art kAlleArten[] = {{"Zeichen", Einheit::Zeichen, kZeichen},
                          {"Klein", Einheit::Zeichen, kKlein},
                          {"Buchstaben", Einheit::Zeichen, kBuchstaben},
                          {"Codepunkte", Einheit::Zeichen, kCodepunkte},
                          {"CodepunkteBuchstaben", Einheit::Zeichen, kCodepunkteBuchstaben},
                          {"Paare", Einheit::Paare, kZeichen},
                          {"PaareCodepunkte", Einheit::Paare, kCodepunkte},
                          {"Woerter", Einheit::Woerter, kZeichen},
                          {"WoerterKlein", Einheit::Woerter, kKlein}};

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
std::string fallName(const testing::TestParamInfo<Fall>& i) {
  return i.param.name;
}

class Unicode : public testing::TestWithParam<Fall> {};

TEST_P(Unicode, Table) {
  const Fall& f = GetParam();
  EXPECT_EQ(kurz(zaehlen(f.text, f.einheit, f.optionen)), f.erwartet);
}

// Composed and decomposed spellings are one symbol with one count, in every mode.
INSTANTIATE_TEST_SUITE_P(
    Normalisierung, Unicode,
    testing::Values(
        Fall{"UmlautCharacters", "Mu\u0308ller Müller", Einheit::Zeichen, kZeichen,
             "l:4 M:2 e:2 r:2 ü:2 ␣:1"},
        Fall{"UmlautCodePoints", "u\u0308ü", Einheit::Zeichen, kCodepunkte, "ü:2"},
        Fall{"UmlautLetters", "U\u0308ü", Einheit::Zeichen, kBuchstaben, "ü:2"},
        Fall{"UmlautPairs", "u\u0308ü", Einheit::Paare, kZeichen, "üü:1"},
        Fall{"UmlautWords", "Mu\u0308ller und Müller", Einheit::Woerter, kZeichen,
             "Müller:2 und:1"},
        Fall{"AccentCharacters", "e\u0301é", Einheit::Zeichen, kZeichen, "é:2"},
        Fall{"AccentFolded", "E\u0301é", Einheit::Zeichen, kKlein, "é:2"},
        Fall{"AccentWordsFolded", "Cafe\u0301 café", Einheit::Woerter, kKlein, "café:2"},
        // No precomposed q́ exists: the letter and its mark stay one character.
        Fall{"MarkWithoutComposedForm", "q\u0301q\u0301", Einheit::Zeichen, kZeichen, "q́:2"},
        Fall{"MarkWithoutComposedFormAsCodePoints", "q\u0301q\u0301", Einheit::Zeichen, kCodepunkte,
             "q:2 ́:2"},
        // Hangul syllable from its jamo.
        Fall{"HangulJamo", "\u1112\u1161\u11AB한", Einheit::Zeichen, kZeichen, "한:2"}),
    fallName);

// Unicode's simple case folding: ß stays ß, ẞ becomes ß.
INSTANTIATE_TEST_SUITE_P(
    Faltung, Unicode,
    testing::Values(Fall{"UkrainianGhe", "Ґґ", Einheit::Zeichen, kKlein, "ґ:2"},
                    Fall{"RomanianCommaBelow", "ȘșȚț", Einheit::Zeichen, kKlein, "ș:2 ț:2"},
                    Fall{"CyrillicZheBreve", "Ӂӂ", Einheit::Zeichen, kKlein, "ӂ:2"},
                    Fall{"SharpS", "ßẞ", Einheit::Zeichen, kKlein, "ß:2"},
                    Fall{"SharpSWords", "STRAẞE Straße", Einheit::Woerter, kKlein, "straße:2"},
                    Fall{"FinalSigma", "Σσς", Einheit::Zeichen, kKlein, "σ:3"},
                    Fall{"FullWidth", "Ａａ", Einheit::Zeichen, kKlein, "ａ:2"},
                    Fall{"DottedCapitalIStays", "İi", Einheit::Zeichen, kKlein, "i:1 İ:1"}),
    fallName);

// Letters are Unicode's Alphabetic, in every script.
INSTANTIATE_TEST_SUITE_P(
    Buchstaben, Unicode,
    testing::Values(
        Fall{"Georgian", "ქართ.", Einheit::Zeichen, kBuchstaben, "ა:1 თ:1 რ:1 ქ:1"},
        // A consonant with its vowel sign is one character.
        Fall{"Devanagari", "देवनागरी", Einheit::Zeichen, kBuchstaben, "ग:1 दे:1 ना:1 री:1 व:1"},
        Fall{"Thai", "ข!", Einheit::Zeichen, kBuchstaben, "ข:1"},
        Fall{"Hangul", "한국", Einheit::Zeichen, kBuchstaben, "국:1 한:1"},
        Fall{"FullWidthLatin", "ＡＢ", Einheit::Zeichen, kBuchstaben, "ａ:1 ｂ:1"},
        Fall{"ArabicNextToGreek", "ژΣ", Einheit::Zeichen, kBuchstaben, "σ:1 ژ:1"},
        Fall{"DigitsAreNoLetters", "a1٨", Einheit::Zeichen, kBuchstaben, "a:1"},
        Fall{"DevanagariCodePoints", "दे", Einheit::Zeichen, kCodepunkteBuchstaben, "द:1 े:1"}),
    fallName);

// What a reader sees as one character is one symbol; as code points it is several.
INSTANTIATE_TEST_SUITE_P(
    Cluster, Unicode,
    testing::Values(
        Fall{"SkinTone", "👍🏽👍🏽", Einheit::Zeichen, kZeichen, "👍🏽:2"},
        Fall{"SkinToneCodePoints", "👍🏽", Einheit::Zeichen, kCodepunkte, "🏽:1 👍:1"},
        Fall{"ZwjFamily", "👨‍👩‍👧", Einheit::Zeichen, kZeichen, "👨‍👩‍👧:1"},
        Fall{"ZwjFamilyCodePoints", "👨‍👩‍👧", Einheit::Zeichen, kCodepunkte,
             "\u200D:2 👧:1 👨:1 👩:1"},
        Fall{"Flags", "🇩🇪🇫🇷", Einheit::Zeichen, kZeichen, "🇩🇪:1 🇫🇷:1"},
        Fall{"FlagCodePoints", "🇩🇪", Einheit::Zeichen, kCodepunkte, "🇩:1 🇪:1"},
        Fall{"FlagsAreNoLetters", "🇩🇪a", Einheit::Zeichen, kBuchstaben, "a:1"},
        Fall{"Keycap", "1\uFE0F\u20E3", Einheit::Zeichen, kZeichen, "1\uFE0F\u20E3:1"},
        Fall{"PairOfEmoji", "👍🏽🇩🇪", Einheit::Paare, kZeichen, "👍🏽🇩🇪:1"},
        // CR LF is one line end in both modes.
        Fall{"LineEndCodePoints", "a\r\nb\rc", Einheit::Zeichen, kCodepunkte, "↵:2 a:1 b:1 c:1"},
        Fall{"MarkOnABlank", " \u0301", Einheit::Zeichen, kZeichen, "␣\u0301:1"}),
    fallName);

// Words by Unicode's word boundaries; a word holds a letter or a digit.
INSTANTIATE_TEST_SUITE_P(
    Woerter, Unicode,
    testing::Values(Fall{"Apostrophe", "geht's", Einheit::Woerter, kZeichen, "geht's:1"},
                    Fall{"Hyphen", "E-Mail", Einheit::Woerter, kZeichen, "E:1 Mail:1"},
                    Fall{"NumbersStayWords", "3,14 und 1.000", Einheit::Woerter, kZeichen,
                         "1.000:1 3,14:1 und:1"},
                    Fall{"ArabicIndicDigit", "٨ ٩", Einheit::Woerter, kZeichen, "٨:1 ٩:1"},
                    Fall{"Katakana", "コーヒー", Einheit::Woerter, kZeichen, "コーヒー:1"},
                    Fall{"EthiopicAndLatin", "ሐũ", Einheit::Woerter, kZeichen, "ሐũ:1"},
                    Fall{"ThaiByDictionary", "ภาษาไทย", Einheit::Woerter, kZeichen, "ภาษา:1 ไทย:1"},
                    Fall{"PunctuationAndEmojiAreNoWords", "… 👍🏽 !", Einheit::Woerter,
                         kZeichen, ""}),
    fallName);

// A small sample of everything above, cut into two pieces at every byte offset and into
// three pieces at every pair of offsets a few bytes apart, gives the table of the whole.
const std::string kProbe =
    "Mu\u0308ller\r\nE-Mail geht's 👨‍👩‍👧 🇩🇪🇫🇷 q\u0301 ภาษาไทย "
    "3,14\xE2\x82 "
    "コーヒー\u1112\u1161\u11AB";

class InStuecken : public testing::TestWithParam<Art> {};

TEST_P(InStuecken, EveryByteOffset) {
  const Art& a = GetParam();
  const std::string ganz = kurz(zaehlen(kProbe, a.einheit, a.optionen));
  for (std::size_t i = 0; i <= kProbe.size(); ++i) {
    for (const std::size_t breite : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
      const std::size_t j = std::min(kProbe.size(), i + breite);
      Zaehlung z(a.einheit, a.optionen);
      z.einlesen(std::string_view(kProbe).substr(0, i));
      z.einlesen(std::string_view(kProbe).substr(i, j - i));
      z.einlesen(std::string_view(kProbe).substr(j));
      z.abschliessen();
      EXPECT_EQ(kurz(z.ergebnis()), ganz) << "cut at " << i << " and " << j;
    }
  }
}

// Long enough that the counting segments it in several blocks.
TEST_P(InStuecken, LongTextInBlocks) {
  const Art& a = GetParam();
  std::string text;
  while (text.size() < 400'000) text += kProbe + " ";
  const std::string ganz = kurz(zaehlen(text, a.einheit, a.optionen));
  Zaehlung z(a.einheit, a.optionen);
  for (std::size_t i = 0; i < text.size(); i += 4099) {
    z.einlesen(std::string_view(text).substr(i, 4099));
  }
  z.abschliessen();
  EXPECT_EQ(kurz(z.ergebnis()), ganz);
}

INSTANTIATE_TEST_SUITE_P(Zaehlung, InStuecken, testing::ValuesIn(kAlleArten),
                         [](const testing::TestParamInfo<Art>& i) { return i.param.name; });

// Each invalid sequence becomes as many U+FFFD in counting as in symbol texts (the message
// page and the counting agree).
struct Ungueltig {
  const char* name;
  std::string bytes;
  std::uint64_t ersatz;
};
class UngueltigesUtf8 : public testing::TestWithParam<Ungueltig> {};

TEST_P(UngueltigesUtf8, AsManyReplacementsAsInSymbolTexts) {
  const Haeufigkeiten h = zaehlen(GetParam().bytes, Einheit::Zeichen, kCodepunkte);
  std::uint64_t n = 0;
  for (const Haeufigkeit& x : h.liste) n += x.symbol == "\uFFFD" ? x.anzahl : 0;
  EXPECT_EQ(n, GetParam().ersatz);
  std::uint64_t m = 0;
  const std::string s = sichtbarerText(GetParam().bytes);
  for (std::size_t i = s.find("\uFFFD"); i != std::string::npos; i = s.find("\uFFFD", i + 1)) {
    ++m;
  }
  EXPECT_EQ(m, GetParam().ersatz);
}

INSTANTIATE_TEST_SUITE_P(Zaehlung, UngueltigesUtf8,
                         testing::Values(Ungueltig{"LoneContinuation",
                                                   "a\x80"
                                                   "b",
                                                   1},
                                         Ungueltig{"CutFourByteSequence",
                                                   "\xF0\x9F"
                                                   "a",
                                                   1},
                                         Ungueltig{"CutAtTheEnd", "a\xE2\x82", 1},
                                         Ungueltig{"EncodedSurrogate", "\xED\xA0\x80", 3},
                                         Ungueltig{"Overlong", "\xC0\xAF", 2},
                                         Ungueltig{"BeyondU10FFFF", "\xF4\x90\x80\x80", 4},
                                         Ungueltig{"LeadByteF5", "\xF5", 1}),
                         [](const testing::TestParamInfo<Ungueltig>& i) {
                           return std::string(i.param.name);
                         });

// More than 256 distinct symbols: ergebnisMitRest is mitRest(ergebnis()), ties, a symbol
// called "Rest" and the arrays' symbols (blank, ASCII) included.
TEST(Zaehlung, ResultWithRestWithoutTextsForAll) {
  std::string text = "Rest Rest Rest a a a a ";
  for (int i = 0; i < 400; ++i) {
    for (int j = 0; j <= i % 4; ++j) text += "w" + std::to_string(i) + " ";
  }
  for (const Einheit e : {Einheit::Woerter, Einheit::Paare, Einheit::Zeichen}) {
    Zaehlung z(e, kZeichen);
    z.einlesen(text);
    z.abschliessen();
    const Haeufigkeiten erwartet = mitRest(z.ergebnis());
    const Haeufigkeiten h = z.ergebnisMitRest();
    EXPECT_EQ(h.liste, erwartet.liste);
    EXPECT_EQ(h.summe, erwartet.summe);
  }
}

// A word that spans many blocks of segmentation and many pieces stays one word.
TEST(Zaehlung, OneWordAcrossManyBlocks) {
  const std::string lang(300'000, 'a');
  const std::string text = "x " + lang + " y";
  Zaehlung z(Einheit::Woerter, kZeichen);
  for (std::size_t i = 0; i < text.size(); i += 1000) {
    z.einlesen(std::string_view(text).substr(i, 1000));
  }
  z.abschliessen();
  const Haeufigkeiten h = z.ergebnis();
  ASSERT_EQ(h.liste.size(), 3u);
  EXPECT_EQ(h.liste[0], (Haeufigkeit{lang, 1}));
}

TEST(Schalter, DriverNamesAndLabels) {
  ASSERT_TRUE(schalterNachName("codepunkte").has_value());
  EXPECT_EQ(schalterNachName("codepunkte")->beschriftung, "Codepunkte");
  EXPECT_EQ(schalterNachName("codepunkte")->feld, &Optionen::codepunkte);
  EXPECT_FALSE(schalterNachName("Codepunkte").has_value());
}

}  // namespace
}  // namespace el::vontext
