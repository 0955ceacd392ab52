// The game in a window under a virtual display, started as a player starts it: the game's
// state machine brings the menu; a switch to the tower shows the game's curtain over the
// load, and the tower scene through the orbit camera once the curtain has lifted.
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
using TestSupport::RunGameInWindow;
using TestSupport::ScreenshotsOf;
using TestSupport::TempFolder;
namespace fs = std::filesystem;

TEST(GameShellWindow, TheMenuTheCurtainAndTheTower) {
  const std::string xvfb = Engine::Testing::FindOnPath("xvfb-run");
  if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  TempFolder folder("tc_game_shell_window");
  const fs::path script = folder.Path() / "play.scenario";
  std::ofstream(script) << "until log \"GameStateMachine: enter GameLoopState\" timeout 10\n"
                           "until scene MainMenu timeout 10\n"
                           "until not object FadeScreen(Clone) timeout 5\n"
                           "frames 5\n"
                           "screenshot menu.png\n"
                           "switch GameSceneRozudKrelo\n"
                           "until scene GameSceneRozudKrelo timeout 5\n"
                           "frames 5\n"
                           "screenshot curtain.png\n"
                           "until not object FakeFadeScreen(Clone) timeout 5\n"
                           "frames 5\n"
                           "screenshot tower.png\n"
                           "quit\n";
  const int status = RunGameInWindow(xvfb, folder.Path() / "profile", {"--script", script.string()});
  const fs::path shots = ScreenshotsOf(folder);
  ASSERT_EQ(status, 0) << "the windowed run failed; its output is above";

  Runtime runtime;  // the textures below are engine objects
  auto shot = [&](const char* name) {
    auto texture = std::make_unique<Texture2D>(1, 1);
    EXPECT_TRUE(LoadPng(shots / name, *texture)) << name;
    return texture;
  };
  const auto menu = shot("menu.png"), curtain = shot("curtain.png"), tower = shot("tower.png");
  // The curtain's backdrop (#12141F) covers the corners of the screen.
  const Color corner = curtain->GetPixel(20, 20);
  EXPECT_NEAR(corner.r, 0.07f, 0.03f);
  EXPECT_NEAR(corner.b, 0.13f, 0.03f);
  // Without it, the orbit camera shows the character from behind in the middle of the
  // screen (its red shirt)...
  const Color shirt = tower->GetPixel(640, 370);
  EXPECT_GT(shirt.r, 0.5f);
  EXPECT_GT(shirt.r, 2 * shirt.g);
  EXPECT_GT(shirt.r, 2 * shirt.b);
  // ...standing on the green ground, which fills the bottom.
  const Color ground = tower->GetPixel(640, 20);
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b);
  // The menu is not the tower.
  EXPECT_FALSE(menu->GetPixel(640, 20) == ground);
}
