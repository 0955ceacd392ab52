#pragma once
// A runtime with the shipped service-panel templates and UI skin, an event system for taps
// by path, and a first frame stepped so frame times are a real frame's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UIAutomation.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::Testing {

class PanelTestFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  static Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options;
    options.application.screenWidth = 1280;  // the game's window
    options.application.screenHeight = 720;
    return options;
  }

  Engine::Testing::TestWorld world{Options()};
  Engine::Testing::LogCapture log;

  PanelTestFixture() {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(TC_SOURCE_DIR) / "data" / "resources";
    fs::create_directories(world.DataDir() / "resources");
    for (const char* file : {"WarningPanel.json", "ServiceMessage.json", "Nointernet.png"})
      fs::copy_file(shipped / file, world.DataDir() / "resources" / file, fs::copy_options::overwrite_existing);
    fs::copy(shipped / "UI", world.DataDir() / "resources" / "UI", fs::copy_options::recursive);
    world.WriteData("resources/ProjectSettings.json", R"({"type": "ORBEXSettingsData", "available_languages":
      ["English", "Russian", "German", "Romanian", "Arabic", "Chinese"]})");
  }
  // The player's saved choice, which the panels' texts follow.
  static void UseLanguage(Languages::Language language) {
    Engine::PlayerPrefs::SetInt(Languages::settings_lang_pref, static_cast<int>(language));
  }
  void SetUp() override {
    CanvasConstructor::CreateEventSystemIfNotExist();
    UseLanguage(Languages::Language::English);
    world.runtime().Step();
  }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }
  void Frames(int n) { world.runtime().RunFrames(n); }
  // Taps the object through the pointer raycast (a frame after whatever showed it, as a
  // player would) and lets the tap land.
  bool Tap(const std::string& path) {
    world.runtime().Step();
    if (!Engine::UI::UIAutomation::Click(path)) return false;
    Settle();
    return true;
  }
  // Taps a screen point (pixels from the lower left), such as the dimmed screen around a panel.
  void TapAt(Engine::Vector2 point) {
    world.runtime().Step();
    Engine::UI::UIAutomation::TapPoint(point);
    Settle();
  }
  void Settle() {
    while (Engine::UI::UIAutomation::HasPendingInput()) world.runtime().Step();
    world.runtime().Step();
  }
};

}  // namespace ORBEX::Testing
