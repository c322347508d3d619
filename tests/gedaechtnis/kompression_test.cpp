// The compressor figures are honest: each compressed text comes back whole, and its size
// is within 1 % of what the library's own command-line tool writes for the same data at
// the same level.
#include "gedaechtnis/kompression.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "gedaechtnis/beispieltexte.h"
#include "support/zeilenname.h"

namespace el::gedaechtnis {
namespace {

// The size of what `befehl` writes to standard output for the file.
std::size_t ausgabeGroesse(const std::string& befehl) {
  FILE* p = ::popen(befehl.c_str(), "r");
  if (p == nullptr) return 0;
  std::size_t n = 0;
  char puffer[1 << 14];
  for (std::size_t k; (k = std::fread(puffer, 1, sizeof puffer, p)) > 0;) n += k;
  EXPECT_EQ(::pclose(p), 0) << befehl;
  return n;
}

struct Werkzeug {
  const char* name;
  Verfahren verfahren;
  const char* befehl;  // reads the file named after it, writes to standard output
};
void PrintTo(const Werkzeug& w, std::ostream* os) {
  *os << w.name;
}

class Kompression : public testing::TestWithParam<Werkzeug> {};

TEST_P(Kompression, RoundTripAndSizeAsTheTool) {
  // Both samples together, repeated to some 100 KB so the tools' framing is small beside
  // the data, yet distinct enough that the compressors work.
  std::string daten;
  for (int i = 0; daten.size() < 100'000; ++i) {
    for (const Beispieltext& b : beispieltexte()) daten += b.text + std::to_string(i) + "\n";
  }
  // One file per row and process: rows, and test runs of other builds, may run at once.
  const std::string datei = testing::TempDir() + "gedaechtnis_kompression_" +
                            std::to_string(::getpid()) + "_" + GetParam().name + ".txt";
  std::ofstream(datei, std::ios::binary) << daten;

  const std::optional<std::string> z = komprimieren(GetParam().verfahren, daten);
  ASSERT_TRUE(z.has_value());
  const std::optional<std::string> zurueck = entpacken(GetParam().verfahren, *z);
  ASSERT_TRUE(zurueck.has_value());
  EXPECT_TRUE(*zurueck == daten);

  const std::size_t werkzeug = ausgabeGroesse(std::string(GetParam().befehl) + " '" + datei + "'");
  ASSERT_GT(werkzeug, 0u);
  EXPECT_NEAR(static_cast<double>(z->size()), static_cast<double>(werkzeug), 0.01 * werkzeug)
      << "library " << z->size() << " bytes, tool " << werkzeug << " bytes";
  std::remove(datei.c_str());
}

TEST_P(Kompression, EmptyTextRoundTrips) {
  const std::optional<std::string> z = komprimieren(GetParam().verfahren, "");
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ(entpacken(GetParam().verfahren, *z), std::string());
}

TEST_P(Kompression, CutStreamIsRefused) {
  const std::optional<std::string> z = komprimieren(GetParam().verfahren, std::string(5000, 'x'));
  ASSERT_TRUE(z.has_value());
  EXPECT_FALSE(entpacken(GetParam().verfahren, z->substr(0, z->size() - 3)).has_value());
}

TEST_P(Kompression, StopsWhenHalted) {
  const std::atomic<bool> halt{true};
  EXPECT_FALSE(komprimieren(GetParam().verfahren, "text", &halt).has_value());
}

INSTANTIATE_TEST_SUITE_P(Gedaechtnis, Kompression,
                         testing::Values(Werkzeug{"zlib", Verfahren::Zlib, "pigz -z -9 -c"},
                                         Werkzeug{"xz", Verfahren::Xz, "xz -9 -c"},
                                         Werkzeug{"zstd", Verfahren::Zstd, "zstd -19 -q -c"}),
                         test::NachName{});

// The three at once give the sizes each gives alone, and each reports having read all.
TEST(Gedaechtnis, AllCompressorsAtOnceAsEachAlone) {
  const std::string text = beispieltexte().at(0).text;
  Kompressionsstand stand;
  const std::optional<Groessen> g = alleKomprimieren(text, nullptr, &stand);
  ASSERT_TRUE(g.has_value());
  for (std::size_t i = 0; i < kVerfahren.size(); ++i) {
    EXPECT_EQ((*g)[i], komprimieren(kVerfahren[i], text)->size()) << name(kVerfahren[i]);
    EXPECT_EQ(stand.gelesen[i].load(), text.size()) << name(kVerfahren[i]);
  }
}

TEST(Gedaechtnis, AllCompressorsStopWhenHalted) {
  const std::atomic<bool> halt{true};
  EXPECT_FALSE(alleKomprimieren(std::string(100000, 'x'), &halt).has_value());
}

}  // namespace
}  // namespace el::gedaechtnis
