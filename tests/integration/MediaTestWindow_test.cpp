// The game itself, windowed under a virtual display, showing the media test scene: two
// screenshots some frames apart must both show the cube and must differ around it, since
// the cube spins and bobs and the camera orbits it.
#include <gtest/gtest.h>

#include "WindowedRun.h"
#include "engine/testing/VirtualDisplay.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {

using TestSupport::LoadPng;
using TestSupport::RunGameInWindow;
using TestSupport::TempFolder;
namespace fs = std::filesystem;

// The cube's lit orange, on any of its faces.
bool CubeColoured(Color c) { return c.r > 0.3f && c.g < c.r * 0.8f && c.b < c.r * 0.4f; }

float Difference(Color a, Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

TEST(MediaTestWindow, ScreenshotsFramesApartShowTheCubeMoving) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_media_window");
  const int frames[] = {20, 140};  // 2 s apart on the virtual clock's 60 frames a second
  std::vector<std::unique_ptr<Texture2D>> shots;
  Runtime runtime;  // the textures below are engine objects
  for (int count : frames) {
    const fs::path file = folder.Path() / ("shot-" + std::to_string(count) + ".png");
    const int status = RunGameInWindow(xvfb, folder.Path() / "profile",
                                       {"--scene", "MediaTest", "--frames", std::to_string(count), "--screenshot",
                                        file.string()});
    ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";
    Texture2D& shot = *shots.emplace_back(std::make_unique<Texture2D>(1, 1));
    ASSERT_TRUE(LoadPng(file, shot)) << file;
    ASSERT_EQ(shot.Width(), 1280);
    ASSERT_EQ(shot.Height(), 720);
  }

  // The camera looks at the cube's rest point in the middle of the screen; the cube rises
  // above it as it bobs. Rows count from the bottom.
  const int left = 540, right = 740, bottom = 300, top = 520;
  int changed = 0;
  int cube[2] = {0, 0};
  for (int y = bottom; y < top; ++y)
    for (int x = left; x < right; ++x) {
      const Color a = shots[0]->GetPixel(x, y), b = shots[1]->GetPixel(x, y);
      cube[0] += CubeColoured(a) ? 1 : 0;
      cube[1] += CubeColoured(b) ? 1 : 0;
      changed += Difference(a, b) > 0.08f ? 1 : 0;
    }
  EXPECT_GT(cube[0], 2000) << "the first shot shows the cube in the middle";
  EXPECT_GT(cube[1], 2000) << "the second shot shows the cube in the middle";
  EXPECT_GT(changed, 1000) << "the view around the cube changed between the shots";
  // Far from the cube the sky looks the same from every heading.
  EXPECT_LT(Difference(shots[0]->GetPixel(640, 710), shots[1]->GetPixel(640, 710)), 0.05f);
}

// On the virtual clock two windowed runs of the same frame count show the same picture,
// though the scene moves in every frame.
TEST(MediaTestWindow, VirtualClockRunsRepeatFrameForFrame) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_media_repeat");
  std::vector<std::string> pictures;
  for (const char* name : {"first.png", "second.png"}) {
    const fs::path file = folder.Path() / name;
    const int status = RunGameInWindow(xvfb, folder.Path() / "profile",
                                       {"--scene", "MediaTest", "--frames", "45", "--screenshot", file.string()});
    ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";
    std::ifstream in(file, std::ios::binary);
    pictures.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(pictures.back().empty()) << file;
  }
  EXPECT_TRUE(pictures[0] == pictures[1]) << "the two runs' 45th frames differ";
}

}  // namespace
