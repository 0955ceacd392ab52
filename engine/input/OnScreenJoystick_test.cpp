/*
 * Feeds fixed pointer positions to the stick and compares value and handle offset with hand-worked
 * numbers, then checks the release and the correction of bad settings. No runtime or input system
 * is needed.
 */
#include "engine/input/OnScreenJoystick.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

TEST(OnScreenJoystickTest, DragGivesDeflectionWithDeadZoneAndClamp) {
  struct Row {
    const char* what;
    OnScreenJoystickSettings settings;
    Vector2 pointer;  // the centre is (100, 100)
    Vector2 value;
    Vector2 handle;
  };
  // In the diagonal row the offset (100, 100) over radius 10 is (10, 10), of length 14.14, which
  // scales back to 0.7071 on each axis and moves the handle 7.071 pixels. In the dead zone row 5 /
  // 50 = 0.1 is below 0.2, so only the handle moves. At 11 / 50 the value reads 0.22 unchanged: it
  // is not rescaled to start from zero at the edge of the dead zone.
  const Row rows[] = {
      {"half right", {.radius = 50}, {125, 100}, {0.5f, 0}, {25, 0}},
      {"beyond the rim clamps to length 1", {.radius = 50}, {100, 300}, {0, 1}, {0, 50}},
      {"diagonal beyond the rim", {.radius = 10}, {200, 200}, {0.7071f, 0.7071f}, {7.071f, 7.071f}},
      {"inside the dead zone reads zero but the handle moves",
       {.radius = 50, .deadZone = 0.2f},
       {105, 100},
       {0, 0},
       {5, 0}},
      {"just past the dead zone", {.radius = 50, .deadZone = 0.2f}, {111, 100}, {0.22f, 0}, {11, 0}},
      {"handle range shortens the handle only", {.radius = 50, .handleRange = 0.5f}, {150, 100}, {1, 0}, {25, 0}},
      {"horizontal only", {.radius = 50, .axes = JoystickAxes::Horizontal}, {125, 150}, {0.5f, 0}, {25, 0}},
      {"vertical only", {.radius = 50, .axes = JoystickAxes::Vertical}, {125, 75}, {0, -0.5f}, {0, -25}},
  };
  for (const Row& row : rows) {
    OnScreenJoystick stick(row.settings);
    stick.PointerDown({100, 100}, {100, 100});
    stick.Drag(row.pointer);
    EXPECT_NEAR(stick.Horizontal(), row.value.x, 1e-3) << row.what;
    EXPECT_NEAR(stick.Vertical(), row.value.y, 1e-3) << row.what;
    EXPECT_NEAR(stick.HandleOffset().x, row.handle.x, 1e-2) << row.what;
    EXPECT_NEAR(stick.HandleOffset().y, row.handle.y, 1e-2) << row.what;
  }
}

TEST(OnScreenJoystickTest, ReleaseReturnsToRestAndIgnoresLaterDrags) {
  OnScreenJoystick stick({.radius = 50});
  stick.PointerDown({150, 100}, {100, 100});
  EXPECT_TRUE(stick.IsDragging());
  EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-5);
  stick.PointerUp();
  // With the drag over, this move must leave both value and handle at zero.
  stick.Drag({100, 150});
  EXPECT_FALSE(stick.IsDragging());
  EXPECT_EQ(stick.Value(), (Vector2{0, 0}));
  EXPECT_EQ(stick.HandleOffset(), (Vector2{0, 0}));
}

TEST(OnScreenJoystickTest, BadSettingsAreClampedIntoRange) {
  // The radius falls back to 1, the handle range is clamped from 3 to 1, and the NaN dead zone
  // becomes 0.
  OnScreenJoystick stick({.radius = -5, .handleRange = 3, .deadZone = NAN});
  EXPECT_GT(stick.Settings().radius, 0.0f);
  EXPECT_EQ(stick.Settings().handleRange, 1.0f);
  EXPECT_EQ(stick.Settings().deadZone, 0.0f);
  stick.PointerDown({101, 100}, {100, 100});
  EXPECT_TRUE(std::isfinite(stick.Horizontal()));
}
