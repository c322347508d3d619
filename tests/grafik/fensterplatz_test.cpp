// The first place of the picture window beside the main window, and a remembered place
// brought back onto a smaller screen.
#include "grafik/fensterplatz.h"

#include <gtest/gtest.h>

namespace el::grafik {
namespace {

struct Fall {
  const char* name;
  Rechteck haupt, bereich;
  int breite, hoehe;
  Rechteck soll;
  int mindestBreite = kMindestBreite;  // what the pages need
};

class ErstePlatzierung : public testing::TestWithParam<Fall> {};

TEST_P(ErstePlatzierung, BesideTheMainWindowAndInsideTheArea) {
  const Fall& f = GetParam();
  const Rechteck r = erstePlatzierung(f.haupt, f.bereich, f.breite, f.hoehe, f.mindestBreite);
  EXPECT_EQ(r, f.soll) << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
  EXPECT_GE(r.x, f.bereich.x);
  EXPECT_GE(r.y, f.bereich.y);
  EXPECT_LE(r.rechts(), f.bereich.rechts());
  EXPECT_LE(r.unten(), f.bereich.unten());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErstePlatzierung,
    testing::Values(
        Fall{"room_on_the_right",
             {100, 100, 750, 560},
             {0, 0, 1920, 1040},
             900,
             620,
             {858, 100, 900, 620}},
        Fall{"room_on_the_left_only",
             {1000, 100, 750, 560},
             {0, 0, 1920, 1040},
             900,
             620,
             {92, 100, 900, 620}},
        // The reported fault: 1280 x 1024 with the main window at its first place left
        // no room on either side, and the window opened mostly off the screen.
        Fall{"no_room_either_side",
             {183, 224, 750, 590},
             {0, 0, 1280, 1024},
             900,
             620,
             {380, 224, 900, 620}},
        Fall{"narrowed_to_the_right",
             {10, 50, 750, 560},
             {0, 0, 1366, 738},
             900,
             620,
             {768, 50, 598, 620}},
        // The reported fault: on 1600 x 1000 the window was narrowed to the 669 px right
        // of the main window, narrower than its pages need; it rather overlaps.
        Fall{"pages_need_more_than_the_side",
             {0, 0, 923, 560},
             {0, 0, 1600, 1000},
             1100,
             700,
             {500, 0, 1100, 700},
             1000},
        Fall{"narrowed_as_far_as_the_pages_allow",
             {0, 0, 923, 560},
             {0, 0, 1600, 1000},
             1100,
             700,
             {931, 0, 669, 700},
             640},
        Fall{
            "lower_edge", {100, 600, 750, 560}, {0, 0, 1920, 1040}, 900, 620, {858, 420, 900, 620}},
        Fall{"larger_than_the_screen",
             {0, 0, 750, 560},
             {0, 0, 800, 600},
             900,
             620,
             {0, 0, 800, 600}},
        Fall{"second_screen_offset",
             {2000, 100, 750, 560},
             {1920, 0, 1920, 1080},
             900,
             620,
             {2758, 100, 900, 620}}),
    [](const testing::TestParamInfo<Fall>& i) { return i.param.name; });

TEST(InBereich, MovesAndShrinksIntoTheArea) {
  EXPECT_EQ(inBereich({1500, 900, 900, 620}, {0, 0, 1280, 1024}), (Rechteck{380, 404, 900, 620}));
  EXPECT_EQ(inBereich({-50, -20, 300, 200}, {0, 0, 1280, 1024}), (Rechteck{0, 0, 300, 200}));
  EXPECT_EQ(inBereich({100, 100, 2000, 300}, {0, 0, 1280, 1024}), (Rechteck{0, 100, 1280, 300}));
  EXPECT_EQ(inBereich({10, 10, 300, 200}, {0, 0, 1280, 1024}), (Rechteck{10, 10, 300, 200}));
}

TEST(Fensterplatz, AScreenWithoutAreaLeavesThePlaceAlone) {
  EXPECT_EQ(inBereich({10, 10, 300, 200}, {0, 0, 0, 0}), (Rechteck{10, 10, 300, 200}));
  EXPECT_EQ(erstePlatzierung({0, 0, 750, 560}, {0, 0, 0, 0}, 900, 620),
            (Rechteck{758, 0, 900, 620}));
}

}  // namespace
}  // namespace el::grafik
