#include "GameHost.h"

#include <cstdio>
#include <random>
#include <thread>

#include "GameShellSteps.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/NetworkScenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/ScreenshotPath.h"
#include "engine/sdkview/SdkOverlay.h"
#include "framework/core/StartupHooks.h"
#include "game/shell/BootstrapInstaller.h"
#include "game/shell/GameRunner.h"

namespace TowerClimb {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// After everything else at the end of a frame, so the pacer's wait is the frame's last act.
constexpr int kPacerOrder = 1000;

}  // namespace

GameHost::GameHost(CommandLine options)
    : _options(std::move(options)),
      _pacer([](RealTimePacer::Clock::time_point until) { std::this_thread::sleep_until(until); }) {}

GameHost::~GameHost() = default;

RuntimeOptions GameHost::RuntimeOptionsFor(const CommandLine& options) {
  RuntimeOptions runtime;
  // A headless run with no end (no script, no frame count) is a server-like run: the real
  // clock keeps it from spinning a core.
  const bool ends = !options.script.empty() || options.frames > 0;
  runtime.virtualClock = options.virtualClock || (options.headless && !options.realtime && ends);
  if (options.seed) runtime.seed = options.seed;
  else if (options.headless || runtime.virtualClock) runtime.seed = kDefaultSeed;
  else {
    std::random_device device;
    runtime.seed = std::uniform_int_distribution<std::uint32_t>(1)(device);
  }
  ApplicationSettings& app = runtime.application;
  app.headless = options.headless;
  app.dataDir = options.dataDir;
  app.profileDir = options.profileDir.empty() ? CommandLine::DefaultProfileDir() : options.profileDir;
  if (!options.platform.empty()) TryParseRuntimePlatform(options.platform, app.platform);
  app.systemLanguage = SystemLanguageName(DesktopSystemLanguage());  // the device language of a desktop
  return runtime;
}

int GameHost::Run() {
  if (ValidateOptions() && LoadScript() && StartRuntime() && OpenWindowAndAudio()) {
    RunBeforeSceneHooks();
    if (LoadFirstScene()) {
      RunCompositionRoot();
      Play();
    }
  }
  Shutdown();
  return _exitCode;
}

// Refuses a run that cannot start with exit code 2 and a message on stderr.
bool GameHost::ValidateOptions() {
  _exitCode = 2;  // until every check has passed
  _runtimeOptions = RuntimeOptionsFor(_options);
  if (!_options.screenshot.empty()) {
    if (_options.headless) {
      std::fprintf(
          stderr,
          "towerclimb: --screenshot needs a window; run without --headless (under xvfb-run without a display)\n");
      return false;
    }
    std::string error;
    if (!Platform::ResolveScreenshotPath(_options.screenshot, _runtimeOptions.application.profileDir, _screenshot,
                                         error)) {
      std::fprintf(stderr, "towerclimb: --screenshot: %s\n", error.c_str());
      return false;
    }
  }
  std::error_code ec;
  if (!fs::is_directory(fs::path(_options.dataDir) / "scenes", ec)) {
    std::fprintf(stderr, "towerclimb: no game data at '%s' (expected a scenes folder there); use --data DIR\n",
                 _options.dataDir.c_str());
    return false;
  }
  Net::LoadNetworkSettings((fs::path(_options.dataDir) / "network.json").string(), _networkSettings);
  if (!_options.server.empty()) {
    std::string host;
    std::uint16_t port = 0;
    if (!Net::ParseAddress(_options.server, host, port)) {
      std::fprintf(stderr, "towerclimb: --server takes HOST:PORT, got '%s'\n", _options.server.c_str());
      return false;
    }
    _networkSettings.RegionAddresses[_networkSettings.FixedRegion] = _options.server;
  }
  _exitCode = 0;
  return true;
}

bool GameHost::LoadScript() {
  RegisterGameShellSteps();
  std::string error;
  if (!_options.script.empty() && !Automation::ScenarioScript::Load(_options.script, _script, error)) {
    std::fprintf(stdout, "script failed at line 0: %s\n", error.c_str());
    _exitCode = 1;
    return false;
  }
  return true;
}

