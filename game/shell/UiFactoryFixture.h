#pragma once
// A runtime with the shipped window templates, UI skin and text tables, a level scene with an
// event system, and the window factory over the real asset provider and a window registry.
// The analytics sender records what windows send.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UIAutomation.h"
#include "framework/core/CanvasConstructor.h"
#include "game/gameplay/MobileInputSource.h"
#include "game/shell/AssetProvider.h"
#include "game/shell/UiFactory.h"
#include "game/shell/WindowService.h"

namespace Game::Scripts::Infrastructure::WindowTests {

namespace fs = std::filesystem;

class NoSwitches final : public ISceneLoaderService {
 public:
  void AddOnSwitchToScene(SwitchToSceneHandler) override {}
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override {}
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(ORBEX::Scenes) override {}
  void SwitchToSceneWithNet() override {}
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
};

class RecordingAnalytics final : public ISendAnalyticsService {
 public:
  std::vector<std::string> sent;
  void Send(const std::string& eventName, const ORBEX::AnalyticsManager::Fields& parameters) override {
    sent.push_back(eventName + " " + parameters.at("panel_name"));
  }
};

class UiFactoryFixture : public ::testing::Test {
 public:
  // The game's window size; windowed runs draw into a real window of it.
  static Engine::RuntimeOptions Options(bool windowed = false) {
    Engine::RuntimeOptions options;
    options.application.headless = !windowed;
    options.application.screenWidth = 1280;
    options.application.screenHeight = 720;
    return options;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<WindowService> windows;
  std::unique_ptr<Factories::UiFactory> factory;

  explicit UiFactoryFixture(bool windowed = false) : world(Options(windowed)) {
    const fs::path shipped = fs::path(TC_SOURCE_DIR) / "data" / "resources";
    for (const char* folder : {"Prefabs/UI", "UI", "LanguageText"}) {
      fs::create_directories(world.DataDir() / "resources" / folder);
      fs::copy(shipped / folder, world.DataDir() / "resources" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    world.WriteData("resources/ProjectSettings.json",
                    R"({"type": "ORBEXSettingsData", "available_languages": ["English", "Russian"]})");
    world.WriteData("scenes/Level.json", R"({"objects": [{"name": "Ground"}]})");
    world.WriteData("scenes/Menu.json", R"({"objects": [{"name": "Logo"}]})");

    Engine::DiContainer& container = Engine::ProjectContext::Get().Container();
    container.Bind<ISendAnalyticsService, RecordingAnalytics>().FromInstance(analytics);
    container.BindInterfacesAndSelfTo<MobileInputSource, IMobileInputFeeder>();  // the HUD's input buttons
    Engine::ProjectContext::Get().Build();
    windows = std::make_shared<WindowService>(std::make_shared<NoSwitches>());
    factory = std::make_unique<Factories::UiFactory>(std::make_shared<AssetProvider>(
                                                         container.Resolve<Engine::DiContainer>()),
                                                     windows);
  }

  void SetUp() override {
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
    ORBEX::CanvasConstructor::CreateEventSystemIfNotExist();
    world.runtime().Step();
  }

  // Runs frames until the task ends (the template loads over frames).
  template <typename T>
  T* Await(Engine::Task<T*> task) {
    for (int frame = 0; frame < 120 && !task.IsCompleted(); ++frame) world.runtime().Step();
    if (!task.IsCompletedSuccessfully()) return nullptr;
    return task.Result();
  }
  void Settle() {
    world.runtime().RunFor(1.0f);
    while (Engine::UI::UIAutomation::HasPendingInput()) world.runtime().Step();
    world.runtime().RunFor(1.0f);
  }
};

}  // namespace Game::Scripts::Infrastructure::WindowTests
