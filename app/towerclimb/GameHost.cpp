#include "GameHost.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "GameShellSteps.h"
#include "ProfileFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/NetworkScenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkSession.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/ScreenshotPath.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdkview/SdkOverlay.h"
#include "framework/core/StartupHooks.h"
#include "framework/core/WarningPanel.h"
#include "game/shell/BootstrapInstaller.h"
#include "game/shell/GameRunner.h"

namespace TowerClimb {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// After everything else at the end of a frame, so the pacer's wait is the frame's last act.
constexpr int kPacerOrder = 1000;
constexpr const char* kProgressNotSavedTitle = "Progress not saved";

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
  _exitCode = kExitCannotStart;  // until every check has passed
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
    _exitCode = kExitFailed;
    return false;
  }
  return true;
}

bool GameHost::StartRuntime() {
  const ApplicationSettings& app = _runtimeOptions.application;
  ProfileFolder::MakeWritable(app.profileDir, _profileProblem);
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
  if (!_profileProblem.empty()) Log::Error("The player's progress cannot be saved this run: " + _profileProblem);
  _sceneLoadFailed = SceneManager::SceneLoadFailed().Add(
      [this](const std::string& scene, const std::string& why) { OnSceneLoadFailed(scene, why); });
  _saveFailed = PlayerPrefs::SaveFailed().Add([this](const std::string& why) { ShowSaveProblem(why); });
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
      _exitCode = kExitCannotStart;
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

// The network client exists first: the game's rooms service takes the run's client when it is built.
void GameHost::RunCompositionRoot() {
  _network = std::make_unique<Net::NetworkClient>(_networkSettings);
  Net::NetworkSession::Current().Use(_network.get());
  Automation::NetworkScenario::Current().Use(_network.get());
  Game::Scripts::Infrastructure::Installers::BootstrapInstaller::Install();
}

bool GameHost::LoadFirstScene() {
  // The after-scene hooks run once, when the first scene's objects exist.
  _afterFirstScene = SceneManager::SceneLoaded().Add([this](Scene*, LoadSceneMode) {
    SceneManager::SceneLoaded().Remove(_afterFirstScene);
    _firstSceneLoaded = true;
    ORBEX::StartupHooks::Run(ORBEX::StartupPhase::AfterSceneLoad);
    if (!_profileProblem.empty()) ShowSaveProblem(_profileProblem);
  });
  if (!_options.scene.empty()) {
    // The developer's start scene: the game's start-up loads it in place of the saved one.
    if (!SceneManager::SceneFileExists(_options.scene) && SceneManager::BuildIndexOf(_options.scene) < 0) {
      Log::Error("No first scene to start: the scene " + _options.scene + " is missing");
      _exitCode = kExitCannotStart;
      return false;
    }
    Game::Scripts::Infrastructure::GameRunner::DebugScene = _options.scene;
    return true;
  }
  // The zero scene; the game's start-up loads the saved scene after it.
  const std::string first = SceneManager::BuildSceneName(0);
  if (first.empty() || !SceneManager::LoadScene(first)) {
    Log::Error("No first scene to start: the build list is empty or the scene is missing");
    _exitCode = kExitCannotStart;
    return false;
  }
  return true;
}

void GameHost::Play() {
  if (_runner) _runner->Start();
  _runtime->Run(_options.frames);
  if (_runner) {
    if (_runner->Finished()) _exitCode = _runner->ExitCode();
    else {
      std::fprintf(stdout, "script failed at line 0: the run ended before the script did\n");
      _exitCode = kExitFailed;
    }
  } else if (_firstSceneFailed) {
    _exitCode = kExitCannotStart;
  } else if (_laterSceneFailed) {
    _exitCode = kExitFailed;
  }
  if (_window && !_screenshot.empty()) {
    std::error_code ec;
    fs::create_directories(_screenshot.parent_path(), ec);
    if (!_window->Window().SaveScreenshot(_screenshot.string())) {
      std::fprintf(stderr, "towerclimb: cannot write the screenshot %s\n", _screenshot.string().c_str());
      _exitCode = kExitFailed;
    }
  }
  if (!CheckProgressSaved() && _exitCode == 0) _exitCode = kExitProgressNotSaved;
}

void GameHost::OnSceneLoadFailed(const std::string& scene, const std::string& why) {
  if (_firstSceneLoaded) {
    _laterSceneFailed = true;  // the scene flow shows it and goes on; the run's verdict says it
    return;
  }
  _firstSceneFailed = true;
  Log::Error("The first scene '" + scene + "' could not be loaded, so the game cannot start: " + why);
  Application::Quit();
}

// A panel needs the service canvas of a running scene; one at a time, however often saves
// fail. Headless runs show it too, so scripts can check what a window would show.
void GameHost::ShowSaveProblem(const std::string& why) {
  if (!_firstSceneLoaded) return;
  if (ORBEX::WarningPanel* open = _savePanel.Get(); open && !open->IsDisposed()) return;
  _savePanel = ORBEX::WarningPanel::Show("Your progress could not be saved: " + why, true, true)
                   ->SetTitle(kProgressNotSavedTitle)
                   ->OnAccept({}, true);
}

bool GameHost::CheckProgressSaved() {
  // A run that ends by its frame count has had no quit save.
  if (PlayerPrefs::HasUnsavedChanges() && PlayerPrefs::SaveProblem().empty()) PlayerPrefs::Save();
  std::string problem = PlayerPrefs::SaveProblem();
  if (problem.empty()) problem = _profileProblem;
  if (problem.empty()) return true;
  Log::Error("The player's progress is not saved: " + problem);
  std::fprintf(stdout, "run failed: the player's progress is not saved: %s\n", problem.c_str());
  std::fflush(stdout);
  if (_window && _options.script.empty() && _options.frames == 0) {
    // The player closed the game: keep the window until the notice is read or dismissed.
    ShowSaveProblem(problem);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kUnsavedNoticeSeconds);
    while (_savePanel && !_savePanel->IsDisposed() && std::chrono::steady_clock::now() < until) {
      const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(1000000 / 60);
      _runtime->Step();
      if (!_runtimeOptions.virtualClock) std::this_thread::sleep_until(frameEnd);
    }
  }
  return false;
}

void GameHost::Shutdown() {
  if (_runtime) {
    SceneManager::SceneLoadFailed().Remove(_sceneLoadFailed);
    PlayerPrefs::SaveFailed().Remove(_saveFailed);
  }
  _runner.reset();
  if (_runtime) Net::NetworkSession::Current().Use(nullptr);
  _window.reset();
  if (_runtime) {
    // The scenes go before the network client: their components unsubscribe from its events
    // as they are freed.
    _runtime.reset();
    Log::Info("towerclimb stopped");
  }
  _network.reset();
  if (_logOpen) Log::CloseFile();
}

}  // namespace TowerClimb
