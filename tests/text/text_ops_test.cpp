// Val, Find and Part of a text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/konvertierung.h"

namespace el {
namespace {

TEST(Val, ReadsTheLeadingNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Zeile {
    std::string text;
    double soll;
  };
  const Zeile tabelle[] = {
      {" .5\r", 0.5},
      {"0,5", 0.0},
      {"1,5", 1.0},
      {"b\t0.5", 0.0},
      {"\t 0.5\r\n", 0.5},
      {"1e999", inf},
      {"-1e999", -inf},
      {"1e-999", 0.0},
      {".", 0.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"+.5e-3", 0.0005},
      {"2e", 2.0},
      {"2e+", 2.0},
      {"2E3x", 2000.0},
      {"abc", 0.0},
      {"", 0.0},
      {"-", 0.0},
      {"1 2", 1.0},
      {"0.1", 0.1},
      {"1e-7", 1e-7},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.8e308", inf},
      {"0.000000000000000000000000000000000000000000000000001e51", 1.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e99999999999999999999999", inf},
      {"1e-99999999999999999999999", 0.0},
      {std::string("7\0"
                   "8",
                   3),
       7.0},
      {"3\xC3\xA4", 3.0},
      {"\xFF"
       "1",
       0.0},
  };
  for (const Zeile& z : tabelle) EXPECT_EQ(val(z.text), z.soll) << z.text;
}

TEST(Val, SignedZeroAndSingleRounding) {
  EXPECT_TRUE(std::signbit(val("-0")));
  EXPECT_FALSE(std::signbit(val("0")));
  EXPECT_EQ(static_cast<float>(val("0.99999999")), 1.0f);
}

TEST(Val, LongDigitStrings) {
  // 100,000 digits: read in linear time, correctly rounded.
  const std::string einsen = "0." + std::string(100000, '3');
  EXPECT_EQ(val(einsen), 1.0 / 3.0);
  const std::string nullen = "0." + std::string(100000, '0') + "25e100002";
  EXPECT_EQ(val(nullen), 25.0);
  // Halfway between 1 and the next double, decided only by the last of many digits.
  const std::string knapp =
      "1.00000000000000011102230246251565404236316680908203125" + std::string(100000, '0') + "1";
  EXPECT_EQ(val(knapp), std::nextafter(1.0, 2.0));
}

TEST(Find, Positions) {
  struct Zeile {
    std::size_t start;
    const char* text;
    const char* nadel;
    std::size_t soll;
  };
  const Zeile tabelle[] = {
      {1, "a\tb", "\t", 2},
      {2, "a\tb", "\t", 2},
      {3, "a\tb", "\t", 0},
      {0, "a\tb", "\t", 2},
      {1, "", "\t", 0},
      {99, "a\tb", "\t", 0},
      {1, "ab\r\ncd\r\n", "\r\n", 3},
      {4, "ab\r\ncd\r\n", "\r\n", 7},
      {1, "abc", "", 1},
      {5, "abc", "", 0},
      {1, "abc", "abcd", 0},
  };
  for (const Zeile& z : tabelle) {
    EXPECT_EQ(find(z.start, z.text, z.nadel), z.soll) << z.start << " " << z.text << " " << z.nadel;
  }
}

TEST(Mid, Parts) {
  struct Zeile {
    const char* text;
    std::size_t start, laenge;
    const char* soll;
  };
  const Zeile tabelle[] = {
      {"abcdef", 2, 3, "bcd"}, {"abc", 3, 9, "c"},
      {"abc", 5, 1, ""},       {"abc", 4, 1, ""},
      {"abc", 0, 2, "ab"},     {"abc", 1, 0, ""},
      {"", 1, 1, ""},          {"abc", 2, std::numeric_limits<std::size_t>::max(), "bc"},
  };
  for (const Zeile& z : tabelle) EXPECT_EQ(mid(z.text, z.start, z.laenge), z.soll) << z.text;
}

}  // namespace
}  // namespace el
