// "Aus Text …" without a window: the table always matches the source and options shown,
// files are read in pieces and can be stopped at any time, and what cannot be read or
// counted says why.
#include "grafik/aus_text_quelle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "lektion/pruefsumme.h"
#include "support/zeilenname.h"
#include "vontext/auswahl.h"

namespace el::grafik {
namespace {

namespace fs = std::filesystem;

// "symbol:count" of the rows, joined by blanks.
std::string kurz(const AusTextModell& m) {
  std::string s;
  for (const vontext::Tabellenzeile& z : m.zeilen) {
    if (!s.empty()) s += ' ';
    s += z.symbol + ":" + z.anzahl;
  }
  return s;
}

std::size_t schalter(std::string_view name) {
  return *vontext::schalterIndex(name);
}
int einheit(std::string_view name) {
  return static_cast<int>(*vontext::einheitIndex(name));
}

// A file in a directory of its own that goes with the test.
class MitDatei : public testing::Test {
 protected:
  void SetUp() override {
    ordner_ =
        fs::temp_directory_path() / ("aus_text_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string datei(const std::string& name, const std::string& inhalt) {
    const fs::path p = ordner_ / name;
    std::ofstream(p, std::ios::binary) << inhalt;
    return p.string();
  }
  fs::path ordner_;
};

using Quelle = MitDatei;

// After a file, each change of the options counts the file again with them.
struct NachDatei {
  const char* name;
  void (*aendern)(AusTextQuelle&);
  const char* erwartet;
};

class OptionNachDatei : public MitDatei, public testing::WithParamInterface<NachDatei> {};

TEST_P(OptionNachDatei, CountsTheFileAgain) {
  AusTextQuelle q;
  ASSERT_EQ(q.dateiLesen(datei("absatz.txt", "Abba")), std::nullopt);
  q.sofortAusfuehren();
  ASSERT_EQ(kurz(q.modell()), "b:2 A:1 a:1");
  GetParam().aendern(q);
  q.sofortAusfuehren();
  EXPECT_EQ(kurz(q.modell()), GetParam().erwartet);
  EXPECT_EQ(q.modell().summe.find("aus absatz.txt") != std::string::npos, true);
}

INSTANTIATE_TEST_SUITE_P(
    AusText, OptionNachDatei,
    testing::Values(NachDatei{"pairs", [](AusTextQuelle& q) { q.einheitWaehlen(einheit("paare")); },
                              "Ab:1 ba:1 bb:1"},
                    NachDatei{"case_folded",
                              [](AusTextQuelle& q) { q.schalterSetzen(schalter("klein"), true); },
                              "a:2 b:2"}),
    test::NachName{});

TEST_F(Quelle, SampleAfterAFileIsNotTitledWithTheFile) {
  AusTextQuelle q;
  q.dateiLesen(datei("absatz.txt", "abc"));
  q.sofortAusfuehren();
  q.probeWaehlen(1);
  const AusTextModell m = q.modell();
  EXPECT_EQ(m.summe.find("absatz.txt"), std::string::npos) << m.summe;
  EXPECT_EQ(m.datei, "");
  EXPECT_EQ(m.quelle.rfind("Quelle: ", 0), 0u);
  EXPECT_EQ(m.zeilen.size(), 27u);
}

TEST(AusTextQuelle, OwnTextAfterASampleShowsTheTypedText) {
  AusTextQuelle q;
  q.textSetzen("aab");
  q.sofortAusfuehren();
  q.probeWaehlen(1);
  ASSERT_EQ(q.modell().zeilen.size(), 27u);
  q.probeWaehlen(0);
  q.sofortAusfuehren();
  EXPECT_EQ(kurz(q.modell()), "a:2 b:1");
  EXPECT_EQ(q.modell().quelle, "");
  // With an empty pane, "(eigener Text)" is an empty table, not the sample's.
  AusTextQuelle leer;
  leer.probeWaehlen(2);
  leer.probeWaehlen(0);
  EXPECT_EQ(kurz(leer.modell()), "");
  EXPECT_FALSE(leer.modell().uebernehmenAktiv);
}

TEST(AusTextQuelle, TypingMakesTheTextTheSourceAndAStaleResultIsDropped) {
  AusTextQuelle q;
  q.probeWaehlen(1);
  q.textSetzen("xy");
  EXPECT_EQ(q.modell().probe, 0);
  EXPECT_TRUE(q.modell().zaehlt);
  EXPECT_FALSE(q.modell().uebernehmenAktiv);  // the table does not match the text yet
  std::optional<Auftrag> alt = q.auftragNehmen();
  ASSERT_TRUE(alt);
  q.textSetzen("zzz");
  alt->ausfuehren()();  // late: counted from "xy"
  EXPECT_TRUE(q.modell().zaehlt);
  q.sofortAusfuehren();
  EXPECT_EQ(kurz(q.modell()), "z:3");
  EXPECT_TRUE(q.modell().uebernehmenAktiv);
}

// A paste too long for the pane becomes the text without it; typing replaces it.
TEST(AusTextQuelle, LongPasteIsCountedWithoutThePane) {
  AusTextQuelle q;
  EXPECT_EQ(q.einfuegen("kurz"), "the text fits into the pane");
  EXPECT_EQ(q.einfuegen(std::string(kHoechstensImFeld + 1, 'a')), std::nullopt);
  EXPECT_NE(q.modell().textStattFeld.find("zu lang"), std::string::npos);
  q.sofortAusfuehren();
  EXPECT_EQ(kurz(q.modell()), "a:" + std::to_string(kHoechstensImFeld + 1));
  q.textSetzen("b");
  q.sofortAusfuehren();
  EXPECT_EQ(kurz(q.modell()), "b:1");
  EXPECT_EQ(q.modell().textStattFeld, "");
}

TEST(AusTextQuelle, UebernehmenFollowsTheOwnersGuard) {
  AusTextQuelle q;
  q.textSetzen("ab");
  q.sofortAusfuehren();
  q.eingabeErlauben(false);
  EXPECT_FALSE(q.modell().uebernehmenAktiv);
  EXPECT_FALSE(q.uebernehmen());
  q.eingabeErlauben(true);
  ASSERT_TRUE(q.uebernehmen());
  EXPECT_NE(q.uebernehmen()->find("a\t"), std::string::npos);
}

TEST(AusTextQuelle, OptionsGreyedForASampleAndForWords) {
  AusTextQuelle q;
  q.einheitWaehlen(einheit("woerter"));
  EXPECT_FALSE(q.modell().schalter[schalter("buchstaben")].aktiv);
  EXPECT_TRUE(q.modell().schalter[schalter("klein")].aktiv);
  EXPECT_EQ(q.schalterSetzen(schalter("leerzeichen"), false),
            "option leerzeichen is greyed (a sample, or words)");
  q.probeWaehlen(1);
  EXPECT_FALSE(q.modell().einheitAktiv);
  EXPECT_EQ(q.einheitWaehlen(0), "a sample has no kind of symbol");
  EXPECT_EQ(q.schalterSetzen(schalter("klein"), true),
            "option klein is greyed (a sample, or words)");
}

TEST_F(Quelle, InvalidUtf8IsNamed) {
  AusTextQuelle q;
  // Two invalid sequences (a stray continuation byte, a cut-off sequence at the end) and
  // one literal U+FFFD, which is valid.
  q.dateiLesen(datei("kaputt.txt",
                     "a\x80"
                     "b\xEF\xBF\xBD"
                     "c\xE2\x82"));
  q.sofortAusfuehren();
  const AusTextModell m = q.modell();
  EXPECT_NE(m.hinweis.find(" 2 ungültige Bytefolgen"), std::string::npos) << m.hinweis;
  AusTextQuelle gut;
  gut.dateiLesen(datei("gut.txt", "äöü \xEF\xBF\xBD"));
  gut.sofortAusfuehren();
  EXPECT_EQ(gut.modell().hinweis, "");
}

// A character cut by the boundary of the pieces the file is read in is still one valid
// character; an invalid sequence there is still one fault.
struct AnDerGrenze {
  const char* name;
  std::string zeichen;  // placed so that it starts `davor` bytes before the boundary
  std::size_t davor;
  std::uint64_t ungueltig;  // sequences that are no UTF-8
};

class StueckGrenze : public MitDatei, public testing::WithParamInterface<AnDerGrenze> {};

TEST_P(StueckGrenze, CharacterAcrossTheBoundaryIsNoFault) {
  const AnDerGrenze& g = GetParam();
  std::string inhalt(kStueckGroesse - g.davor, 'a');
  inhalt += g.zeichen + "bc";
  AusTextQuelle q;
  ASSERT_EQ(q.dateiLesen(datei("grenze.txt", inhalt)), std::nullopt);
  q.sofortAusfuehren();
  const AusTextModell m = q.modell();
  if (g.ungueltig == 0) {
    EXPECT_EQ(m.hinweis, "");
  } else {
    EXPECT_NE(m.hinweis.find(" " + std::to_string(g.ungueltig) + " ungültige Bytefolge"),
              std::string::npos)
        << m.hinweis;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AusText, StueckGrenze,
    testing::Values(AnDerGrenze{"umlaut_1_1", "\xC3\xA4", 1, 0},
                    AnDerGrenze{"euro_1_2", "\xE2\x82\xAC", 1, 0},
                    AnDerGrenze{"euro_2_1", "\xE2\x82\xAC", 2, 0},
                    AnDerGrenze{"emoji_3_1", "\xF0\x9F\x98\x80", 3, 0},
                    AnDerGrenze{"replacement_char_2_1", "\xEF\xBF\xBD", 2, 0},
                    AnDerGrenze{"cut_sequence_then_letter", "\xE2\x82", 1, 1},
                    AnDerGrenze{"stray_byte_at_the_end_of_a_piece", "\x80", 1, 1}),
    [](const testing::TestParamInfo<AnDerGrenze>& i) { return std::string(i.param.name); });

struct Abgelehnt {
  const char* name;
  const char* pfad;
  const char* grund;
};

class NichtLesbar : public testing::TestWithParam<Abgelehnt> {};

TEST_P(NichtLesbar, SaysWhy) {
  AusTextQuelle q;
  q.textSetzen("abc");
  q.sofortAusfuehren();
  ASSERT_EQ(q.dateiLesen(GetParam().pfad), std::nullopt);
  q.sofortAusfuehren();
  const AusTextModell m = q.modell();
  EXPECT_NE(m.fehler.find("kann nicht gelesen werden"), std::string::npos) << m.fehler;
  EXPECT_NE(m.fehler.find(GetParam().grund), std::string::npos) << m.fehler;
  EXPECT_TRUE(m.zeilen.empty());
  EXPECT_FALSE(m.uebernehmenAktiv);
  EXPECT_TRUE(m.bedienbar);
}

INSTANTIATE_TEST_SUITE_P(
    AusText, NichtLesbar,
    testing::Values(Abgelehnt{"device_zero", "/dev/zero", "keine gewöhnliche Datei"},
                    Abgelehnt{"device_null", "/dev/null", "keine gewöhnliche Datei"},
                    Abgelehnt{"directory", "/", "Ordner"},
                    Abgelehnt{"missing", "/nicht/da.txt", "es gibt sie nicht"}),
    test::NachName{});

TEST_F(Quelle, TooManyDistinctSymbolsIsRefused) {
  AusTextQuelle q(/*hoechstens=*/3);
  q.einheitWaehlen(einheit("woerter"));
  q.textSetzen("eins zwei drei");
  q.sofortAusfuehren();
  EXPECT_EQ(q.modell().fehler, "");
  q.textSetzen("eins zwei drei vier");
  q.sofortAusfuehren();
  EXPECT_NE(q.modell().fehler.find("mehr als 3 verschiedene Symbole"), std::string::npos);
  EXPECT_FALSE(q.modell().uebernehmenAktiv);
  q.dateiLesen(datei("viele.txt", "a b c d e"));
  q.sofortAusfuehren();
  EXPECT_NE(q.modell().fehler.find("mehr als 3 verschiedene Symbole"), std::string::npos);
}

// A FIFO whose writer stays silent: the read waits, "Abbrechen" ends it at once, and the
// table holds what came (nothing), marked as cut off.
TEST_F(Quelle, SilentFifoIsStoppedAtOnce) {
  const std::string pfad = (ordner_ / "fifo").string();
  ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
  AusTextQuelle q;
  ASSERT_EQ(q.dateiLesen(pfad), std::nullopt);
  std::optional<Auftrag> a = q.auftragNehmen();
  ASSERT_TRUE(a);
  auto lauf = std::async(std::launch::async, [&a] { return a->ausfuehren(); });
  const int schreiber = ::open(pfad.c_str(), O_WRONLY);  // opened, never writes
  ASSERT_GE(schreiber, 0);
  ASSERT_EQ(::write(schreiber, "ab", 2), 2);
  EXPECT_EQ(lauf.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  EXPECT_TRUE(q.modell().liest);
  EXPECT_TRUE(q.modell().abbrechenAktiv);
  EXPECT_FALSE(q.modell().bedienbar);
  // While it reads, every command but "Abbrechen" is refused.
  EXPECT_EQ(q.textSetzen("x"), "a file is being read");
  EXPECT_EQ(q.einfuegen(std::string(kHoechstensImFeld + 1, 'x')), "a file is being read");
  EXPECT_EQ(q.probeWaehlen(1), "a file is being read");
  EXPECT_EQ(q.einheitWaehlen(0), "a file is being read");
  EXPECT_EQ(q.schalterSetzen(schalter("klein"), true), "a file is being read");
  EXPECT_EQ(q.dateiLesen(pfad), "a file is being read");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(q.abbrechen(), std::nullopt);
  ASSERT_EQ(lauf.wait_for(std::chrono::milliseconds(500)), std::future_status::ready);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  lauf.get()();
  ::close(schreiber);
  EXPECT_EQ(kurz(q.modell()), "a:1 b:1");
  EXPECT_NE(q.modell().summe.find("fifo (abgebrochen)"), std::string::npos) << q.modell().summe;
  EXPECT_TRUE(q.modell().bedienbar);
  EXPECT_EQ(q.abbrechen(), "no file is being read");
}

// A FIFO is read until its writer closes it.
TEST_F(Quelle, FifoIsReadToItsEnd) {
  const std::string pfad = (ordner_ / "fifo").string();
  ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
  AusTextQuelle q;
  q.dateiLesen(pfad);
  std::optional<Auftrag> a = q.auftragNehmen();
  auto lauf = std::async(std::launch::async, [&a] { return a->ausfuehren(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(120));  // no writer yet: it waits
  EXPECT_EQ(lauf.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  {
    std::ofstream schreiber(pfad);
    schreiber << "aab";
  }
  ASSERT_EQ(lauf.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  lauf.get()();
  // Its bytes cannot be read again, so there is no hash to check a replay against.
  EXPECT_EQ(q.dateiSha256(), "");
  EXPECT_EQ(kurz(q.modell()), "a:2 b:1");
  EXPECT_EQ(q.modell().summe, "2 Symbole, 3 gezählt aus fifo");
}

// A FIFO that nobody opens for writing reads as empty after a second, as a file that
// ended at once: the read does not hang a script or a worker.
TEST_F(Quelle, FifoWithoutWriterReadsEmptyWithinASecond) {
  const std::string pfad = (ordner_ / "fifo").string();
  ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
  AusTextQuelle q;
  q.dateiLesen(pfad);
  std::optional<Auftrag> a = q.auftragNehmen();
  ASSERT_TRUE(a);
  auto lauf = std::async(std::launch::async, [&a] { return a->ausfuehren(); });
  const bool fertig = lauf.wait_for(std::chrono::milliseconds(kSchreiberWarteMs + 1000)) ==
                      std::future_status::ready;
  if (!fertig) q.abbrechen();  // leave no reader behind
  ASSERT_TRUE(fertig);
  lauf.get()();
  EXPECT_EQ(kurz(q.modell()), "");
  EXPECT_EQ(q.modell().summe.find("abgebrochen"), std::string::npos) << q.modell().summe;
  EXPECT_TRUE(q.modell().bedienbar);
}

}  // namespace
}  // namespace el::grafik

namespace el::grafik {
namespace {

// The job that reads a file hashes it in the same pass (SHA-256, as a lesson records it):
// known digests, and a file of several pieces whose hash spans their boundaries.
struct Gehasht {
  const char* name;
  std::string inhalt;
  const char* sha256;  // nullptr: as the file's own hash, read apart from the count
};

class DateiHash : public MitDatei, public testing::WithParamInterface<Gehasht> {};

TEST_P(DateiHash, TheReadingJobHashesTheFile) {
  const std::string pfad = datei("t.txt", GetParam().inhalt);
  AusTextQuelle q;
  ASSERT_EQ(q.dateiLesen(pfad), std::nullopt);
  std::optional<Auftrag> a = q.auftragNehmen();
  ASSERT_TRUE(a);
  a->ausfuehren()();
  ASSERT_EQ(q.modell().summe.find("abgebrochen"), std::string::npos);
  if (GetParam().sha256 != nullptr) {
    EXPECT_EQ(q.dateiSha256(), GetParam().sha256);
  } else {
    EXPECT_EQ(q.dateiSha256(), lektion::sha256Datei(pfad).value_or("?"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AusText, DateiHash,
    testing::Values(
        Gehasht{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        Gehasht{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        Gehasht{"several_pieces", std::string(2 * kStueckGroesse + 7, 'x'), nullptr}),
    test::NachName{});

// A read stopped part-way has seen only part of the file: no hash.
TEST_F(Quelle, StoppedReadHasNoHash) {
  AusTextQuelle q;
  ASSERT_EQ(q.dateiLesen(datei("t.txt", std::string(3 * kStueckGroesse, 'y'))), std::nullopt);
  std::optional<Auftrag> a = q.auftragNehmen();
  ASSERT_TRUE(a);
  q.abbrechen();
  a->ausfuehren()();
  EXPECT_NE(q.modell().summe.find("abgebrochen"), std::string::npos) << q.modell().summe;
  EXPECT_EQ(q.dateiSha256(), "");
}

}  // namespace
}  // namespace el::grafik
