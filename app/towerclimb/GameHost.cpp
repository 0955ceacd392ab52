#include "GameHost.h"

#include <cstdio>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/NetworkScenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdkview/SdkOverlay.h"
#include "framework/core/StartupHooks.h"

namespace TowerClimb {

using namespace Engine;

GameHost::GameHost(CommandLine options) : _options(std::move(options)) {}

int GameHost::Run() {
  if (_options.headless && !_options.screenshot.empty()) {
    std::fprintf(stderr, "towerclimb: --screenshot needs a window; run without --headless (under xvfb-run without a display)\n");
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(std::filesystem::path(_options.dataDir) / "scenes", ec)) {
    std::fprintf(stderr, "towerclimb: no game data at '%s' (expected a scenes folder there); use --data DIR\n",
                 _options.dataDir.c_str());
    return 2;
  }

  Net::NetworkSettings networkSettings;
  Net::LoadNetworkSettings((std::filesystem::path(_options.dataDir) / "network.json").string(), networkSettings);
  if (!_options.server.empty()) {
    std::string host;
    std::uint16_t port = 0;
    if (!Net::ParseAddress(_options.server, host, port)) {
      std::fprintf(stderr, "towerclimb: --server takes HOST:PORT, got '%s'\n", _options.server.c_str());
      return 2;
    }
    networkSettings.RegionAddresses[networkSettings.FixedRegion] = _options.server;
  }

  RuntimeOptions runtimeOptions;
  runtimeOptions.virtualClock = _options.headless && !_options.realtime;
  runtimeOptions.seed = _options.seed;
  ApplicationSettings& app = runtimeOptions.application;
  app.headless = _options.headless;
  app.dataDir = _options.dataDir;
  app.profileDir = _options.profileDir.empty() ? CommandLine::DefaultProfileDir() : _options.profileDir;
  if (!_options.platform.empty()) TryParseRuntimePlatform(_options.platform, app.platform);
  std::filesystem::create_directories(app.profileDir, ec);
  Log::OpenFile((std::filesystem::path(app.profileDir) / "towerclimb.log").string());

  int exitCode = 0;
  {
    Runtime runtime(runtimeOptions);
    // Declared after the runtime, so it closes first and takes its frame handlers with it.
    std::unique_ptr<Platform::DesktopWindow> window;
    // Also closes before the runtime: its networked objects are the runtime's.
    std::unique_ptr<Net::NetworkClient> network;
    if (!app.headless) {
      window = std::make_unique<Platform::DesktopWindow>();
      WindowSettings windowSettings;
      windowSettings.width = app.screenWidth;
      windowSettings.height = app.screenHeight;
      windowSettings.title = app.productName;
      if (!window->Open(windowSettings)) return 2;
      runtime.GetSystem<AudioSystem>().OpenDevice();  // none: one log line, then the silent model
    }

    std::unique_ptr<Automation::ScenarioRunner> runner;
    if (!_options.script.empty()) {
      std::vector<Automation::ScenarioStep> steps;
      std::string error;
      if (!Automation::ScenarioScript::Load(_options.script, steps, error)) {
        std::fprintf(stdout, "script failed at line 0: %s\n", error.c_str());
        return 1;
      }
      runner = std::make_unique<Automation::ScenarioRunner>(std::move(steps));
    }
    Log::Info(std::string("towerclimb ") + app.version + " starting as " + RuntimePlatformName(app.platform) +
              (app.headless ? " (headless)" : ""));

    PhysicsWorld::Current();  // reads the layer names and collision matrix scenes rely on
    SdkView::SdkOverlay::Install();  // test ads, banners and the splash movie show and take taps
    ORBEX::StartupHooks::Run(ORBEX::StartupPhase::BeforeSceneLoad);
    // The after-scene hooks run once, when the first scene's objects exist.
    Delegate<void(Scene*, LoadSceneMode)> afterFirstScene;
    afterFirstScene = SceneManager::SceneLoaded().Add([&afterFirstScene](Scene*, LoadSceneMode) {
      SceneManager::SceneLoaded().Remove(afterFirstScene);
      ORBEX::StartupHooks::Run(ORBEX::StartupPhase::AfterSceneLoad);
    });
    std::string first = _options.scene.empty() ? SceneManager::BuildSceneName(0) : _options.scene;
    if (first.empty() || !SceneManager::LoadScene(first)) {
      Log::Error("No first scene to start: the build list is empty or the scene is missing");
      return 2;
    }
    network = std::make_unique<Net::NetworkClient>(networkSettings);
    Automation::NetworkScenario::Current().Use(network.get());
    if (runner) runner->Start();
    runtime.Run(_options.frames);
    if (runner) exitCode = runner->Finished() ? runner->ExitCode() : 0;
    if (runner && !runner->Finished()) {
      std::fprintf(stdout, "script failed at line 0: the run ended before the script did\n");
      exitCode = 1;
    }
    if (window && !_options.screenshot.empty() && !window->Window().SaveScreenshot(_options.screenshot)) exitCode = 1;
  }
  Log::Info("towerclimb stopped");
  Log::CloseFile();
  return exitCode;
}

}  // namespace TowerClimb
