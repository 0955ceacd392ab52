// The UI test scene in the game's window under a virtual display: every label stands out
// from what it is drawn on, the typed name as well as the name field's hint.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>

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

// Within a screen rectangle (pixels, rows from the bottom): the pixels whose brightness is
// far from that of the rectangle's commonest colour, its background. A readable label has
// many; one drawn in its background's colour has none.
int ContrastingPixels(const Texture2D& shot, int left, int bottom, int right, int top) {
  std::map<std::tuple<int, int, int>, int> counts;
  auto key = [](Color c) { return std::tuple<int, int, int>(int(c.r * 255), int(c.g * 255), int(c.b * 255)); };
  for (int y = bottom; y < top; ++y)
    for (int x = left; x < right; ++x) ++counts[key(shot.GetPixel(x, y))];
  auto background = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > background->second) background = it;
  const auto [r, g, b] = background->first;
  const float backgroundLuminance = Luminance(Color{r / 255.0f, g / 255.0f, b / 255.0f, 1});
  int contrasting = 0;
  for (int y = bottom; y < top; ++y)
    for (int x = left; x < right; ++x)
      contrasting += std::abs(Luminance(shot.GetPixel(x, y)) - backgroundLuminance) > 0.35f ? 1 : 0;
  return contrasting;
}

}  // namespace

TEST(UITestWindow, EveryLabelStandsOutFromItsBackground) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_ui_window");
  const int status = RunScriptInWindow(xvfb, folder, "UITest",
                                       "until scene UITest timeout 10\n"
                                       "frames 2\n"
                                       "screenshot hint.png\n"
                                       "type Canvas/Panel/Name Alice\n"
                                       "frames 2\n"
                                       "screenshot typed.png\n"
                                       "quit\n");
  const fs::path shots = ScreenshotsOf(folder);
  ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";

  Runtime runtime;  // the textures below are engine objects
  Texture2D hint(1, 1), typed(1, 1);
  ASSERT_TRUE(LoadPng(shots / "hint.png", hint));
  ASSERT_TRUE(LoadPng(shots / "typed.png", typed));
  // The canvas scales its 640 x 360 units by 2; the rectangles are the scene's, in pixels.
  struct Label {
    const char* name;
    const Texture2D& shot;
    int left, bottom, right, top;
  };
  const Label labels[] = {
      {"the button's 'Play'", hint, 40, 600, 280, 680},   {"the click count", hint, 320, 600, 720, 680},
      {"the name field's hint", hint, 40, 240, 440, 300}, {"the typed name", typed, 40, 240, 440, 300},
      {"the list's items", hint, 800, 40, 1200, 240},
  };
  for (const Label& label : labels)
    EXPECT_GT(ContrastingPixels(label.shot, label.left, label.bottom, label.right, label.top), 100) << label.name;
}
