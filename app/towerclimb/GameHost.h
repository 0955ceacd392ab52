#pragma once
// GameHost: one run of the game, in boot phases: check the options and read the scenario,
// make the runtime and open the log, open the window and the sound device, run the framework's
// before-scene hooks, queue the first scene (the zero scene, or the developer's --scene, which
// the game's start-up loads in place of the saved one), run the game's composition root (it
// binds into the project container before any scene object exists and loads the saved
// scene), run the frame loop, shut down.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "RealTimePacer.h"
#include "engine/automation/ScenarioScript.h"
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

namespace TowerClimb {

class GameHost {
 public:
  // Seeds headless and virtual-clock runs that name no seed, so they repeat.
  static constexpr std::uint32_t kDefaultSeed = 1;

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
  // Closed in reverse order: the runner, then the network (its networked objects are the
  // runtime's), then the window (it takes its frame handlers with it), then the runtime.
  std::unique_ptr<Engine::Runtime> _runtime;
  std::unique_ptr<Engine::Platform::DesktopWindow> _window;
  std::unique_ptr<Engine::Net::NetworkClient> _network;
  std::unique_ptr<Engine::Automation::ScenarioRunner> _runner;
};

}  // namespace TowerClimb
