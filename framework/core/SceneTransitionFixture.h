#pragma once
// A runtime with two small scenes, the curtain template and the loader's log channel on,
// for the transition tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Testing {

class SceneTransitionFixture : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;

  void SetUp() override {
    world.WriteData("scenes/MenuA.json", R"({"objects": [{"name": "InA"}]})");
    world.WriteData("scenes/MenuB.json", R"({"objects": [{"name": "InB"}]})");
    world.WriteData("scenes/MainMenu.json", R"({"objects": []})");
    world.WriteData("resources/FadeScreen.json", R"({"objects": [
      {"name": "FadeScreen", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0},
        {"type": "Image", "color": [0, 0, 0, 1]}, {"type": "ServiceFade"}], "children": [
        {"name": "Wipe", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Loading", "components": [{"type": "RectTransform"}]}]}]})");
    Utility::ORBEXDebugExtensions::SetEnabled(Utility::ORBEXDebug::SceneLoader, true);
    Engine::SceneManager::LoadSceneNow("MenuA");
  }

  // The loader's log lines, without the channel tag, in order.
  std::vector<std::string> LoaderLines() const {
    const std::string tag = "SceneLoader ► ";
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) {
      auto at = line.text.find(tag);
      if (at != std::string::npos) out.push_back(line.text.substr(at + tag.size()));
    }
    return out;
  }
};

}  // namespace ORBEX::Testing
