// The CSV of a worksheet: RFC 4180 quoting, and the report's TAB columns as cells.
#include "lektion/tabellen.h"

#include <gtest/gtest.h>

#include "support/zeilenname.h"

namespace el::lektion {
namespace {

struct Feld {
  const char* name;
  std::string zelle;
  std::string erwartet;
};

class CsvFeld : public testing::TestWithParam<Feld> {};

TEST_P(CsvFeld, QuotedOnlyWhereNeeded) {
  EXPECT_EQ(csv({{GetParam().zelle, "x"}}), GetParam().erwartet + ",x\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Felder, CsvFeld,
    testing::Values(Feld{"number keeps its point", ".3010300", ".3010300"},
                    Feld{"comma", "a,b", "\"a,b\""},
                    Feld{"quote doubled", "sagt \"ja\"", "\"sagt \"\"ja\"\"\""},
                    Feld{"line end", "a\r\nb", "\"a\r\nb\""},
                    Feld{"blank and umlaut plain", "Länge L", "Länge L"}, Feld{"empty", "", ""}),
    test::NachName{});

TEST(TabZeilen, ReportLinesBecomeRowsOfCells) {
  const Tabelle t = tabZeilen("A\t .5\t .5\r\n\r\nEntropie = \t\t 1.5\r\n");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], (std::vector<std::string>{"A", ".5", ".5"}));
  EXPECT_EQ(t[1], (std::vector<std::string>{"Entropie =", "", "1.5"}));
}

TEST(SeitenTabelle, NoneBeforeThePageComputed) {
  const grafik::Labormodell m;
  EXPECT_EQ(seitenTabelle(m, grafik::Seite::Erweiterung), std::nullopt);
  EXPECT_EQ(seitenTabelle(m, grafik::Seite::Kanal), std::nullopt);
  EXPECT_EQ(seitenTabelle(m, grafik::Seite::Codebaum), std::nullopt);
}

}  // namespace
}  // namespace el::lektion
