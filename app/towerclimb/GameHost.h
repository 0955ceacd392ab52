#pragma once
// GameHost: one run of the game, in boot phases: check the options and read the scenario,
// make the runtime and open the log, open the window and the sound device, run the framework's
// before-scene hooks, queue the first scene (the zero scene, or the developer's --scene, which
// the game's start-up loads in place of the saved one), run the game's composition root (it
// binds into the project container before any scene object exists and loads the saved
// scene), run the frame loop, shut down.
//
// Failures the player must hear of: a profile folder that cannot be made or written, a save
// that fails (in a window also as a warning panel; the quit save's panel waits for the player
// in an interactive window), and a scene that cannot be loaded. Exit codes: 0 the run went
// well, 1 the script failed or a scene failed to load, 2 the run could not start (bad options,
// no window, the first scene missing or unreadable), 3 the player's progress is not saved.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "RealTimePacer.h"
#include "engine/automation/ScenarioScript.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkSettings.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Automation {
class ScenarioRunner;
}
namespace Engine::Net {
class NetworkClient;
}
namespace Engine::Platform {
class DesktopWindow;
}
namespace ORBEX {
class WarningPanel;
}

namespace TowerClimb {

class GameHost {
 public:
  // Seeds headless and virtual-clock runs that name no seed, so they repeat.
  static constexpr std::uint32_t kDefaultSeed = 1;
  static constexpr int kExitFailed = 1;
  static constexpr int kExitCannotStart = 2;
  static constexpr int kExitProgressNotSaved = 3;
  // How long an interactive window waits, after the quit, for the player to read that the
  // progress was not saved.
  static constexpr double kUnsavedNoticeSeconds = 30;

  explicit GameHost(CommandLine options);
  ~GameHost();
  // Runs to the end; returns the process exit code.
  int Run();

  // The runtime a command line asks for: the clock, the seed and the application settings.
  static Engine::RuntimeOptions RuntimeOptionsFor(const CommandLine& options);

 private:
  bool ValidateOptions();
  bool LoadScript();
  bool StartRuntime();
  bool OpenWindowAndAudio();
  void RunBeforeSceneHooks();
  void RunCompositionRoot();
  bool LoadFirstScene();
  void Play();
  void OnSceneLoadFailed(const std::string& scene, const std::string& why);
  void OnSaveFailed(const std::string& why);
  void ShowSaveProblem(const std::string& why);
  // After the loop: the quit save's verdict, told to the player; false when not saved.
  bool CheckProgressSaved();
  void Shutdown();

  CommandLine _options;
  Engine::RuntimeOptions _runtimeOptions;
  Engine::Net::NetworkSettings _networkSettings;
  std::filesystem::path _screenshot;
  std::vector<Engine::Automation::ScenarioStep> _script;
  int _exitCode = 0;
  bool _logOpen = false;
  RealTimePacer _pacer;
  Engine::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> _afterFirstScene;
  Engine::Delegate<void(const std::string&, const std::string&)> _sceneLoadFailed;
  Engine::Delegate<void(const std::string&)> _saveFailed;
  std::string _profileProblem;  // the profile folder cannot be made or written
  bool _firstSceneLoaded = false;
  bool _firstSceneFailed = false;
  bool _laterSceneFailed = false;
  Engine::Ref<ORBEX::WarningPanel> _savePanel;
  // Closed in reverse order: the runner, then the network (its networked objects are the
  // runtime's), then the window (it takes its frame handlers with it), then the runtime.
  std::unique_ptr<Engine::Runtime> _runtime;
  std::unique_ptr<Engine::Platform::DesktopWindow> _window;
  std::unique_ptr<Engine::Net::NetworkClient> _network;
  std::unique_ptr<Engine::Automation::ScenarioRunner> _runner;
};

}  // namespace TowerClimb
