// The service panels in the game's window under a virtual display, opened from the PanelsTest
// scene: a panel is drawn from the skin's sliced sprites, so it has rounded corners, a thin
// rim that keeps its width however large the panel is, a coloured title bar over a dark body,
// and shaded buttons (lighter at the top), rather than flat white boxes. It fades in: a few
// frames after the tap it is still mostly see-through.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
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

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
float Difference(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// The first pixel from `from` stepping by (dx, dy) that differs from the starting pixel.
int EdgeAlong(const Texture2D& shot, int x, int y, int dx, int dy) {
  const Color start = shot.GetPixel(x, y);
  for (int steps = 0; x >= 0 && y >= 0 && x < shot.Width() && y < shot.Height(); ++steps, x += dx, y += dy)
    if (Difference(shot.GetPixel(x, y), start) > 0.25f) return dx != 0 ? x : y;
  return -1;
}

int RimWidth(const Texture2D& shot, int x, int y, int dx) {
  int width = 0;
  while (Luminance(shot.GetPixel(x + width * dx, y)) > 0.45f) ++width;
  return width;
}

}  // namespace

TEST(PanelsWindow, APanelIsDrawnFromTheSkinWithRoundedCornersATitleBarAndShadedButtons) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_panels_window");
  const int status = RunScriptInWindow(xvfb, folder, "PanelsTest",
                                       "until scene PanelsTest timeout 10\n"
                                       "frames 2\n"
                                       "click Canvas/Menu/Question\n"
                                       "frames 3\n"
                                       "screenshot opening.png\n"
                                       "frames 27\n"
                                       "screenshot question.png\n"
                                       "quit\n");
  const fs::path shots = ScreenshotsOf(folder);
  ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";

  Runtime runtime;  // the texture below is an engine object
  Texture2D shot(1, 1), opening(1, 1);
  ASSERT_TRUE(LoadPng(shots / "question.png", shot));
  ASSERT_TRUE(LoadPng(shots / "opening.png", opening));
  // The panel is centred on the screen; its edges are where the dimmed screen ends.
  const int left = EdgeAlong(shot, 100, 360, 1, 0);
  const int right = EdgeAlong(shot, 1180, 360, -1, 0);
  const int top = EdgeAlong(shot, 640, 700, 0, -1);
  const int bottom = EdgeAlong(shot, 640, 20, 0, 1);
  ASSERT_GT(left, 200);
  ASSERT_LT(right, 1080);
  ASSERT_GT(top, 400);
  ASSERT_LT(bottom, 320);
  EXPECT_NEAR(left + right, 1280, 4) << "centred";

  // A thin rim, as wide halfway down as near the bottom: the border is kept, not stretched.
  const int rimMiddle = RimWidth(shot, left, 360, 1);
  const int rimLow = RimWidth(shot, left, bottom + 40, 1);
  EXPECT_GE(rimMiddle, 1);
  EXPECT_LE(rimMiddle, 6);
  EXPECT_EQ(rimMiddle, rimLow);
  // Rounded corners: just inside the bounding box's corner is still the dimmed screen.
  const Color dimmed = shot.GetPixel(left - 20, 360);
  EXPECT_LT(Difference(shot.GetPixel(left + 1, top - 1), dimmed), 0.2f) << "top-left corner";
  EXPECT_LT(Difference(shot.GetPixel(right - 1, bottom + 1), dimmed), 0.2f) << "bottom-right corner";
  // A blue title bar over a dark blue body.
  const Color title = shot.GetPixel(left + 140, top - 12);
  EXPECT_GT(title.b, 0.6f);
  EXPECT_GT(title.b, title.r + 0.2f);
  const Color fadingTitle = opening.GetPixel(left + 140, top - 30);
  EXPECT_LT(fadingTitle.b, shot.GetPixel(left + 140, top - 30).b - 0.2f) << "the opening panel is not fading in";
  const Color body = shot.GetPixel(left + 30, 360);
  EXPECT_LT(Luminance(body), 0.3f);
  EXPECT_GT(body.b, body.r + 0.05f);

  // The OK button: the green pixels of the panel's lower half, lighter at their top.
  int greenTop = -1, greenBottom = -1, greenLeft = 1280, greenRight = -1;
  for (int y = bottom; y < 360; ++y)
    for (int x = left; x < right; ++x) {
      const Color c = shot.GetPixel(x, y);
      if (c.g > c.r + 0.2f && c.g > c.b + 0.15f) {
        greenTop = std::max(greenTop, y);
        greenBottom = greenBottom < 0 ? y : std::min(greenBottom, y);
        greenLeft = std::min(greenLeft, x);
        greenRight = std::max(greenRight, x);
      }
    }
  ASSERT_GT(greenTop - greenBottom, 30) << "no OK button";
  const int middleX = (greenLeft + greenRight) / 2 + 60;  // beside the label
  const float shadeTop = Luminance(shot.GetPixel(middleX, greenTop - 8));
  const float shadeBottom = Luminance(shot.GetPixel(middleX, greenBottom + 12));
  EXPECT_GT(shadeTop, shadeBottom + 0.05f);
}
