// The texts use "." whatever locale the process runs in.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include "text/konvertierung.h"

namespace el {
namespace {

// Sets a German locale for the test's duration and restores the previous one.
class DeutschesLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      try {
        std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        continue;
      }
      std::setlocale(LC_ALL, name);
      gesetzt_ = true;
      return;
    }
  }
  void TearDown() override {
    std::locale::global(alt_);
    std::setlocale(LC_ALL, "C");
  }
  bool gesetzt_ = false;
  std::locale alt_;
};

TEST_F(DeutschesLocale, TextsKeepThePoint) {
  if (!gesetzt_) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(strForm(0.5f), " .5");
  EXPECT_EQ(strForm(1.2f), " 1.2");
  EXPECT_EQ(strForm(1.5e15), " 1.5E+15");
  EXPECT_EQ(strForm(Fest4{63096}), " 6.3096");
  EXPECT_EQ(maskForm(0.5210897f, 8), " .5210897");
  EXPECT_EQ(val("1.5"), 1.5);
  EXPECT_EQ(val("1,5"), 1.0);
  EXPECT_EQ(Fest4::fromDouble(6.3095734), Fest4{63096});
}

}  // namespace
}  // namespace el
