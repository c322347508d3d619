// Capacity by Blahut–Arimoto and by the exact way for two inputs against known values,
// against the closed forms of the presets over their whole parameter range (and near its
// hard ends), and the information figures of an input.
#include "kanal/kapazitaet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kanal/information.h"
#include "kanal/kanal.h"
#include "support/zeilenname.h"

namespace el {
namespace {

kanal::Kanal matrix(std::vector<std::vector<double>> p) {
  return {kanal::Art::Matrix, 0, 2, std::move(p)};
}

struct BekannteKapazitaet {
  std::string name;
  kanal::Kanal k;
  double c;
  std::vector<double> eingabe;  // the achieving input where it is unique; empty otherwise
};

class Kapazitaet : public ::testing::TestWithParam<BekannteKapazitaet> {};

void pruefen(const BekannteKapazitaet& z, const kanal::Kapazitaet& r);

// Both ways: the iteration for every channel, and what the page uses (exact for two
// inputs).
TEST_P(Kapazitaet, BlahutArimotoReachesTheKnownValue) {
  for (const auto weg : {&kanal::blahutArimoto, &kanal::kapazitaet}) {
    SCOPED_TRACE(weg == &kanal::blahutArimoto ? "Blahut-Arimoto" : "kapazitaet");
    pruefen(GetParam(), weg(GetParam().k));
  }
}

void pruefen(const BekannteKapazitaet& z, const kanal::Kapazitaet& r) {
  EXPECT_TRUE(r.konvergiert);
  // The stop rule bounds the error by 1E-09 bits.
  EXPECT_NEAR(r.c, z.c, 2e-9);
  EXPECT_LE(r.c, z.c + 1e-12) << "the lower bound exceeds C";
  ASSERT_EQ(r.eingabe.size(), z.k.p.size());
  double summe = 0;
  for (double p : r.eingabe) summe += p;
  EXPECT_NEAR(summe, 1, 1e-12);
  for (std::size_t x = 0; x < z.eingabe.size(); ++x) {
    EXPECT_NEAR(r.eingabe[x], z.eingabe[x], 1e-4);
    // A useless input gets exactly 0, so that it is no symbol of the list made from it.
    if (z.eingabe[x] == 0) {
      EXPECT_EQ(r.eingabe[x], 0) << "input " << x;
    }
  }
}

const double kH011 = -0.11 * std::log2(0.11) - 0.89 * std::log2(0.89);

INSTANTIATE_TEST_SUITE_P(
    Kanal, Kapazitaet,
    ::testing::Values(
        BekannteKapazitaet{"BSC(0) noiseless", kanal::bsc(0), 1, {0.5, 0.5}},
        BekannteKapazitaet{"BSC(0.5) useless", kanal::bsc(0.5), 0, {}},
        BekannteKapazitaet{"BSC(0.11)", kanal::bsc(0.11), 1 - kH011, {0.5, 0.5}},
        BekannteKapazitaet{"BSC(1) inverts", kanal::bsc(1), 1, {0.5, 0.5}},
        BekannteKapazitaet{"BEC(0)", kanal::bec(0), 1, {0.5, 0.5}},
        BekannteKapazitaet{"BEC(0.3)", kanal::bec(0.3), 0.7, {0.5, 0.5}},
        BekannteKapazitaet{"BEC(1) erases all", kanal::bec(1), 0, {}},
        // ld(5/4), reached with P(X = 1) = 2/5.
        BekannteKapazitaet{"Z(0.5)", kanal::z(0.5), std::log2(1.25), {0.6, 0.4}},
        BekannteKapazitaet{"noiseless 2-ary", kanal::symmetrisch(2, 0), 1, {0.5, 0.5}},
        BekannteKapazitaet{"noiseless 4-ary", kanal::symmetrisch(4, 0), 2, {.25, .25, .25, .25}},
        BekannteKapazitaet{"noiseless 16-ary", kanal::symmetrisch(16, 0), 4, {}},
        // Two inputs that arrive unharmed and a third that arrives as either at random: the
        // third carries nothing and gets probability 0.
        BekannteKapazitaet{
            "useless third input", matrix({{1, 0}, {0, 1}, {0.5, 0.5}}), 1, {0.5, 0.5, 0}},
        BekannteKapazitaet{"equal rows", matrix({{0.2, 0.3, 0.5}, {0.2, 0.3, 0.5}}), 0, {}},
        BekannteKapazitaet{"one input", matrix({{0.25, 0.75}}), 0, {1}}),
    test::NachName{});

// The closed forms shown beside Blahut–Arimoto and drawn as the curve: each preset over its
// whole parameter range (the Z form was the easiest to get wrong).
struct Voreinstellung {
  std::string name;
  kanal::Kanal (*bauen)(double);
};

class GeschlosseneForm : public ::testing::TestWithParam<Voreinstellung> {};

TEST_P(GeschlosseneForm, AgreesWithBlahutArimotoOverTheRange) {
  for (int i = 0; i <= 20; ++i) {
    const double p = i / 20.0;
    const kanal::Kanal k = GetParam().bauen(p);
    for (const kanal::Kapazitaet& r : {kanal::blahutArimoto(k), kanal::kapazitaet(k)}) {
      ASSERT_TRUE(r.konvergiert) << "p = " << p;
      EXPECT_NEAR(r.c, *kanal::geschlossen(k), 2e-9) << "p = " << p;
    }
  }
}

// Channels of two inputs where the iteration creeps (Z near p = 1 needs 10^5 steps and
// more, and missed 1E-09 after 10^6): the exact way reaches the closed form within
// rounding in a bounded number of halvings.
struct Schwer {
  std::string name;
  kanal::Kanal k;
  double c;
};

class SchwerZweiEingaenge : public ::testing::TestWithParam<Schwer> {};

TEST_P(SchwerZweiEingaenge, ExactToTheClosedForm) {
  const kanal::Kapazitaet r = kanal::kapazitaet(GetParam().k);
  EXPECT_TRUE(r.exakt);
  EXPECT_TRUE(r.konvergiert);
  EXPECT_NEAR(r.c, GetParam().c, 1e-12);
  EXPECT_LE(r.iterationen, 1100);
  EXPECT_NEAR(r.eingabe[0] + r.eingabe[1], 1, 1e-15);
}

double zKapazitaet(double p) {
  return *kanal::geschlossen(kanal::z(p));
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, SchwerZweiEingaenge,
    ::testing::Values(
        Schwer{"Z 0.9999", kanal::z(0.9999), zKapazitaet(0.9999)},
        Schwer{"Z 0.999999", kanal::z(0.999999), zKapazitaet(0.999999)},
        Schwer{"Z 1 minus 1e-12", kanal::z(1 - 1e-12), zKapazitaet(1 - 1e-12)},
        // Z(0.999999) mirrored: the inputs swapped, and the outputs.
        Schwer{"mirrored Z as matrix", matrix({{1e-6, 1 - 1e-6}, {0, 1}}), zKapazitaet(1 - 1e-6)},
        Schwer{"BEC 0.999999", kanal::bec(0.999999), 1 - 0.999999},
        Schwer{"BSC 0.4999999", kanal::bsc(0.4999999), *kanal::geschlossen(kanal::bsc(0.4999999))}),
    test::NachName{});

INSTANTIATE_TEST_SUITE_P(
    Kanal, GeschlosseneForm,
    ::testing::Values(
        Voreinstellung{"BSC", [](double p) { return kanal::bsc(p); }},
        Voreinstellung{"BEC", [](double p) { return kanal::bec(p); }},
        Voreinstellung{"Z", [](double p) { return kanal::z(p); }},
        Voreinstellung{"symmetric 3-ary", [](double p) { return kanal::symmetrisch(3, p); }},
        Voreinstellung{"symmetric 5-ary", [](double p) { return kanal::symmetrisch(5, p); }}),
    test::NachName{});

// Channels where the plain iteration creeps or hit its step cap: each must reach the
// 1E-09 bound by the iteration itself (not the exact way for two inputs) within a bounded
// number of steps.
class Beschleunigt : public ::testing::TestWithParam<BekannteKapazitaet> {};

TEST_P(Beschleunigt, ReachesTheBoundWithinAFewSteps) {
  const kanal::Kapazitaet r = kanal::blahutArimoto(GetParam().k);
  pruefen(GetParam(), r);
  EXPECT_FALSE(r.exakt);
  EXPECT_LE(r.iterationen, 100);
}

// Input 0 arrives unharmed, each of the others x turns into 0 with probability p and else
// arrives as x.
kanal::Kanal vielZ(std::size_t m, double p) {
  std::vector<std::vector<double>> z(m, std::vector<double>(m, 0.0));
  z[0][0] = 1;
  for (std::size_t x = 1; x < m; ++x) {
    z[x][0] = p;
    z[x][x] = 1 - p;
  }
  return matrix(std::move(z));
}

// Its capacity. With every input in use, D(P(·|x) || q) = C for all x gives
// C = ld(1 + (m - 1) 2^(-h(p) / (1 - p))), where that input has P(X = 0) >= 0, i.e.
// (m - 1) p 2^(-h(p) / (1 - p)) <= 1 - p. Past that input 0 is useless, the others share
// evenly and C = (1 - p) ld(m - 1) (input 0 then has D = -ld p below it).
double vielZKapazitaet(std::size_t m, double p) {
  const double k = static_cast<double>(m - 1);
  const double g = std::exp2(-kanal::h2(p) / (1 - p));
  if (k * p * g <= 1 - p) return std::log2(1 + k * g);
  return (1 - p) * std::log2(k);
}

// Input 0 useless, the others 1/15 each.
const std::vector<double> kOhneNull = [] {
  std::vector<double> e(16, 1.0 / 15);
  e[0] = 0;
  return e;
}();

// Each row 1/4 on the diagonal and 3/32 on the next eight columns (cyclically): a
// symmetric channel, C = ld 16 - H(row).
kanal::Kanal kreis16() {
  std::vector<std::vector<double>> z(16, std::vector<double>(16, 0.0));
  for (std::size_t x = 0; x < 16; ++x) {
    z[x][x] = 0.25;
    for (std::size_t d = 1; d <= 8; ++d) z[x][(x + d) % 16] = 3.0 / 32;
  }
  return matrix(std::move(z));
}

const double kH01 = kanal::h2(0.1);

INSTANTIATE_TEST_SUITE_P(
    Kanal, Beschleunigt,
    ::testing::Values(
        BekannteKapazitaet{"BSC 0.11", kanal::bsc(0.11), 1 - kH011, {0.5, 0.5}},
        BekannteKapazitaet{"BEC 0.999999", kanal::bec(0.999999), 1 - 0.999999, {0.5, 0.5}},
        BekannteKapazitaet{"Z 0.9999", kanal::z(0.9999), zKapazitaet(0.9999), {}},
        BekannteKapazitaet{"Z 0.999999", kanal::z(0.999999), zKapazitaet(0.999999), {}},
        BekannteKapazitaet{"symmetric 3-ary 0.3",
                           kanal::symmetrisch(3, 0.3),
                           *kanal::geschlossen(kanal::symmetrisch(3, 0.3)),
                           {}},
        BekannteKapazitaet{"symmetric 16-ary 0.9",
                           kanal::symmetrisch(16, 0.9),
                           *kanal::geschlossen(kanal::symmetrisch(16, 0.9)),
                           {}},
        BekannteKapazitaet{"3x3 Z 0.999999", vielZ(3, 0.999999), vielZKapazitaet(3, 0.999999), {}},
        BekannteKapazitaet{"3x3 Z 0.5", vielZ(3, 0.5), vielZKapazitaet(3, 0.5), {}},
        BekannteKapazitaet{"16x16 Z 0.05", vielZ(16, 0.05), vielZKapazitaet(16, 0.05), {}},
        // Input 0 stops being used at p = 0.0836: just before and just after.
        BekannteKapazitaet{"16x16 Z 0.08", vielZ(16, 0.08), vielZKapazitaet(16, 0.08), {}},
        BekannteKapazitaet{"16x16 Z 0.085", vielZ(16, 0.085), vielZKapazitaet(16, 0.085),
                           kOhneNull},
        BekannteKapazitaet{"16x16 Z 0.1", vielZ(16, 0.1), vielZKapazitaet(16, 0.1), kOhneNull},
        BekannteKapazitaet{"16x16 Z 0.9999", vielZ(16, 0.9999), vielZKapazitaet(16, 0.9999),
                           kOhneNull},
        BekannteKapazitaet{"16x16 circulant", kreis16(), 4 - 0.5 - 0.75 * std::log2(32.0 / 3), {}},
        // BSC(0.1) and a third input that is almost the first: a mixture of the two
        // others, so useless, but worth so nearly C that the iteration drops it slowly.
        BekannteKapazitaet{"BSC 0.1 and an almost equal input",
                           matrix({{0.9, 0.1}, {0.1, 0.9}, {0.89, 0.11}}),
                           1 - kH01,
                           {0.5, 0.5, 0}},
        // Two equal rows: the optimum is not unique, and the equations are singular.
        BekannteKapazitaet{"BSC 0.1 with its first input twice",
                           matrix({{0.9, 0.1}, {0.1, 0.9}, {0.9, 0.1}}),
                           1 - kH01,
                           {}}),
    test::NachName{});

TEST(Kapazitaetskurve, RunsFromZeroToOneWithTheClosedForm) {
  const std::vector<kanal::Kurvenpunkt> k = kanal::kapazitaetskurve(kanal::bsc(0.2), 11);
  ASSERT_EQ(k.size(), 11u);
  EXPECT_EQ(k.front().parameter, 0);
  EXPECT_EQ(k.back().parameter, 1);
  EXPECT_DOUBLE_EQ(k[5].c, 0);  // p = 0.5
  EXPECT_DOUBLE_EQ(k[0].c, 1);
  EXPECT_TRUE(kanal::kapazitaetskurve(matrix({{1, 0}, {0, 1}})).empty());
}

struct Informationsfall {
  std::string name;
  kanal::Kanal k;
  std::vector<double> px;
  kanal::Information soll;
};

class Information : public ::testing::TestWithParam<Informationsfall> {};

TEST_P(Information, FiguresOfTheInput) {
  const Informationsfall& z = GetParam();
  const kanal::Information i = kanal::information(z.k, z.px);
  EXPECT_NEAR(i.hx, z.soll.hx, 1e-12);
  EXPECT_NEAR(i.hy, z.soll.hy, 1e-12);
  EXPECT_NEAR(i.hxy, z.soll.hxy, 1e-12);
  EXPECT_NEAR(i.hxGy, z.soll.hxGy, 1e-12);
  EXPECT_NEAR(i.hyGx, z.soll.hyGx, 1e-12);
  EXPECT_NEAR(i.i, z.soll.i, 1e-12);
  EXPECT_GE(i.i, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, Information,
    ::testing::Values(
        Informationsfall{"BSC(0.11) uniform",
                         kanal::bsc(0.11),
                         {0.5, 0.5},
                         {1, 1, 1 + kH011, kH011, kH011, 1 - kH011}},
        // Rows equal: Y tells nothing about X.
        Informationsfall{"equal rows",
                         matrix({{0.5, 0.5}, {0.5, 0.5}}),
                         {0.25, 0.75},
                         {0.8112781244591328, 1, 1.8112781244591328, 0.8112781244591328, 1, 0}},
        // BEC(0.5) with (1/4, 3/4): I = (1 - ε) H(X).
        Informationsfall{"BEC(0.5)",
                         kanal::bec(0.5),
                         {0.25, 0.75},
                         {0.8112781244591328, 1.4056390622295664, 1.8112781244591328,
                          0.4056390622295664, 1, 0.4056390622295664}},
        Informationsfall{"certain input",
                         kanal::bsc(0.2),
                         {1, 0},
                         {0, 0.7219280948873623, 0.7219280948873623, 0, 0.7219280948873623, 0}}),
    test::NachName{});

}  // namespace
}  // namespace el
