// Transmission through BSC(p): the codes correct what they promise, the seeded channel is
// the same on every machine, and measured residual rates match the theory.
#include "kanal/uebertragung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/zeilenname.h"

namespace el {
namespace {

std::string gekippt(std::string w, std::size_t i) {
  w[i] = w[i] == '0' ? '1' : '0';
  return w;
}

std::string datenwort(int d) {
  std::string s;
  for (int b = 3; b >= 0; --b) s += ((d >> b) & 1) ? '1' : '0';
  return s;
}

TEST(Hamming74, CorrectsEverySingleErrorInEveryPosition) {
  for (int d = 0; d < 16; ++d) {
    const std::string daten = datenwort(d);
    const std::string wort = kanal::codieren(kanal::kHamming74, daten).bits;
    ASSERT_EQ(wort.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
      const kanal::Decodierung r = kanal::decodieren(kanal::kHamming74, gekippt(wort, i), true);
      EXPECT_EQ(r.bits, daten) << "data " << daten << ", bit " << i;
      EXPECT_EQ(r.korrigiert, 1u);
      EXPECT_EQ(r.korrigiertBei, (std::vector<std::size_t>{i}));
    }
  }
}

TEST(Hamming74, FlagsNothingWithoutErrors) {
  for (int d = 0; d < 16; ++d) {
    const std::string daten = datenwort(d);
    const kanal::Decodierung r =
        kanal::decodieren(kanal::kHamming74, kanal::codieren(kanal::kHamming74, daten).bits);
    EXPECT_EQ(r.bits, daten);
    EXPECT_EQ(r.korrigiert, 0u) << daten;
  }
}

TEST(Hamming74, CodeWordsAreAtLeastThreeApart) {
  for (int a = 0; a < 16; ++a) {
    for (int b = a + 1; b < 16; ++b) {
      const std::string wa = kanal::codieren(kanal::kHamming74, datenwort(a)).bits;
      const std::string wb = kanal::codieren(kanal::kHamming74, datenwort(b)).bits;
      int abstand = 0;
      for (std::size_t i = 0; i < 7; ++i) abstand += wa[i] != wb[i];
      EXPECT_GE(abstand, 3) << wa << " " << wb;
    }
  }
}

TEST(Hamming74, LastBlockIsPaddedAndThePaddingDropped) {
  const kanal::Codierung c = kanal::codieren(kanal::kHamming74, "101101");
  EXPECT_EQ(c.fuellbits, 2u);
  EXPECT_EQ(c.bits.size(), 14u);
  const kanal::Uebertragung u = kanal::uebertragen(kanal::kHamming74, "101101", 0, 1);
  EXPECT_EQ(u.decodiert, "101101");
  EXPECT_EQ(u.fuellbits, 2u);
  EXPECT_EQ(u.bloecke, 2u);
}

struct Wiederholungsfall {
  std::string name;
  int n;
};

class Wiederholung : public ::testing::TestWithParam<Wiederholungsfall> {};

// Every pattern of flips in a word of n: up to (n-1)/2 flips are corrected, more are not.
TEST_P(Wiederholung, CorrectsUpToHalfTheWord) {
  const int n = GetParam().n;
  const kanal::Code c = kanal::wiederholung(n);
  for (const char bit : {'0', '1'}) {
    const std::string wort = kanal::codieren(c, std::string(1, bit)).bits;
    ASSERT_EQ(wort, std::string(static_cast<std::size_t>(n), bit));
    for (unsigned muster = 0; muster < (1u << n); ++muster) {
      std::string empfangen = wort;
      int flips = 0;
      for (int i = 0; i < n; ++i) {
        if (muster & (1u << i)) {
          empfangen = gekippt(empfangen, static_cast<std::size_t>(i));
          ++flips;
        }
      }
      const kanal::Decodierung r = kanal::decodieren(c, empfangen);
      if (flips <= (n - 1) / 2) {
        EXPECT_EQ(r.bits, std::string(1, bit)) << empfangen;
        EXPECT_EQ(r.korrigiert, static_cast<std::size_t>(flips));
      } else {
        EXPECT_NE(r.bits, std::string(1, bit)) << empfangen;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kanal, Wiederholung,
                         ::testing::Values(Wiederholungsfall{"n 1", 1}, Wiederholungsfall{"n 3", 3},
                                           Wiederholungsfall{"n 5", 5},
                                           Wiederholungsfall{"n 7", 7}),
                         test::NachName{});

// The channel's draws are fixed by the standard's mt19937 and the mapping of this program
// (flip where the draw lies below p * 2^32). The expected texts come from a separate
// implementation of the generator, not from this code. Blocks 2 and 5 get two flips each and
// are decoded to wrong words.
TEST(Bsc, SeededOutputIsStored) {
  const kanal::Uebertragung u =
      kanal::uebertragen(kanal::kHamming74, "1011001110001111010", 0.2, 2026);
  EXPECT_EQ(u.gesendet, "01100111000011111000011111111001100");
  EXPECT_EQ(u.empfangen, "01100101010001111100011111110001110");
  EXPECT_EQ(u.decodiert, "1011110110001111011");
  EXPECT_EQ(u.kippungen, 6u);
  EXPECT_EQ(u.korrigiert, 4u);
  EXPECT_EQ(u.restfehler, 4u);
  EXPECT_EQ(u.blockfehler, 2u);
  EXPECT_EQ(u.fuellbits, 1u);
  EXPECT_EQ(kanal::bscKippen(std::string(64, '0'), 0.25, 7),
            "1100000000000110010000000010000010000010000011000010000001011000");
}

TEST(Bsc, CertainChannels) {
  EXPECT_EQ(kanal::bscKippen("0110", 0, 5), "0110");
  EXPECT_EQ(kanal::bscKippen("0110", 1, 5), "1001");
  // The same seed gives the same flips; another seed others.
  const std::string bits(1000, '0');
  EXPECT_EQ(kanal::bscKippen(bits, 0.3, 11), kanal::bscKippen(bits, 0.3, 11));
  EXPECT_NE(kanal::bscKippen(bits, 0.3, 11), kanal::bscKippen(bits, 0.3, 12));
}

// Over 10^6 sent bits the measured rate of what the decoder delivers lies within 4 standard
// deviations of the theoretical one.
struct Ratenfall {
  std::string name;
  kanal::Code c;
  double p;
};

class Restfehler : public ::testing::TestWithParam<Ratenfall> {};

TEST_P(Restfehler, MeasuredWithinFourSigmaOfTheTheory) {
  const Ratenfall& z = GetParam();
  constexpr std::size_t kGesendet = 1'000'000;
  const std::size_t datenbits = z.c.art == kanal::Code::Art::Hamming74
                                    ? kGesendet / 7 * 4
                                    : kGesendet / static_cast<std::size_t>(z.c.n);
  std::mt19937 gen(99);
  std::string bits(datenbits, '0');
  for (char& b : bits) b = (gen() & 1) ? '1' : '0';
  const kanal::Uebertragung u = kanal::uebertragen(z.c, bits, z.p, 4711);
  // Hamming: blocks decoded wrong; else bits decoded wrong.
  const bool hamming = z.c.art == kanal::Code::Art::Hamming74;
  const double versuche = static_cast<double>(hamming ? u.bloecke : datenbits);
  const double fehler = static_cast<double>(hamming ? u.blockfehler : u.restfehler);
  const double q = kanal::restfehlerrate(z.c, z.p);
  const double sigma = std::sqrt(q * (1 - q) / versuche);
  EXPECT_NEAR(fehler / versuche, q, 4 * sigma) << "q = " << q;
  // The flips themselves follow p.
  const double n = static_cast<double>(u.gesendet.size());
  EXPECT_NEAR(static_cast<double>(u.kippungen) / n, z.p, 4 * std::sqrt(z.p * (1 - z.p) / n));
}

std::vector<Ratenfall> ratenfaelle() {
  std::vector<Ratenfall> r;
  for (const double p : {0.01, 0.05, 0.1, 0.2}) {
    const std::string pt = "p " + std::to_string(p).substr(0, 4);
    r.push_back({"ohne " + pt, kanal::kOhne, p});
    r.push_back({"wiederholung3 " + pt, kanal::wiederholung(3), p});
    r.push_back({"wiederholung5 " + pt, kanal::wiederholung(5), p});
    r.push_back({"hamming74 " + pt, kanal::kHamming74, p});
  }
  return r;
}

INSTANTIATE_TEST_SUITE_P(Kanal, Restfehler, ::testing::ValuesIn(ratenfaelle()), test::NachName{});

struct Theoriefall {
  std::string name;
  kanal::Code c;
  double p, soll;
};

class Theorie : public ::testing::TestWithParam<Theoriefall> {};

TEST_P(Theorie, WorkedValues) {
  EXPECT_NEAR(kanal::restfehlerrate(GetParam().c, GetParam().p), GetParam().soll, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, Theorie,
    ::testing::Values(Theoriefall{"ohne 0.1", kanal::kOhne, 0.1, 0.1},
                      // 3 p^2 (1-p) + p^3
                      Theoriefall{"wiederholung3 0.1", kanal::wiederholung(3), 0.1, 0.028},
                      // 10 p^3 (1-p)^2 + 5 p^4 (1-p) + p^5
                      Theoriefall{"wiederholung5 0.1", kanal::wiederholung(5), 0.1, 0.00856},
                      // 1 - 0.9^7 - 0.7 * 0.9^6
                      Theoriefall{"hamming74 0.1", kanal::kHamming74, 0.1, 0.1496944},
                      Theoriefall{"hamming74 0", kanal::kHamming74, 0, 0},
                      Theoriefall{"wiederholung3 0.5", kanal::wiederholung(3), 0.5, 0.5}),
    test::NachName{});

}  // namespace
}  // namespace el
