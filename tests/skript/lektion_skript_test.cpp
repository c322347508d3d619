// A lesson is a driver script: the driver replays what the window recorded, a file read
// in "Aus Text" only while it is the file recorded, and the line runner that replays a
// lesson in the window reports a refused line by its number.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "grafik/grafik_sitzung.h"
#include "lektion/aufzeichnung.h"
#include "lektion/laborzeilen.h"
#include "lektion/pruefsumme.h"
#include "skript/befehlslauf.h"
#include "support/antworten.h"
#include "support/fenster.h"
#include "support/zeilenname.h"

namespace el {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kBereit = test::bereit("a\t.5\r\nb\t1\r\n");

// Writes "abba" to a file in the temp directory and keeps its SHA-256 as the recorded checksum, so
// each test can alter or remove the file after it was recorded.
class DateiMitHash : public testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/'.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name becomes part of a file name, where a '/' would point into a subdirectory that does
    // not exist.
    std::replace(name.begin(), name.end(), '/', '_');
    // A file per test name, so that no two tests share one file.
    pfad_ = (fs::temp_directory_path() / ("lektion_hash_" + name + ".txt")).string();
    schreiben("abba");
    // value() throws if no checksum could be made, which fails SetUp before any test runs.
    hash_ = lektion::sha256Datei(pfad_).value();
  }
  // Also runs after a test that removed the file itself; a missing file is not an error for
  // fs::remove.
  void TearDown() override { fs::remove(pfad_); }
  // Binary and truncating, so the file holds exactly these bytes; the temporary stream is closed
  // by the end of the statement, before anything hashes or reads it.
  void schreiben(const char* text) { std::ofstream(pfad_, std::ios::binary) << text; }
  // The lesson reads the file with its recorded checksum, accepts the table and asks for the sum.
  std::string lektion() const {
    return kBereit + lektion::dateiZeile(pfad_, hash_) + "\naustext uebernehmen\nget Summe_w\n";
  }
  std::string pfad_;
  std::string hash_;
};

TEST_F(DateiMitHash, TheRecordedFileIsCounted) {
  const auto [out, status] = test::skript(lektion());
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> a = test::antworten(out);
  ASSERT_EQ(a.size(), 1u);
  // "abba" as it was recorded is counted, and the accepted table sums to 1.
  EXPECT_EQ(a[0]["text"], "Summe =  1");
}

TEST_F(DateiMitHash, AChangedFileIsRefusedByName) {
  // The content changes after the checksum was taken, so the recorded hash no longer matches.
  schreiben("abbc");
  const auto [out, status] = test::skript(lektion());
  EXPECT_EQ(status, 1);
  const std::vector<json> a = test::antworten(out);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a[0]["line"], 5);
  const std::string m = a[0]["error"];
  EXPECT_NE(m.find(pfad_), std::string::npos) << m;
  EXPECT_NE(m.find("changed"), std::string::npos) << m;
}

TEST_F(DateiMitHash, AMissingFileIsRefusedByName) {
  fs::remove(pfad_);
  const auto [out, status] = test::skript(lektion());
  EXPECT_EQ(status, 1);
  const std::string m = test::antworten(out).at(0)["error"];
  EXPECT_NE(m.find(pfad_), std::string::npos) << m;
  EXPECT_NE(m.find("missing"), std::string::npos) << m;
}

TEST_F(DateiMitHash, AWindowReadsAFileOnlyWithItsChecksum) {
  test::Fenster f;
  // The runner tied to a window refuses a file line that has no checksum, and its reason names
  // sha256; the same file with its recorded checksum is accepted.
  grafik::GrafikSitzung labor(f.fenster.sitzung(), f.fenster.code(), [] { return true; });
  Befehlslauf imFenster(f.view, f.fenster, labor);
  const std::string ohne = "austext datei " + nlohmann::json(pfad_).dump();
  const std::optional<std::string> grund = imFenster.zeile(ohne, 1);
  ASSERT_TRUE(grund.has_value());
  EXPECT_NE(grund->find("sha256"), std::string::npos) << *grund;
  EXPECT_EQ(imFenster.zeile(lektion::dateiZeile(pfad_, hash_), 2), std::nullopt);
  // The driver of its own still reads any file, FIFOs too.
  Befehlslauf kopflos;
  EXPECT_EQ(kopflos.zeile(ohne, 1), std::nullopt);
}

struct Form {
  const char* name;
  const char* nachPfad;
};

// Uses the fixture, so the file exists and only the form of the checksum after the path is wrong.
class DateiForm : public DateiMitHash, public testing::WithParamInterface<Form> {};

TEST_P(DateiForm, BadHashFormIsUsage) {
  const auto [out, status] = test::skript("austext datei " + nlohmann::json(pfad_).dump() + " " +
                                          GetParam().nachPfad + "\n");
  EXPECT_EQ(status, 1);
  const std::string m = test::antworten(out).at(0)["error"];
  EXPECT_NE(m.find("usage: austext datei PATH [sha256 HEX]"), std::string::npos) << m;
}

// A too-short hex value, a missing one, another word in place of sha256, and a value that begins
// with letters that are not hex digits.
INSTANTIATE_TEST_SUITE_P(Formen, DateiForm,
                         testing::Values(Form{"short hex", "sha256 abc"}, Form{"no hex", "sha256"},
                                         Form{"other word", "md5 0123"},
                                         Form{"not hex",
                                              "sha256 "
                                              "zz00000000000000000000000000000000000000"
                                              "000000000000000000000000"}),
                         test::NachName{});

TEST(Befehlslauf, RefusedLineAnswersItsReason) {
  Befehlslauf lauf;
  // zeile answers nullopt for a line that ran, comments included, and the reason for a refused
  // one.
  EXPECT_EQ(lauf.zeile("# a comment", 1), std::nullopt);
  EXPECT_EQ(lauf.zeile("click Nutzen", 2), std::nullopt);
  EXPECT_EQ(lauf.zeile("click Keiner", 3), "unknown name");
  EXPECT_EQ(lauf.zeile("scroll VScroll1 99999", 4).has_value(), true);
  // A refused line changed nothing; the session goes on.
  EXPECT_EQ(lauf.zeile("type Wertändern \"A\\t1\\r\\n\"", 5), std::nullopt);
  // The typed text reached the view even after the two refusals above.
  EXPECT_EQ(lauf.view()->text(Ctl::Wertaendern), "A\t1\r\n");
}

TEST(Befehlslauf, RecordedLessonReplaysInTheDriver) {
  lektion::Aufzeichnung a;
  a.klick(Ctl::Nutzen);
  a.tippen(Ctl::Wertaendern, "x\t.5\r\ny\t1\r\n");
  a.klick(Ctl::Uebernehmen);
  a.klick(Ctl::Label4);
  a.klick(Ctl::Grafik);
  a.befehl(lektion::seiteZeile(grafik::Seite::Codebaum));
  a.klick(Ctl::Huffmann);
  a.befehl(lektion::nachrichtZeile("xyx"), "nachricht");
  a.befehl(lektion::kanalVorgabeZeile(kanal::Art::Bsc, 2, 0.1), "kanal");
  // dateiText turns the recorded clicks, typing and page commands into a driver script; the
  // appended grafik shows the state it ends in.
  const auto [out, status] = test::skript(a.dateiText("1.0") + "grafik\n");
  EXPECT_EQ(status, 0) << out;
  const json g = test::antworten(out).back();  // after the channel's answer
  EXPECT_EQ(g["code"]["art"], "Huffmann");
  EXPECT_EQ(g["verteilung"][0]["symbol"], "x");
}

}  // namespace
}  // namespace el
