// A lesson file is checked whole before any line of it runs: what is not a lesson is
// one clear message and no lines.
#include "lektion/lektionsdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lektion/pruefsumme.h"
#include "support/zeilenname.h"

namespace el::lektion {
namespace {

namespace fs = std::filesystem;

struct Datei {
  const char* name;
  std::string inhalt;
  const char* meldung;  // part of the message; empty: a lesson
};

class LektionPruefen : public testing::TestWithParam<Datei> {};

TEST_P(LektionPruefen, RefusesWhatIsNoLesson) {
  const Datei& d = GetParam();
  const Gelesen g = lektionPruefen(d.inhalt, /*grenze=*/4096);
  if (*d.meldung == '\0') {
    EXPECT_EQ(g.fehler, "");
    EXPECT_FALSE(g.zeilen.empty());
  } else {
    EXPECT_NE(g.fehler.find(d.meldung), std::string::npos) << g.fehler;
    EXPECT_TRUE(g.zeilen.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, LektionPruefen,
    testing::Values(
        Datei{"lesson", "# entropielabor 1.0\nclick Nutzen\n", ""},
        Datei{"lesson with CR LF", "# entropielabor 1.0\r\nclick Nutzen\r\n", ""},
        Datei{"truncated in a line still reads", "# entropielabor 1.0\ntype Wertänd", ""},
        Datei{"empty", "", "leer"},
        Datei{"foreign text", "Liebe Klasse,\nheute …\n", "keine Sitzung von Entropielabor"},
        Datei{"driver script without header", "click Nutzen\n", "keine Sitzung"},
        Datei{"header without the blank", "# entropielabor\n", "keine Sitzung"},
        Datei{"binary", std::string("\x89PNG\r\n\x1A\n\0\0", 10), "keine Textdatei"},
        Datei{"latin 1", "# entropielabor 1.0\ntype Wertändern \"\xE4\"\n", "kein Text in UTF-8"},
        Datei{"overlong UTF-8", "# entropielabor 1.0\n\xC0\xAF", "kein Text in UTF-8"},
        Datei{"huge", "# entropielabor 1.0\n" + std::string(5000, '#'), "größer als"}),
    test::NachName{});

class LektionAufPlatte : public testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::temp_directory_path() /
              ("lektion_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
  }
  void TearDown() override { fs::remove_all(ordner_); }
  std::string pfad(const char* name) const { return (ordner_ / name).string(); }
  fs::path ordner_;
};

TEST_F(LektionAufPlatte, WrittenAndReadBack) {
  const std::string p = pfad("stunde.entropie");
  ASSERT_EQ(lektionSchreiben(p, "# entropielabor 1.0\nclick Nutzen\n"), "");
  const Gelesen g = lektionLesen(p);
  EXPECT_EQ(g.fehler, "");
  EXPECT_EQ(g.zeilen, (std::vector<std::string>{"# entropielabor 1.0", "click Nutzen"}));
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
}

TEST_F(LektionAufPlatte, FailedSaveKeepsTheOldFile) {
  const std::string p = pfad("stunde.entropie");
  ASSERT_EQ(lektionSchreiben(p, "# entropielabor 1.0\nclick Nutzen\n"), "");
  // A folder where the new file would go: the write fails, the lesson stays.
  fs::create_directory(p + ".neu");
  EXPECT_NE(lektionSchreiben(p, "# entropielabor 1.0\n"), "");
  EXPECT_EQ(lektionLesen(p).zeilen.size(), 2u);
}

TEST_F(LektionAufPlatte, MissingAndFolderAreNamedAsSuch) {
  EXPECT_EQ(lektionLesen(pfad("fehlt.entropie")).fehler, "Die Datei ist nicht vorhanden.");
  EXPECT_EQ(lektionLesen(ordner_.string()).fehler, "Das ist ein Ordner, keine Datei.");
}

TEST_F(LektionAufPlatte, Sha256OfAKnownText) {
  const std::string p = pfad("abc.txt");
  std::ofstream(p, std::ios::binary) << "abc";
  EXPECT_EQ(sha256Datei(p), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256Datei(pfad("fehlt.txt")), std::nullopt);
  EXPECT_EQ(sha256Datei(ordner_.string()), std::nullopt);
}

}  // namespace
}  // namespace el::lektion