bool GameHost::StartRuntime() {
  const ApplicationSettings& app = _runtimeOptions.application;
  std::error_code ec;
  fs::create_directories(app.profileDir, ec);
  Log::OpenFile((fs::path(app.profileDir) / "towerclimb.log").string());
  _logOpen = true;
  _runtime = std::make_unique<Runtime>(_runtimeOptions);
  // Made first, so the script's log conditions see every line of the run.
  if (!_options.script.empty()) _runner = std::make_unique<Automation::ScenarioRunner>(std::move(_script));
  Log::Info(std::string("towerclimb ") + app.version + " starting as " + RuntimePlatformName(app.platform) +
            (app.headless ? " (headless)" : "") + (_runtimeOptions.virtualClock ? " on the virtual clock" : ""));
  // The seed is printed for every run, so any run can be repeated with --seed.
  const std::string seed = "seed " + std::to_string(_runtimeOptions.seed);
  std::fprintf(stdout, "%s\n", seed.c_str());
  std::fflush(stdout);
  Log::Info(seed);
  return true;
}

bool GameHost::OpenWindowAndAudio() {
  if (!_runtimeOptions.application.headless) {
    const ApplicationSettings& app = _runtimeOptions.application;
    _window = std::make_unique<Platform::DesktopWindow>();
    WindowSettings windowSettings;
    windowSettings.width = app.screenWidth;
    windowSettings.height = app.screenHeight;
    windowSettings.title = app.productName;
    if (!_window->Open(windowSettings)) {
      _exitCode = 2;
      return false;
    }
    _runtime->GetSystem<AudioSystem>().OpenDevice();  // none: one log line, then the silent model
  }
  if (_runtimeOptions.virtualClock) {
    // A window is watched in real time; a live connection's peers and time-outs run on it.
    _runtime->AddStageHandler(
        FrameStage::EndFrame,
        [this] {
          const bool networkLive = _network && _network->State() != Net::NetworkClientState::Disconnected &&
                                   !_network->OfflineMode();
          _pacer.FrameEnded(_window || networkLive, Time::UnscaledTime(), RealTimePacer::Clock::now());
        },
        kPacerOrder);
  }
  return true;
}

void GameHost::RunBeforeSceneHooks() {
  PhysicsWorld::Current();         // reads the layer names and collision matrix scenes rely on
  SdkView::SdkOverlay::Install();  // test ads, banners and the splash movie show and take taps
  ORBEX::StartupHooks::Run(ORBEX::StartupPhase::BeforeSceneLoad);
}

void GameHost::RunCompositionRoot() { Game::Scripts::Infrastructure::Installers::BootstrapInstaller::Install(); }

bool GameHost::LoadFirstScene() {
  // The after-scene hooks run once, when the first scene's objects exist.
  _afterFirstScene = SceneManager::SceneLoaded().Add([this](Scene*, LoadSceneMode) {
    SceneManager::SceneLoaded().Remove(_afterFirstScene);
    ORBEX::StartupHooks::Run(ORBEX::StartupPhase::AfterSceneLoad);
  });
  if (!_options.scene.empty()) {
    // The developer's start scene: the game's start-up loads it in place of the saved one.
    if (!SceneManager::SceneFileExists(_options.scene) && SceneManager::BuildIndexOf(_options.scene) < 0) {
      Log::Error("No first scene to start: the scene " + _options.scene + " is missing");
      _exitCode = 2;
      return false;
    }
    Game::Scripts::Infrastructure::GameRunner::DebugScene = _options.scene;
    return true;
  }
  // The zero scene; the game's start-up loads the saved scene after it.
  const std::string first = SceneManager::BuildSceneName(0);
  if (first.empty() || !SceneManager::LoadScene(first)) {
    Log::Error("No first scene to start: the build list is empty or the scene is missing");
    _exitCode = 2;
    return false;
  }
  return true;
}

void GameHost::Play() {
  _network = std::make_unique<Net::NetworkClient>(_networkSettings);
  Automation::NetworkScenario::Current().Use(_network.get());
  if (_runner) _runner->Start();
  _runtime->Run(_options.frames);
  if (_runner) {
    if (_runner->Finished()) _exitCode = _runner->ExitCode();
    else {
      std::fprintf(stdout, "script failed at line 0: the run ended before the script did\n");
      _exitCode = 1;
    }
  }
  if (_window && !_screenshot.empty()) {
    std::error_code ec;
    fs::create_directories(_screenshot.parent_path(), ec);
    if (!_window->Window().SaveScreenshot(_screenshot.string())) {
      std::fprintf(stderr, "towerclimb: cannot write the screenshot %s\n", _screenshot.string().c_str());
      _exitCode = 1;
    }
  }
}

void GameHost::Shutdown() {
  _runner.reset();
  _network.reset();
  _window.reset();
  if (_runtime) {
    _runtime.reset();
    Log::Info("towerclimb stopped");
  }
  if (_logOpen) Log::CloseFile();
}

}  // namespace TowerClimb
