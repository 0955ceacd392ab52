/*
 * Checks when the developer overlay is created, shown and hidden in release and development
 * builds. The tests call Initialize and SwitchState directly and feed the world the template from
 * the source tree, so they exercise the real layout and its components.
 */
#include "game/diagnostics/InitializeDevCanvasOnLoad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/diagnostics/DevToolsPanel.h"
#include "game/diagnostics/FPSCounter.h"

namespace DevTools {
namespace {

// Reads the template as shipped, so an edit to that file that breaks the overlay shows up here.
std::string ShippedTemplate() {
  std::ifstream file(std::string(TC_SOURCE_DIR) + "/data/resources/DevTools/DevToolsUI.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

Engine::RuntimeOptions Build(bool development) {
  Engine::RuntimeOptions options;
  options.application.developmentBuild = development;
  return options;
}

TEST(InitializeDevCanvasOnLoad, AReleaseBuildMakesTheOverlayOnlyWhenSwitchedOnAndHidesTheSameCanvas) {
  Engine::Testing::TestWorld world(Build(false));
  Engine::Testing::LogCapture log;  // the test data has no skin sprites
  // The template is loaded on the first switch, so it must be in the world's data before that.
  world.WriteData("resources/DevTools/DevToolsUI.json", ShippedTemplate());
  InitializeDevCanvasOnLoad::Initialize();
  EXPECT_EQ(InitializeDevCanvasOnLoad::Canvas(), nullptr);
  InitializeDevCanvasOnLoad::SwitchState(true);
  Engine::GameObject* canvas = InitializeDevCanvasOnLoad::Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->ActiveSelf());
  InitializeDevCanvasOnLoad::SwitchState(false);
  // Hiding keeps the object and just deactivates it, so the pointer must stay the same.
  EXPECT_EQ(InitializeDevCanvasOnLoad::Canvas(), canvas);
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_FALSE(InitializeDevCanvasOnLoad::Enabled());
}

TEST(InitializeDevCanvasOnLoad, ADevelopmentBuildShowsTheShippedOverlayWithItsPartsWired) {
  Engine::Testing::TestWorld world(Build(true));
  Engine::Testing::LogCapture log;
  world.WriteData("resources/DevTools/DevToolsUI.json", ShippedTemplate());
  InitializeDevCanvasOnLoad::Initialize();
  ASSERT_NE(InitializeDevCanvasOnLoad::Canvas(), nullptr);
  world.runtime().RunFrames(30);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list. The 30 frames before it let the overlay's components run and log their errors.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  auto* panel = world.runtime().FindObjectOfType<DevToolsPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(panel->InitialWidth(), 100);
  EXPECT_NE(world.runtime().FindObjectOfType<FPSCounter>(), nullptr);
}

TEST(InitializeDevCanvasOnLoad, AMissingTemplateIsLoggedAndLeavesNoCanvas) {
  Engine::Testing::TestWorld world(Build(false));
  Engine::Testing::LogCapture log;
  // No template was written to this world, so the load fails and the error names the missing path.
  InitializeDevCanvasOnLoad::SwitchState(true);
  EXPECT_EQ(InitializeDevCanvasOnLoad::Canvas(), nullptr);
  EXPECT_TRUE(log.Contains("DevTools/DevToolsUI is missing"));
}

}  // namespace
}  // namespace DevTools
