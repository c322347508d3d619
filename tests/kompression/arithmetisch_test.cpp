// Arithmetic coding: intervals worked by hand, the bound ceil(I) + 1, and round trips on
// random and adversarial messages for the exact coder and the 120-bit window.
#include "kompression/arithmetisch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/zeilenname.h"

namespace el {
namespace {

using kompression::arithmetischCodieren;
using kompression::arithmetischDecodieren;

struct Beispiel {
  std::string name;
  std::vector<float> p;
  std::vector<int> folge;
  std::string ziffern;
};

class ArithmetischBeispiel : public testing::TestWithParam<Beispiel> {};

TEST_P(ArithmetischBeispiel, ShortestFractionInTheInterval) {
  const Beispiel& b = GetParam();
  const kompression::Arithmetisch a = arithmetischCodieren(b.p, b.folge);
  EXPECT_EQ(a.ziffern, b.ziffern);
  EXPECT_TRUE(a.genau);
  EXPECT_EQ(arithmetischDecodieren(b.p, a.ziffern, b.folge.size()), b.folge);
}

INSTANTIATE_TEST_SUITE_P(Arithmetisch, ArithmetischBeispiel,
                         testing::Values(
                             // [0, 1) holds 0: no digit at all.
                             Beispiel{"nothing coded", {0.5f, 0.5f}, {}, ""},
                             Beispiel{"certain symbol", {1.0f}, {0, 0, 0}, ""},
                             // [0.101, 0.110) in binary.
                             Beispiel{"halves", {0.5f, 0.5f}, {1, 0, 1}, "101"},
                             // b: [0.5, 0.75), then c: [0.6875, 0.75) = [0.1011, 0.11).
                             Beispiel{"b then c", {0.5f, 0.25f, 0.25f}, {1, 2}, "1011"},
                             // c c: [0.9375, 1).
                             Beispiel{"c then c", {0.5f, 0.25f, 0.25f}, {2, 2}, "1111"},
                             // a a: [0, 0.25) holds 0.
                             Beispiel{"a then a", {0.5f, 0.25f, 0.25f}, {0, 0}, ""},
                             // [0.1000000015, 1): 0.1 in binary is already inside.
                             Beispiel{"not dyadic in decimal", {0.1f, 0.9f}, {1}, "1"},
                             // [0, 0.1000000015): 0 is inside; then the upper part [0.0100000001,
                             // 0.1000000015) holds 0.0001 = 0.0625.
                             Beispiel{"lower part of a tenth", {0.1f, 0.9f}, {0, 1}, "0001"},
                             // A position with probability 0 takes no room: c follows a directly.
                             Beispiel{"zero probability skipped", {0.5f, 0.0f, 0.5f}, {2, 0}, "1"}),
                         test::NachName{});

TEST(Arithmetisch, StepsShowBoundsAndCertainDigits) {
  const kompression::Arithmetisch a = arithmetischCodieren({0.5f, 0.25f, 0.25f}, {1, 2, 0}, 2);
  ASSERT_EQ(a.schritte.size(), 2u);
  EXPECT_EQ(a.schritte[0].position, 1);
  EXPECT_DOUBLE_EQ(a.schritte[0].unten, 0.5);
  EXPECT_DOUBLE_EQ(a.schritte[0].oben, 0.75);
  EXPECT_EQ(a.schritte[0].untenZiffern, "0.1");
  EXPECT_EQ(a.schritte[0].obenZiffern, "0.11");
  EXPECT_EQ(a.schritte[0].sicher, "10");
  EXPECT_EQ(a.schritte[1].untenZiffern, "0.1011");
  EXPECT_EQ(a.schritte[1].sicher, "1011");
  // The last step, not asked for, still codes: [0.6875, 0.71875) holds 0.1011.
  EXPECT_EQ(a.ziffern, "1011");
}

TEST(Arithmetisch, UpperBoundOneIsWrittenAsOne) {
  const kompression::Arithmetisch a = arithmetischCodieren({0.5f, 0.5f}, {1}, 1);
  ASSERT_EQ(a.schritte.size(), 1u);
  EXPECT_EQ(a.schritte[0].obenZiffern, "1");
  EXPECT_EQ(a.schritte[0].sicher, "1");
}

TEST(Arithmetisch, InformationIsTheSumOfMinusLdP) {
  const kompression::Arithmetisch a = arithmetischCodieren({0.5f, 0.25f, 0.25f}, {0, 1, 2, 2}, 0);
  EXPECT_DOUBLE_EQ(a.information, 7.0);
  EXPECT_EQ(a.symbole, 4u);
}

// ---- round trips ----

struct Runde {
  std::string name;
  std::vector<float> p;
  std::size_t n = 0;
  std::uint32_t saat = 1;
  // Draw positions uniformly instead of by p (so that rare symbols occur often).
  bool gleich = false;
};

std::vector<float> skewed(std::size_t n, float klein) {
  std::vector<float> p(n, klein);
  p[0] = 1.0f - klein * static_cast<float>(n - 1);
  return p;
}

std::vector<float> gleichverteilt(std::size_t n) {
  return std::vector<float>(n, 1.0f / static_cast<float>(n));
}

// Random probabilities of single precision as a list holds them (their sum rounded to
// about 1, either side).
std::vector<float> zufaellig(std::size_t n, std::uint32_t saat) {
  std::mt19937 g(saat);
  std::uniform_real_distribution<float> u(0.01f, 1.0f);
  std::vector<float> w(n);
  float summe = 0;
  for (float& x : w) summe += (x = u(g));
  for (float& x : w) x /= summe;
  return w;
}

std::vector<int> ziehen(const Runde& r) {
  std::mt19937 g(r.saat);
  std::vector<int> folge(r.n);
  std::vector<double> gewichte;
  for (float x : r.p) gewichte.push_back(r.gleich ? (x > 0 ? 1.0 : 0.0) : x);
  std::discrete_distribution<int> d(gewichte.begin(), gewichte.end());
  for (int& i : folge) i = d(g);
  return folge;
}

class ArithmetischRunde : public testing::TestWithParam<Runde> {};

TEST_P(ArithmetischRunde, DecodesBackWithinTwoBitsOfTheInformation) {
  const Runde& r = GetParam();
  const std::vector<int> folge = ziehen(r);
  const kompression::Arithmetisch a = arithmetischCodieren(r.p, folge);
  EXPECT_EQ(a.genau, folge.size() <= kompression::kGenauBis);
  EXPECT_LE(static_cast<double>(a.ziffern.size()), std::ceil(a.information) + 1);
  EXPECT_EQ(a.ziffern.find_first_not_of("01"), std::string::npos);
  EXPECT_EQ(arithmetischDecodieren(r.p, a.ziffern, folge.size()), folge);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetisch, ArithmetischRunde,
    testing::Values(Runde{"one symbol repeated", {1.0f}, 3000},
                    Runde{"random list", zufaellig(7, 3), 500, 3},
                    Runde{"random list long", zufaellig(7, 4), 50'000, 4},
                    Runde{"256 symbols", gleichverteilt(256), 1500, 5, true},
                    Runde{"256 symbols long", gleichverteilt(256), 40'000, 6, true},
                    Runde{"all distinct", gleichverteilt(200), 200, 7, true},
                    Runde{"very skewed", skewed(5, 1e-7f), 1000, 8, true},
                    Runde{"very skewed long", skewed(5, 1e-7f), 30'000, 9, true},
                    Runde{"very skewed by p", skewed(3, 1e-7f), 100'000, 10},
                    // 0.6f + 0.4f exceeds 1: without taking the excess off, the top
                    // intervals reach past 1.
                    Runde{"sum above one", {0.6f, 0.4f}, 1200, 11},
                    Runde{"sum above one long", {0.6f, 0.4f}, 20'000, 12},
                    Runde{"sum below one", {0.3f, 0.3f, 0.3f}, 1000, 13},
                    Runde{"tiny subnormal", {1.0f - 1e-7f, 1e-7f, 1e-40f}, 300, 14, true},
                    // Long messages in the window, their rare symbols drawn as often as
                    // the others: every rounding of a tiny part adds up.
                    Runde{"256 symbols very skewed long", skewed(256, 1e-7f), 20'000, 15, true},
                    Runde{"tiny 1e-15 long", {0.5f, 0.5f, 1e-15f}, 6000, 16, true},
                    Runde{"below 2^-63 long", {0.5f, 0.5f, 1e-30f}, 5000, 17, true},
                    Runde{"tiny subnormal long", {1.0f - 1e-7f, 1e-7f, 1e-40f}, 5000, 18, true}),
    test::NachName{});

}  // namespace
}  // namespace el
