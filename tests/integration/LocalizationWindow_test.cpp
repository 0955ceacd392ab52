// The localization test scene in the game's window under a virtual display: after the switch
// to Russian the Cyrillic labels are drawn, and they differ from the English ones; the
// language list slides down from under the Language button into view.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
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

struct PixelRect {
  int left, bottom, right, top;  // pixels, rows from the bottom
};

// The pixels of the rectangle that differ clearly from its commonest colour, its background.
int ForegroundPixels(const Texture2D& shot, PixelRect r) {
  std::map<std::tuple<int, int, int>, int> counts;
  auto key = [](Color c) { return std::tuple<int, int, int>(int(c.r * 255), int(c.g * 255), int(c.b * 255)); };
  for (int y = r.bottom; y < r.top; ++y)
    for (int x = r.left; x < r.right; ++x) ++counts[key(shot.GetPixel(x, y))];
  auto background = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > background->second) background = it;
  int foreground = 0;
  for (int y = r.bottom; y < r.top; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const auto [red, green, blue] = key(shot.GetPixel(x, y));
      const auto [br, bg, bb] = background->first;
      foreground += std::abs(red - br) + std::abs(green - bg) + std::abs(blue - bb) > 120 ? 1 : 0;
    }
  return foreground;
}

int DifferingPixels(const Texture2D& a, const Texture2D& b, PixelRect r) {
  int differing = 0;
  for (int y = r.bottom; y < r.top; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.3f ? 1 : 0;
    }
  return differing;
}

}  // namespace

TEST(LocalizationWindow, CyrillicLabelsAreDrawnAfterTheSwitchToRussian) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_l10n_window");
  const int status = RunScriptInWindow(xvfb, folder, "LocalizationTest",
                                       "until scene LocalizationTest timeout 10\n"
                                       "frames 2\n"
                                       "expect text Canvas/Panel/Title Play\n"
                                       "screenshot english.png\n"
                                       "click Canvas/Panel/Menu\n"
                                       "wait 0.5\n"
                                       "screenshot list.png\n"
                                       "click Canvas/Panel/Drop/Languages/List/Content/Russian\n"
                                       "expect text Canvas/Panel/Title Играть\n"
                                       "frames 2\n"
                                       "screenshot russian.png\n"
                                       "quit\n",
                                       {"LC_ALL=en_US.UTF-8"});
  const fs::path shots = ScreenshotsOf(folder);
  ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";

  Runtime runtime;  // the textures below are engine objects
  Texture2D english(1, 1), list(1, 1), russian(1, 1);
  ASSERT_TRUE(LoadPng(shots / "english.png", english));
  ASSERT_TRUE(LoadPng(shots / "list.png", list));
  ASSERT_TRUE(LoadPng(shots / "russian.png", russian));
  // The canvas scales its 640 x 360 units by 2; the rectangles are the scene's, in pixels.
  const struct {
    const char* name;
    PixelRect rect;
  } labels[] = {
      {"the title", {72, 600, 672, 684}},
      {"the question", {72, 472, 816, 552}},
      {"the flag's caption", {192, 80, 792, 144}},
      {"the Language button", {864, 584, 1256, 680}},
  };
  for (const auto& label : labels) {
    EXPECT_GT(ForegroundPixels(russian, label.rect), 100) << label.name;
    EXPECT_GT(DifferingPixels(english, russian, label.rect), 50) << label.name << " did not change";
  }
  // The drop below the button: empty until the list slides into it.
  const PixelRect drop{872, 280, 1248, 568};
  EXPECT_LT(ForegroundPixels(english, drop), 50) << "the hidden list shows";
  EXPECT_GT(DifferingPixels(english, list, drop), 20000) << "the list did not slide into view";
}
