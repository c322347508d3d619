// Sorted suffixes and the N-gram counts read from them, against plain sorting and plain
// counting on small sequences whose shapes stress the sort: one symbol repeated, short
// periods, two symbols at random, and alphabets past one byte.
#include "gedaechtnis/suffixarray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "gedaechtnis/ngramme.h"
#include "support/zeilenname.h"

namespace el::gedaechtnis {
namespace {

struct Folge {
  const char* name;
  std::vector<std::uint32_t> ids;  // symbol ids, without sentinel
};
void PrintTo(const Folge& f, std::ostream* os) {
  *os << f.name;
}

std::vector<std::uint32_t> zufall(std::size_t n, std::uint32_t alphabet, std::uint32_t saat) {
  std::mt19937 g(saat);
  std::vector<std::uint32_t> r(n);
  for (std::uint32_t& x : r) x = g() % alphabet;
  return r;
}

std::vector<std::uint32_t> periode(std::size_t n, std::vector<std::uint32_t> muster) {
  std::vector<std::uint32_t> r(n);
  for (std::size_t i = 0; i < n; ++i) r[i] = muster[i % muster.size()];
  return r;
}

std::vector<Folge> folgen() {
  // A Fibonacci word: the classic worst case for repeated structure in suffix sorting.
  std::vector<std::uint32_t> fib{0}, vorher{1};
  while (fib.size() < 600) {
    std::vector<std::uint32_t> neu = fib;
    neu.insert(neu.end(), vorher.begin(), vorher.end());
    vorher = fib;
    fib = neu;
  }
  return {
      {"one symbol", {0}},
      {"one symbol repeated", std::vector<std::uint32_t>(500, 0)},
      {"period two", periode(501, {1, 0})},
      {"period three with repeat", periode(499, {2, 2, 0})},
      {"fibonacci word", fib},
      {"two symbols at random", zufall(2000, 2, 1)},
      {"26 symbols at random", zufall(3000, 26, 2)},
      {"256 symbols at random", zufall(3000, 256, 4)},  // the most sorted as bytes
      {"257 symbols at random", zufall(3000, 257, 5)},
      {"1000 symbols at random", zufall(3000, 1000, 3)},
      {"descending",
       [] {
         std::vector<std::uint32_t> r(700);
         for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint32_t>(699 - i);
         return r;
       }()},
  };
}

class Suffixe : public testing::TestWithParam<Folge> {};

TEST_P(Suffixe, SortedAsByPlainComparison) {
  const std::vector<std::uint32_t>& ids = GetParam().ids;
  std::vector<std::uint32_t> text;
  for (std::uint32_t x : ids) text.push_back(x + 1);
  text.push_back(0);
  const std::uint32_t alphabet = *std::max_element(text.begin(), text.end()) + 1;
  std::vector<std::int32_t> erwartet(text.size());
  std::iota(erwartet.begin(), erwartet.end(), 0);
  std::sort(erwartet.begin(), erwartet.end(), [&](std::int32_t a, std::int32_t b) {
    return std::lexicographical_compare(text.begin() + a, text.end(), text.begin() + b, text.end());
  });
  EXPECT_EQ(suffixarray(text, alphabet), erwartet);
}

// Distinct N-grams and the sum of c ld c per N, as a map of the N-grams counts them.
TEST_P(Suffixe, NgramCountsAsByAMap) {
  const std::vector<std::uint32_t>& ids = GetParam().ids;
  Ngrammzaehler z;
  // In two pieces, as a reader hands them over.
  z.einlesen(std::span(ids).first(ids.size() / 2));
  z.einlesen(std::span(ids).subspan(ids.size() / 2));
  z.abschliessen();
  ASSERT_EQ(z.laenge(), ids.size());
  for (int n = 1; n <= kHoechstesN; ++n) {
    std::map<std::vector<std::uint32_t>, std::uint64_t> anzahl;
    for (std::size_t i = 0; i + static_cast<std::size_t>(n) <= ids.size(); ++i) {
      ++anzahl[std::vector<std::uint32_t>(ids.begin() + static_cast<std::ptrdiff_t>(i),
                                          ids.begin() + static_cast<std::ptrdiff_t>(i) + n)];
    }
    double summe = 0;
    for (const auto& [g, c] : anzahl)
      summe += static_cast<double>(c) * std::log2(static_cast<double>(c));
    EXPECT_EQ(z.verschieden(n), anzahl.size()) << "N = " << n;
    EXPECT_NEAR(z.summeCLdC(n), summe, 1e-9 * std::max(1.0, summe)) << "N = " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Gedaechtnis, Suffixe, testing::ValuesIn(folgen()), test::NachName{});

TEST(Gedaechtnis, SuffixArrayNeedsTheSentinel) {
  const std::vector<std::uint32_t> ohne{2, 1};
  EXPECT_THROW(suffixarray(ohne, 3), std::invalid_argument);
}

TEST(Gedaechtnis, NoSymbolsAfterTheEnd) {
  Ngrammzaehler z;
  const std::vector<std::uint32_t> ids{1, 2};
  z.einlesen(ids);
  z.abschliessen();
  EXPECT_THROW(z.einlesen(ids), std::logic_error);
}

}  // namespace
}  // namespace el::gedaechtnis
