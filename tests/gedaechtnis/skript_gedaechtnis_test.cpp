// `gedaechtnis`, `naeherung` and `kompression` through the session driver: the fields of
// each answer, and the refusals that leave the session going.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "support/antworten.h"
#include "support/sanitizer.h"
#include "support/skript_lauf.h"
#include "support/speichergrenze.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using nlohmann::json;

TEST(SkriptGedaechtnis, RowsForNZeroToNMax) {
  const auto [out, status] = test::skript("gedaechtnis 2 buchstaben \"abab abab\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]["kind"], "gedaechtnis");
  EXPECT_EQ(z[0]["symbole"], 2);
  const json& r = z[0]["reihe"];
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0]["n"], 0);
  EXPECT_EQ(r[0]["H"], 0.0);
  EXPECT_EQ(r[0]["F"], 1.0);  // ld 2
  EXPECT_TRUE(r[0]["HnN"].is_null());
  EXPECT_EQ(r[1]["F"], 1.0);
  EXPECT_EQ(r[1]["anzahl"], 8);
  EXPECT_EQ(r[1]["verschieden"], 2);
  // "abababab": ab four times, ba three times.
  EXPECT_EQ(r[2]["anzahl"], 7);
  EXPECT_EQ(r[2]["verschieden"], 2);
  EXPECT_TRUE(r[2]["duenn"].is_boolean());
  for (const json& zeile : r) {
    for (const char* feld : {"n", "H", "F", "HnN", "verschieden", "anzahl", "duenn"}) {
      EXPECT_TRUE(zeile.contains(feld)) << feld;
    }
  }
}

TEST(SkriptGedaechtnis, ApproximationWithTheSameSeedIsTheSame) {
  const std::string befehl = "naeherung 2 30 11 woerter \"der Hund und die Katze und der Hund\"\n";
  const auto [out, status] = test::skript(befehl + befehl);
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0]["kind"], "naeherung");
  EXPECT_EQ(z[0], z[1]);
  // 30 words, a blank between each two.
  const std::string text = z[0]["text"].get<std::string>();
  EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 29);
}

TEST(SkriptGedaechtnis, CompressionFields) {
  const auto [out, status] = test::skript("kompression \"Größe\\r\\nGröße\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]["kind"], "kompression");
  EXPECT_EQ(z[0]["bytes"], 16);    // ö and ß two bytes each, CR LF two
  EXPECT_EQ(z[0]["zeichen"], 11);  // CR LF is one line end
  for (const char* v : {"zlib", "xz", "zstd"}) {
    ASSERT_TRUE(z[0]["bits_pro_zeichen"][v].is_number()) << v;
    EXPECT_GT(z[0]["bits_pro_zeichen"][v].get<double>(), 0) << v;
  }
}

// A command that runs out of memory is that line's refusal, naming the command, and the
// next line is answered: memory is capped a little above what the session holds, so the
// allocations of the command fail (its N-gram arrays; xz's preset 9 tables). Each is
// larger than 64 MB, more than any allocator arena that earlier tests left behind holds.
struct Speicherfall {
  const char* name;
  std::string befehl;
  std::size_t mehr;  // bytes allowed above what the process maps before the session
};
void PrintTo(const Speicherfall& f, std::ostream* os) {
  *os << f.name;
}

std::string zufallsbuchstaben(std::size_t n) {
  std::mt19937 z(3);
  std::string t(n, 'a');
  for (char& c : t) c = static_cast<char>('a' + z() % 26);
  return t;
}

class OhneSpeicher : public testing::TestWithParam<Speicherfall> {};

TEST_P(OhneSpeicher, LineRefusedAndSessionGoesOn) {
  // AddressSanitizer's own allocator ends the process when the address space is full,
  // instead of failing the allocation: running out of memory is tested without it.
  if (test::kMitSanitizern) GTEST_SKIP() << "out of memory ends a sanitized process";
  const Speicherfall& f = GetParam();
  const std::string kommando = f.befehl.substr(0, f.befehl.find(' '));
  // A fresh process: what earlier tests left in the allocator does not change what fits.
  const std::string stil = testing::GTEST_FLAG(death_test_style);
  testing::GTEST_FLAG(death_test_style) = "threadsafe";
  EXPECT_EXIT(
      {
        std::istringstream in(f.befehl + "\ngedaechtnis 1 buchstaben \"ab\"\n");
        std::ostringstream out;
        out.str(std::string(1 << 16, ' '));  // room for the answers before the cap
        out.str("");
        if (!test::speicherBegrenzen(f.mehr)) ::_exit(2);
        const int status = skriptAusfuehren(in, out);
        const std::vector<json> a = test::antworten(out.str());
        const bool gut = status == kStatusAbgelehnt && a.size() == 2 && a[0]["line"] == 1 &&
                         a[0]["error"].get<std::string>().starts_with("zu wenig Speicher für " +
                                                                      kommando + " ") &&
                         a[1]["kind"] == "gedaechtnis";
        std::fputs(out.str().c_str(), stderr);
        ::_exit(gut ? 0 : 1);
      },
      testing::ExitedWithCode(0), "Speicher");
  testing::GTEST_FLAG(death_test_style) = stil;
}

INSTANTIATE_TEST_SUITE_P(
    Gedaechtnis, OhneSpeicher,
    testing::Values(Speicherfall{"ngrams_of_17_MB",
                                 "gedaechtnis 8 buchstaben " +
                                     json(zufallsbuchstaben(17'000'000)).dump(),
                                 80 << 20},
                    Speicherfall{"xz_preset_9", "kompression \"abc\"", 96 << 20}),
    test::NachName{});

struct Ablehnung {
  const char* name;
  std::string befehl;
  std::string meldung;
};
void PrintTo(const Ablehnung& a, std::ostream* os) {
  *os << a.name;
}

class GedaechtnisAbgelehnt : public testing::TestWithParam<Ablehnung> {};

TEST_P(GedaechtnisAbgelehnt, OneErrorLineAndTheSessionGoesOn) {
  const auto [out, status] = test::skript(GetParam().befehl + "\nkompression \"a\"\n");
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0], json({{"error", GetParam().meldung}, {"line", 1}}));
  EXPECT_EQ(z[1]["kind"], "kompression");
}

