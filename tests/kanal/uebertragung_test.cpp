// Transmission through BSC(p): the codes correct what they promise, the seeded channel is
// the same on every machine, and measured residual rates match the theory.
#include "kanal/uebertragung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

// Which channels carry bits: two inputs, and two outputs or BEC's three.
struct Binaerfall {
  std::string name;
  kanal::Kanal k;
  std::optional<kanal::Binaerkanal> erwartet;
};

class Binaer : public ::testing::TestWithParam<Binaerfall> {};

TEST_P(Binaer, FlipAndErasureProbabilities) {
  EXPECT_EQ(kanal::binaer(GetParam().k), GetParam().erwartet);
}

kanal::Kanal matrix(std::vector<std::vector<double>> p) {
  return {kanal::Art::Matrix, 0, 2, std::move(p)};
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, Binaer,
    ::testing::Values(
        Binaerfall{"bsc", kanal::bsc(0.25), kanal::Binaerkanal{{0.25, 0.25}, {0, 0}}},
        Binaerfall{"bec", kanal::bec(0.5), kanal::Binaerkanal{{0, 0}, {0.5, 0.5}}},
        Binaerfall{"z", kanal::z(0.75), kanal::Binaerkanal{{0, 0.75}, {0, 0}}},
        Binaerfall{"symmetric q 2", kanal::symmetrisch(2, 0.5),
                   kanal::Binaerkanal{{0.5, 0.5}, {0, 0}}},
        Binaerfall{"matrix 2 x 2", matrix({{0.5, 0.5}, {0.25, 0.75}}),
                   kanal::Binaerkanal{{0.5, 0.25}, {0, 0}}},
        Binaerfall{"symmetric q 3", kanal::symmetrisch(3, 0.1), std::nullopt},
        Binaerfall{"matrix 2 x 3", matrix({{0.5, 0.25, 0.25}, {0, 0, 1}}), std::nullopt},
        Binaerfall{"matrix 3 x 2", matrix({{1, 0}, {0, 1}, {0.5, 0.5}}), std::nullopt}),
    test::NachName{});

TEST(Kanalsenden, BscIsTheOldMapping) {
  const std::string bits(64, '0');
  EXPECT_EQ(kanal::senden(bits, kanal::bscKanal(0.25), 7), kanal::bscKippen(bits, 0.25, 7));
}

TEST(Kanalsenden, CertainChannelsActOnEveryBit) {
  EXPECT_EQ(kanal::senden("0110", *kanal::binaer(kanal::bec(1)), 3), "????");
  EXPECT_EQ(kanal::senden("0110", *kanal::binaer(kanal::bec(0)), 3), "0110");
  // Z(1): every 1 arrives as 0, every 0 as itself.
  EXPECT_EQ(kanal::senden("0110", *kanal::binaer(kanal::z(1)), 3), "0000");
}

// Over BEC(0.2) about a fifth of the bits are erased and none flipped.
TEST(Kanalsenden, ErasureShareOfBec) {
  const std::string bits(100000, '1');
  const std::string r = kanal::senden(bits, *kanal::binaer(kanal::bec(0.2)), 9);
  const auto geloescht = static_cast<double>(std::count(r.begin(), r.end(), '?'));
  EXPECT_EQ(std::count(r.begin(), r.end(), '0'), 0);
  EXPECT_NEAR(geloescht / 100000, 0.2, 4 * std::sqrt(0.2 * 0.8 / 100000));
}

// Erasures decoded as erasures: the word's bits that are not erased decide; where they
// cannot, the decoder guesses 0 and counts the guess.
struct Loeschfall {
  std::string name;
  kanal::Code c;
  std::string empfangen;
  std::string bits;
  std::size_t korrigiert, geraten;
};

class Loeschungen : public ::testing::TestWithParam<Loeschfall> {};

TEST_P(Loeschungen, DecodedAsErasures) {
  const Loeschfall& f = GetParam();
  const kanal::Decodierung d = kanal::decodieren(f.c, f.empfangen);
  EXPECT_EQ(d.bits, f.bits);
  EXPECT_EQ(d.korrigiert, f.korrigiert);
  EXPECT_EQ(d.geraten, f.geraten);
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, Loeschungen,
    ::testing::Values(
        Loeschfall{"uncoded erasure is guessed", kanal::kOhne, "1?0", "100", 0, 1},
        Loeschfall{"repetition one bit left decides", kanal::wiederholung(3), "??1", "1", 2, 0},
        Loeschfall{"repetition majority of the rest", kanal::wiederholung(5), "1?0?1", "1", 3, 0},
        Loeschfall{"repetition all erased", kanal::wiederholung(3), "???", "0", 0, 1},
        Loeschfall{"repetition tie", kanal::wiederholung(3), "1?0", "0", 0, 1},
        // 1011 is sent as 0110011: two erasures have one fill only.
        Loeschfall{"hamming two erasures", kanal::kHamming74, "0?1001?", "1011", 2, 0},
        // Positions 1, 2 and 3 hold the code word 1110000 besides 0000000: two fills fit.
        Loeschfall{"hamming ambiguous three", kanal::kHamming74, "???0000", "0000", 0, 1},
        Loeschfall{"hamming all erased", kanal::kHamming74, "???????", "0000", 0, 4}),
    test::NachName{});

// Every pattern of up to two erasures in every code word is filled back exactly.
TEST(Hamming74, FillsEveryTwoErasures) {
  for (int d = 0; d < 16; ++d) {
    const std::string daten = datenwort(d);
    const std::string wort = kanal::codieren(kanal::kHamming74, daten).bits;
    for (std::size_t i = 0; i < 7; ++i) {
      for (std::size_t j = i; j < 7; ++j) {
        std::string w = wort;
        w[i] = w[j] = '?';
        const kanal::Decodierung r = kanal::decodieren(kanal::kHamming74, w, true);
        EXPECT_EQ(r.bits, daten) << w;
        EXPECT_EQ(r.geraten, 0u) << w;
        EXPECT_EQ(r.korrigiert, i == j ? 1u : 2u) << w;
      }
    }
  }
}

// Through BEC no decoded bit is wrong but a guessed one.
TEST(Uebertragen, ErrorsThroughBecOnlyWhereGuessed) {
  const kanal::Binaerkanal bec = *kanal::binaer(kanal::bec(0.4));
  std::mt19937 gen(3);
  std::string bits(20000, '0');
  for (char& b : bits) b = (gen() & 1) ? '1' : '0';
  for (const kanal::Code c : {kanal::kOhne, kanal::wiederholung(3), kanal::kHamming74}) {
    const kanal::Uebertragung u = kanal::uebertragen(c, bits, bec, 5);
    EXPECT_EQ(u.kippungen, 0u);
    EXPECT_GT(u.loeschungen, 0u);
    EXPECT_GT(u.geraten, 0u);
    EXPECT_LE(u.restfehler, u.geraten);
  }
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
