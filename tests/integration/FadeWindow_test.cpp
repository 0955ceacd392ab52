// The game in a window under a virtual display: the back key starts a scene transition, and
// screenshots show the scene, the curtain half way through its fade to dark, and the next
// scene once the curtain has lifted. The virtual clock makes "half way" exact.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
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

TEST(FadeWindow, TheCurtainDarkensTheSceneAndLiftsOnTheNextOne) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_fade_window");
  const int status = RunScriptInWindow(xvfb, folder, "SceneFlowTest",
                                       "until scene SceneFlowTest timeout 10\n"
                                       "until not object FadeScreen(Clone) timeout 5\n"
                                       "frames 5\n"
                                       "screenshot before.png\n"
                                       "press Escape\n"
                                       "wait 0.25\n"  // half of the 0.5 s fade to dark
                                       "screenshot middle.png\n"
                                       "until scene UITest timeout 5\n"
                                       "until not object FadeScreen(Clone) timeout 5\n"
                                       "frames 5\n"
                                       "screenshot after.png\n"
                                       "quit\n");
  const fs::path shots = ScreenshotsOf(folder);
  ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";

  Runtime runtime;  // the textures below are engine objects
  auto shot = [&](const char* name) {
    auto texture = std::make_unique<Texture2D>(1, 1);
    EXPECT_TRUE(LoadPng(shots / name, *texture)) << name;
    return texture;
  };
  const auto before = shot("before.png"), middle = shot("middle.png"), after = shot("after.png");
  // The scene button sits in the middle of the screen (its label at the centre); its blue is #3070C0.
  const Color button = before->GetPixel(490, 320);
  EXPECT_NEAR(button.b, 0xC0 / 255.0f, 0.05f);
  EXPECT_NEAR(button.r, 0x30 / 255.0f, 0.05f);
  // Half way, the black curtain lets about half of the blue through.
  const Color dimmed = middle->GetPixel(490, 320);
  EXPECT_GT(dimmed.b, button.b * 0.2f);
  EXPECT_LT(dimmed.b, button.b * 0.8f);
  // The next scene's grey panel (#202020), with no curtain over it.
  const Color panel = after->GetPixel(640, 300);
  EXPECT_NEAR(panel.r, 0x20 / 255.0f, 0.03f);
  EXPECT_NEAR(panel.b, 0x20 / 255.0f, 0.03f);
}