const std::string kOption = "OPTION is none of zeichen, zeichen-klein, buchstaben, paare, woerter";

INSTANTIATE_TEST_SUITE_P(
    SkriptGedaechtnis, GedaechtnisAbgelehnt,
    testing::Values(
        Ablehnung{"NMAX above 8", "gedaechtnis 9 zeichen \"abc\"", "NMAX out of range 0 to 8"},
        Ablehnung{"NMAX negative", "gedaechtnis -1 zeichen \"abc\"", "NMAX out of range 0 to 8"},
        Ablehnung{"NMAX no number", "gedaechtnis x zeichen \"abc\"", "NMAX out of range 0 to 8"},
        Ablehnung{"unknown OPTION", "gedaechtnis 2 silben \"abc\"", kOption},
        Ablehnung{"no symbol", "gedaechtnis 2 buchstaben \"1 2 3\"",
                  "TEXT holds no symbol of that kind"},
        Ablehnung{"TEXT not JSON", "gedaechtnis 2 zeichen abc",
                  "TEXT is not one JSON string literal"},
        Ablehnung{"TEXT missing", "gedaechtnis 2 zeichen", "usage: gedaechtnis NMAX OPTION TEXT"},
        Ablehnung{"ORDNUNG above 5", "naeherung 6 10 1 zeichen \"abc\"",
                  "ORDNUNG out of range 0 to 5"},
        Ablehnung{"ORDNUNG 0 for words", "naeherung 0 10 1 woerter \"ab cd\"",
                  "ORDNUNG out of range 1 to 2 for woerter"},
        Ablehnung{"ORDNUNG 3 for words", "naeherung 3 10 1 woerter \"ab cd\"",
                  "ORDNUNG out of range 1 to 2 for woerter"},
        Ablehnung{"LAENGE above a million", "naeherung 1 1000001 1 zeichen \"abc\"",
                  "LAENGE out of range 0 to 1000000"},
        Ablehnung{"SAAT above 32 bits", "naeherung 1 10 4294967296 zeichen \"abc\"",
                  "SAAT out of range 0 to 4294967295"},
        Ablehnung{"approximation without symbol", "naeherung 1 10 1 woerter \"!?\"",
                  "TEXT holds no symbol of that kind"},
        Ablehnung{"approximation unknown OPTION", "naeherung 1 10 1 silben \"abc\"", kOption},
        Ablehnung{"compression of nothing", "kompression \"\"", "TEXT holds no character"},
        Ablehnung{"compression not JSON", "kompression abc",
                  "TEXT is not one JSON string literal"}),
    test::NachName{});

}  // namespace
}  // namespace el
