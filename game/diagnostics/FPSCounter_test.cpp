/*
 * Checks the two counters through their static calculations and through a simulated run. The frame
 * rate test first feeds GradientPosition and FramesPerSecond directly, then lets a TestWorld drive
 * Update and reads the result from the Text. The memory test checks the format with a fixed size
 * and the live reading only against a lower bound.
 */
#include "game/diagnostics/FPSCounter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace DevTools {
namespace {

constexpr Engine::Color kSlow{1, 0, 0, 1};
constexpr Engine::Color kFast{0, 1, 0, 1};

TEST(FPSCounter, TheRateIsRoundedUpAndColouredAlongTheGradient) {
  Engine::Testing::TestWorld world;
  auto* text = Engine::GameObject::Create("Fps")->AddComponent<Engine::UI::Text>();
  auto* counter = Engine::GameObject::Create("Counter")->AddComponent<FPSCounter>();
  counter->SetUp(text, Engine::Gradient::TwoColors(kSlow, kFast));
  // clang-format off
  const struct Row { int fps; float position; } rows[] = {{15, 0}, {10, 0}, {60, 1}, {120, 1}, {37, 0.5f}};
  // clang-format on
  for (const Row& row : rows) EXPECT_NEAR(counter->GradientPosition(row.fps), row.position, 0.02f) << row.fps;
  // 24 / 0.41 is 58.5, so rounding to the nearest would also give 59, while truncation would give
  // 58.
  EXPECT_EQ(FPSCounter::FramesPerSecond(24, 0.41f), 59);
  // Half a second is longer than the default window of 0.4 s, so the text is written at least
  // once. A rate of 60 equals the default _maxFps, hence the gradient's end colour.
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(text->GetText(), "60") << "the virtual clock's 60 frames a second";
  EXPECT_EQ(text->GetColor(), kFast);
}

TEST(MemoryUsageCounter, TheFigureIsInMegabytesWithTwoDecimals) {
  // Multiplying and dividing by a power of two is exact, so only the rounding of 12.345 to two
  // decimals is tested.
  EXPECT_EQ(MemoryUsageCounter::MemoryText(1048576.0 * 12.345), "Resident: 12.35 MB");
  EXPECT_GT(MemoryUsageCounter::ResidentBytes(), 1048576.0);
}

}  // namespace
}  // namespace DevTools
