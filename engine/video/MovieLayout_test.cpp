/*
 * Checks the placement arithmetic alone, without a window or a movie file, from a table of sizes
 * and scaling modes.
 */
#include "engine/video/MovieLayout.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Both fitting modes are tried with a wide and a tall movie, so that each axis once decides the
// scale. Negative positions are expected where the picture overhangs: a width of 400 on a 300 wide
// screen starts at (300 - 400) / 2 = -50.
TEST(MovieLayout, PlacesThePictureByScalingMode) {
  struct Row {
    const char* name;
    Vector2Int movie, screen;
    MovieScalingMode scaling;
    Rect expected;
  };
  const Row rows[] = {
      {"wide movie on a tall screen: bars above and below",
       {160, 90},
       {300, 400},
       MovieScalingMode::AspectFit,
       {0, 115.625f, 300, 168.75f}},
      {"tall movie on a wide screen: bars left and right",
       {90, 160},
       {400, 300},
       MovieScalingMode::AspectFit,
       {115.625f, 0, 168.75f, 300}},
      {"equal aspect: the whole screen", {64, 36}, {1280, 720}, MovieScalingMode::AspectFit, {0, 0, 1280, 720}},
      {"fill stretches to the screen", {160, 90}, {300, 400}, MovieScalingMode::Fill, {0, 0, 300, 400}},
      {"aspect fill covers the screen and cuts the sides",
       {160, 90},
       {300, 400},
       MovieScalingMode::AspectFill,
       {-205.5556f, 0, 711.1111f, 400}},
      {"aspect fill of a tall movie cuts top and bottom",
       {90, 160},
       {400, 300},
       MovieScalingMode::AspectFill,
       {0, -205.5556f, 400, 711.1111f}},
      {"none keeps the pixel size, centred", {160, 90}, {300, 400}, MovieScalingMode::None, {70, 155, 160, 90}},
      {"none with a movie larger than the screen overhangs",
       {400, 100},
       {300, 400},
       MovieScalingMode::None,
       {-50, 150, 400, 100}},
  };
  for (const Row& row : rows) {
    const Rect placed = MovieLayout::Place(row.movie, row.screen, row.scaling);
    // The tolerance covers expected values rounded to four decimals, such as (300 - 711.1111) / 2
    // = -205.5556.
    EXPECT_NEAR(placed.x, row.expected.x, 0.01f) << row.name;
    EXPECT_NEAR(placed.y, row.expected.y, 0.01f) << row.name;
    EXPECT_NEAR(placed.width, row.expected.width, 0.01f) << row.name;
    EXPECT_NEAR(placed.height, row.expected.height, 0.01f) << row.name;
  }
}

}  // namespace
