/*
 * Tests how annehmen reads text of "symbol TAB value" lines into a Sitzung and what it returns in
 * an Annahme: the echo of the accepted lines, the sum line, summeIstEins and the stop row. The
 * helpers mal and werte build the input text, and reihe reads the sorted list back through Reihe
 * and Letzter. The parameterized suite checks every figure for each case. The separate tests cover
 * the 256-row limit, which rows keep their old contents, and inputs large enough that reading must
 * end early.
 */
#include "input/annahme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/zeilenname.h"

namespace el {
namespace {

using namespace std::string_literals;

// Joins n copies of zeile; n of 0 or less gives the empty string.
std::string mal(const std::string& zeile, int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += zeile;
  return t;
}

// Lines "text TAB value CR LF" for each value.
std::string werte(std::initializer_list<const char*> vs) {
  std::string t;
  // Names run A, B, C… by stepping the char, so werte({"0.6", "0.6"}) gives
  // "A\t0.6\r\nB\t0.6\r\n".
  char c = 'A';
  for (const char* v : vs) t += std::string(1, c++) + "\t" + v + "\r\n";
  return t;
}

// The symbol texts of the sorted list, comma-separated.
std::string reihe(const Sitzung& s) {
  std::string r;
  // Walks list positions 0 to Letzter, so Letzter of -1 gives "". Each position goes through Reihe
  // to a row; empty symbol texts still leave their commas, as in ",".
  for (int k = 0; k <= s.Letzter; ++k) {
    if (k > 0) r += ",";
    r += s.Zeichen[s.Reihe[k]][0];
  }
  return r;
}

struct Fall {
  const char* name;
  std::string text;
  std::string echo;
  std::string summe;
  std::optional<int> stopZeile;
  std::string reihe;  // symbol texts in sorted list order
};

// gtest calls this overload for failure messages, so a case prints as its name instead of its long
// input text.
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

class Faelle : public testing::TestWithParam<Fall> {};

TEST_P(Faelle, EchoSumStopAndOrder) {
  const Fall& f = GetParam();
  Sitzung s;
  const Annahme a = annehmen(s, f.text);
  EXPECT_EQ(a.echo, f.echo);
  EXPECT_EQ(a.summe, f.summe);
  // The flag is expected to be true only for the bare sum line, never with " Fehler!" appended.
  EXPECT_EQ(a.summeIstEins, f.summe == "Summe =  1");
  EXPECT_EQ(a.stopZeile, f.stopZeile);
  EXPECT_EQ(reihe(s), f.reihe);
  // Every case, the empty text included, expects Modus to end at 1.
  EXPECT_EQ(s.Modus, 1);
}

// Eleven lines of 0.1 echo only ten, each value written as " .1" with a leading space and no
// leading zero.
const std::string zehnMalPunktEins = mal("x\t .1\r\n", 10);

INSTANTIATE_TEST_SUITE_P(
    Annahme, Faelle,
    testing::ValuesIn(std::vector<Fall>{
        {"worked example", "a\t0.25\r\nb\t0\r\nc\t0.5\r\nd\t1\r\n",
         "a\t .25\r\nc\t .5\r\nd\t .25\r\n", "Summe =  1", 3, "c,a,d"},
        {"header line skipped", "Zeichen | Wahrscheinlichkeit\r\nA\t0.5\r\nB\t1\r\n",
         "A\t .5\r\nB\t .5\r\n", "Summe =  1", 2, "A,B"},
        {"eleven lines of 0.1", mal("x\t0.1\r\n", 11), zehnMalPunktEins, "Summe =  1 Fehler!", 9,
         "x,x,x,x,x,x,x,x,x,x"},
        {"two lines of 0.6", werte({"0.6", "0.6"}), "A\t .6\r\nB\t .6\r\n", "Summe =  1.2 Fehler!",
         1, "A,B"},
        {"clamped values", werte({"0.5", "2", "-1", "1"}),
         "A\t .5\r\nB\t 1E-07\r\nC\t 1E-07\r\nD\t .4999998\r\n", "Summe =  1", 3, "A,D,B,C"},
        {"decimal comma", werte({"0,5", "1,5"}), "B\t 1\r\n", "Summe =  1", 1, "B"},
        {"second TAB", "A\tb\t0.5\r\nB\t1\r\n", "B\t 1\r\n", "Summe =  1", 1, "B"},
        {"256 zeros", mal("z\t0\r\n", 256), "", "Summe =  0 Fehler!", std::nullopt, ""},
        {"empty text", "", "", "Summe =  0 Fehler!", std::nullopt, ""},
        {"no TAB at all", "Kopf\r\nnoch eine Zeile\r\n", "", "Summe =  0 Fehler!", std::nullopt,
         ""},
        {"last line without CR LF", "A\t0.5\r\nB\t0.5", "A\t .5\r\nB\t .5\r\n", "Summe =  1", 1,
         "A,B"},
        {"last line without CR LF, sum below 1", "A\t0.25", "A\t .25\r\n", "Summe =  .25 Fehler!",
         std::nullopt, "A"},
        {"stop row 0", "A\t1\r\nB\t0.5\r\n", "A\t 1\r\n", "Summe =  1", 0, "A"},
        {"rounds to 1", "A\t0.99999999\r\n", "A\t 1\r\n", "Summe =  1", 0, "A"},
        {"1e999", "A\t1e999\r\nB\t0.5\r\n", "A\t 1E-07\r\nB\t .5\r\n", "Summe =  .5000001 Fehler!",
         std::nullopt, "B,A"},
        {"-1e999", "A\t-1e999\r\n", "A\t 1E-07\r\n", "Summe =  1E-07 Fehler!", std::nullopt, "A"},
        {"1e39 beyond single", "A\t1e39\r\n", "A\t 1E-07\r\n", "Summe =  1E-07 Fehler!",
         std::nullopt, "A"},
        {"-0", "A\t-0\r\nB\t1\r\n", "B\t 1\r\n", "Summe =  1", 1, "B"},
        {"lone separator", "A\t.\r\n", "", "Summe =  0 Fehler!", std::nullopt, ""},
        {"+.5e-3", "A\t+.5e-3\r\n", "A\t .0005\r\n", "Summe =  .0005 Fehler!", std::nullopt, "A"},
        {"empty symbol and value", "\t\r\n\t0.5\r\n\t1\r\n", "\t .5\r\n\t .5\r\n", "Summe =  1", 2,
         ","},
        {"lines of only TABs", mal("\t\t\t\r\n", 1000), "", "Summe =  0 Fehler!", std::nullopt, ""},
        {"lone LF only", "A\t0.5\nB\t0.5\n", "A\t .5\r\n", "Summe =  .5 Fehler!", std::nullopt,
         "A"},
        {"NULs", "A\0B\t0.5\r\n\0\r\nC\t\0 1\r\n"s, "A\0B\t .5\r\n"s, "Summe =  .5 Fehler!",
         std::nullopt, "A\0B"s},
    }),
    test::NachName{});

// 255 lines of z and 45 of y fill rows 0 to 255. Only one y is echoed, and no stop row is set
// because the sum stays at .2560003.
TEST(Annahme, ThreeHundredLinesFillTheTableAndStop) {
  Sitzung s;
  const Annahme a = annehmen(s, mal("z\t0.001\r\n", 255) + mal("y\t0.001\r\n", 45));
  EXPECT_EQ(a.summe, "Summe =  .2560003 Fehler!");
  EXPECT_FALSE(a.stopZeile);
  EXPECT_EQ(s.Letzter, 255);
  EXPECT_EQ(s.Zeichen[255][0], "y");  // row 255 is the last one read
  EXPECT_EQ(a.echo, mal("z\t .001\r\n", 255) + "y\t .001\r\n");
}

// A header line still takes row 0 without writing it. Reading stops after A's value of 1, so row 2
// keeps "alt" and the list holds only row 1.
TEST(Annahme, RowsOfSkippedAndUnreadLinesKeepTheirContents) {
  Sitzung s;
  for (int r = 0; r < 3; ++r) {
    s.Zeichen[r][0] = "alt";
    s.Wahrsch[r][0] = 0.75f;
  }
  s.Zeichen[1][1] = "01";
  const Annahme a = annehmen(s, "Kopf\r\nA\t1\r\nB\t0.5\r\n");
  EXPECT_EQ(a.stopZeile, 1);
  EXPECT_EQ(s.Zeichen[0][0], "alt");  // skipped line
  EXPECT_EQ(s.Wahrsch[0][0], 0.75f);
  EXPECT_EQ(s.Zeichen[1][0], "A");
  EXPECT_EQ(s.Wahrsch[1][0], 1.0f);
  EXPECT_EQ(s.Zeichen[1][1], "01");   // code words are left alone
  EXPECT_EQ(s.Zeichen[2][0], "alt");  // after the stop row
  EXPECT_EQ(s.Letzter, 0);
  EXPECT_EQ(s.Reihe[0], 1);
}

TEST(Annahme, LargeInputsEndQuickly) {
  // Many lines without TAB: each uses up a row, and the scan ends after row 255.
  Sitzung s;
  Annahme a = annehmen(s, mal("keine Zahl\r\n", 100000) + "A\t1\r\n");
  EXPECT_EQ(a.echo, "");
  EXPECT_FALSE(a.stopZeile);
  EXPECT_EQ(s.Letzter, -1);

  // 100,000 entry lines of 0: only 256 are read.
  a = annehmen(s, mal("A\t0\r\n", 100000));
  EXPECT_EQ(a.summe, "Summe =  0 Fehler!");

  // One huge line without CR LF.
  a = annehmen(s, "A\t0.5" + std::string(1 << 20, 'x'));
  EXPECT_EQ(a.echo, "A\t .5\r\n");

  // Every byte value, repeated.
  std::string bytes;
  // 37 is odd, so i * 37 modulo 256 runs through every byte value once per 256 steps. The only
  // check is that Letzter stays within the table.
  for (int i = 0; i < 256 * 64; ++i) bytes += static_cast<char>(i * 37);
  a = annehmen(s, bytes);
  EXPECT_LE(s.Letzter, 255);
}

}  // namespace
}  // namespace el
