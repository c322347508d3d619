// The seven digits of a single in integer arithmetic give what std::to_chars gives.
#include "text/sieben_stellen.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/zeilenname.h"

namespace el {
namespace {

// std::to_chars's "d.dddddde+XX", the reference.
std::string referenz(float x) {
  char puffer[32];
  const auto form = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(x),
                                  std::chars_format::scientific, 6);
  return std::string(puffer, form.ptr);
}

// The same form made from the result.
std::string form(SiebenStellen s) {
  std::string z = std::to_string(s.ziffern);
  char e[8];
  const int b = s.exponent < 0 ? -s.exponent : s.exponent;
  const auto ende = std::to_chars(e, e + sizeof e, b).ptr;
  return z.substr(0, 1) + "." + z.substr(1) + (s.exponent < 0 ? "e-" : "e+") + (b < 10 ? "0" : "") +
         std::string(e, ende);
}

struct Zeile {
  const char* name;
  float x;
  const char* erwartet;
};

class SiebenStellenWerte : public ::testing::TestWithParam<Zeile> {};

TEST_P(SiebenStellenWerte, GleichToChars) {
  EXPECT_EQ(form(siebenStellen(GetParam().x)), GetParam().erwartet);
  EXPECT_EQ(form(siebenStellen(GetParam().x)), referenz(GetParam().x));
}

INSTANTIATE_TEST_SUITE_P(SiebenStellen, SiebenStellenWerte,
                         ::testing::ValuesIn(std::vector<Zeile>{
                             {"one", 1.0f, "1.000000e+00"},
                             {"a probability", 0.9420847f, "9.420847e-01"},
                             // Exactly halfway between two seven-digit numbers: to the even one.
                             {"tie down to even", 123456.75f, "1.234568e+05"},
                             {"tie up to even", 1234567.5f, "1.234568e+06"},
                             {"tie stays even", 1234568.5f, "1.234568e+06"},
                             {"tie of a quarter", 2.25f, "2.250000e+00"},
                             // The largest digits below a power of ten.
                             {"just below one", std::nextafter(1.0f, 0.0f), "9.999999e-01"},
                             {"just below ten", std::nextafter(10.0f, 0.0f), "9.999999e+00"},
                             // Rounding carries into a new first digit: 1E-05f is 9.9999997E-06.
                             {"carry at 1E-5", 1e-5f, "1.000000e-05"},
                             {"carry at 1E-2", 1e-2f, "1.000000e-02"},
                             {"carry at 1E-8", 1e-8f, "1.000000e-08"},
                             // The edges of the integer way and what lies beyond it.
                             {"1E-25", 1e-25f, "1.000000e-25"},
                             {"below 1E-25", 9e-26f, "9.000000e-26"},
                             {"2^23", 8388608.0f, "8.388608e+06"},
                             {"just below 1E7", 9999999.0f, "9.999999e+06"},
                             {"1E7 and more", 1.0000005e7f, "1.000000e+07"},
                             {"FLT_MAX", std::numeric_limits<float>::max(), "3.402823e+38"},
                             {"smallest subnormal", std::numeric_limits<float>::denorm_min(),
                              "1.401298e-45"},
                         }),
                         test::NachName{});

// Every 9973rd positive finite single (some 840 in each binade): the digits the same as
// std::to_chars's, wherever ties and carries fall.
TEST(SiebenStellen, GleichToCharsUeberAlleGroessen) {
  const std::uint32_t ende = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
  int abweichend = 0;
  for (std::uint32_t bits = 1; bits <= ende && abweichend < 5; bits += 9973) {
    const float x = std::bit_cast<float>(bits);
    const std::string r = referenz(x);
    if (form(siebenStellen(x)) != r) {
      ADD_FAILURE() << "bits " << bits << ": " << form(siebenStellen(x)) << " != " << r;
      ++abweichend;
    }
  }
}

}  // namespace
}  // namespace el
