// A typed matrix: taken whole when every row is a distribution by the acceptance's exact
// single-precision check, refused whole with one German message per bad row otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kanal/kanal.h"
#include "support/zeilenname.h"

namespace el {
namespace {

TEST(Matrix, GoodRowsInTheProgramsNumberSyntax) {
  const kanal::Matrixlesung m = kanal::matrixLesen(".25\t 0.75 \r\n1E-1\t9e-1\n1\t0\r\n\r\n");
  ASSERT_TRUE(m.kanal) << (m.fehler.empty() ? "" : m.fehler.front());
  EXPECT_EQ(m.kanal->eingaenge(), 3);
  EXPECT_EQ(m.kanal->ausgaenge(), 2);
  EXPECT_EQ(m.kanal->p[0], (std::vector<double>{0.25, 0.75}));
  EXPECT_EQ(m.kanal->p[2], (std::vector<double>{1, 0}));
  // 0.1f + 0.9f is exactly 1 in single precision; the row is then a distribution in double.
  EXPECT_DOUBLE_EQ(m.kanal->p[1][0] + m.kanal->p[1][1], 1);
  EXPECT_EQ(kanal::name(*m.kanal), "Matrix 3 \u00D7 2");
}

struct SchlechteMatrix {
  std::string name;
  std::string text;
  std::vector<std::string> fehler;
};

class MatrixAbgelehnt : public ::testing::TestWithParam<SchlechteMatrix> {};

TEST_P(MatrixAbgelehnt, OneMessagePerBadRowAndNothingTaken) {
  const kanal::Matrixlesung m = kanal::matrixLesen(GetParam().text);
  EXPECT_FALSE(m.kanal);
  EXPECT_EQ(m.fehler, GetParam().fehler);
}

std::string zeile(int spalten) {
  std::string z = "1";
  for (int i = 1; i < spalten; ++i) z += "\t0";
  return z + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, MatrixAbgelehnt,
    ::testing::Values(
        SchlechteMatrix{
            "row sum below 1", "0.5\t0.5\r\n0.5\t0.4\r\n", {"Zeile 2: Summe =  .9 Fehler!"}},
        SchlechteMatrix{"row sum above 1", "0.6\t0.6\r\n", {"Zeile 1: Summe =  1.2 Fehler!"}},
        // Ten times 0.1 is 1.0000001 in single precision: the acceptance marks it as well.
        SchlechteMatrix{"ten tenths",
                        "0.1\t0.1\t0.1\t0.1\t0.1\t0.1\t0.1\t0.1\t0.1\t0.1\r\n",
                        {"Zeile 1: Summe =  1 Fehler! (genau 1.0000001, nicht 1)"}},
        SchlechteMatrix{"negative entry",
                        "0.5\t0.5\r\n-0.5\t1.5\r\n",
                        {"Zeile 2: Eintrag 1 = -0.5 liegt nicht zwischen 0 und 1."}},
        SchlechteMatrix{"entry above 1",
                        "1.5\t-0.5\r\n",
                        {"Zeile 1: Eintrag 1 = 1.5 liegt nicht zwischen 0 und 1."}},
        SchlechteMatrix{
            "text", "0.5\tzwei\r\n", {"Zeile 1: Eintrag 2 \u00BBzwei\u00AB ist keine Zahl."}},
        // Val would read "0,5" as 0 and "0.5x" as 0.5; here they are no numbers.
        SchlechteMatrix{"decimal comma and trailing text",
                        "0,5\t0.5\r\n0.5x\t0.5\r\n",
                        {"Zeile 1: Eintrag 1 \u00BB0,5\u00AB ist keine Zahl.",
                         "Zeile 2: Eintrag 1 \u00BB0.5x\u00AB ist keine Zahl."}},
        SchlechteMatrix{
            "empty entry", "1\t\r\n", {"Zeile 1: Eintrag 2 \u00BB\u00AB ist keine Zahl."}},
        SchlechteMatrix{
            "17 columns", zeile(17), {"Zeile 1: 17 Spalten, h\u00F6chstens 16 Ausg\u00E4nge."}},
        SchlechteMatrix{"ragged", "1\t0\r\n1\r\n", {"Zeile 2: 1 Eintr\u00E4ge, Zeile 1 hat 2."}},
        SchlechteMatrix{
            "two bad rows of three",
            "1\t0\r\n0.3\t0.3\r\n0\tx\r\n",
            {"Zeile 2: Summe =  .6 Fehler!", "Zeile 3: Eintrag 2 \u00BBx\u00AB ist keine Zahl."}},
        SchlechteMatrix{"empty", "\r\n\r\n", {"Die Matrix ist leer."}}),
    test::NachName{});

TEST(Matrix, SeventeenRowsAreRefused) {
  std::string t;
  for (int i = 0; i < 17; ++i) t += zeile(2);
  const kanal::Matrixlesung m = kanal::matrixLesen(t);
  EXPECT_FALSE(m.kanal);
  ASSERT_EQ(m.fehler.size(), 1u);
  EXPECT_EQ(m.fehler[0], "17 Zeilen: h\u00F6chstens 16 Eing\u00E4nge.");
  // 16 rows of 16 are the largest matrix.
  std::string gross;
  for (int i = 0; i < 16; ++i) gross += zeile(16);
  EXPECT_TRUE(kanal::matrixLesen(gross).kanal);
}

}  // namespace
}  // namespace el
