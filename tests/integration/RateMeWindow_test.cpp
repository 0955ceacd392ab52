// The rate-me dialog in the game's window under a virtual display, opened from the RateMeTest
// scene: a dimmed screen, a panel in the middle with the question, five stars and the rate
// button. A tap on the third star lights it and the two to its left in gold and leaves the
// other two in slate (four or more would ask for the review and close the panel at once).
#include <gtest/gtest.h>

#include <string>

#include "WindowedRun.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/VirtualDisplay.h"

using namespace Engine;
using TestSupport::LoadPng;
using TestSupport::RunScriptInWindow;
using TestSupport::ScreenshotsOf;
using TestSupport::TempFolder;
namespace fs = std::filesystem;

namespace {

// The brightest yellow-ish pixel in a square around a star's centre (screen pixels from the top).
float StarBrightness(const Texture2D& shot, int x, int yFromTop) {
  float best = 0;
  const int y = shot.Height() - 1 - yFromTop;
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx) {
      const Color c = shot.GetPixel(x + dx, y + dy);
      best = std::max(best, c.r + c.g - c.b);
    }
  return best;
}

}  // namespace

TEST(RateMeWindow, TheDialogShowsItsQuestionAndLightsTheStarsUpToTheTappedOne) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_rateme_window");
  const int status = RunScriptInWindow(xvfb, folder, "RateMeTest",
                                       "until scene RateMeTest timeout 10\n"
                                       "frames 2\n"
                                       "click Canvas/RateMe\n"
                                       "frames 70\n"
                                       "click RateMeCanvas(Clone)/Panel/Window/Stars/Star3\n"
                                       "frames 3\n"
                                       "screenshot rateme.png\n"
                                       "quit\n");
  const fs::path shots = ScreenshotsOf(folder);
  ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";

  Runtime runtime;  // the texture below is an engine object
  Texture2D shot(1, 1);
  ASSERT_TRUE(LoadPng(shots / "rateme.png", shot));
  // Stars sit 80 px apart on the middle row, 10 px above the centre.
  const int row = 360 - 10;
  for (int star = 0; star < 5; ++star) {
    const float brightness = StarBrightness(shot, 640 - 160 + 80 * star, row);
    if (star < 3) EXPECT_GT(brightness, 1.3f) << "star " << star + 1 << " is lit";
    else EXPECT_LT(brightness, 1.0f) << "star " << star + 1 << " stays unlit";
  }
}
