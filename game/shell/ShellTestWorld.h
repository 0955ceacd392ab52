#pragma once
// ShellTestWorld: a test runtime on the virtual clock over the game's shipped data (its
// resources, scenes and build list, linked in), with the log captured. Start() runs the
// composition root as the app does before the first scene. Benchmarks of whole game frames
// use it too.
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/BootstrapInstaller.h"

namespace Game::Testing {

class ShellTestWorld {
 public:
  explicit ShellTestWorld(Engine::RuntimeOptions options = {}) : world(options) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(TC_SOURCE_DIR) / "data";
    for (const char* entry : {"resources", "scenes", "build-list.json"}) {
      fs::remove_all(world.DataDir() / entry);
      if (fs::is_directory(shipped / entry)) fs::create_directory_symlink(shipped / entry, world.DataDir() / entry);
      else fs::create_symlink(shipped / entry, world.DataDir() / entry);
    }
  }

  void Start() { Scripts::Infrastructure::Installers::BootstrapInstaller::Install(); }
  Engine::DiContainer& Container() { return Engine::ProjectContext::Get().Container(); }
  template <typename T>
  std::shared_ptr<T> Resolve() {
    return Container().Resolve<T>();
  }

  // Runs frames until the scene is the active one (false after the timeout, in game seconds).
  bool RunUntilScene(const std::string& name, float timeoutSeconds = 5) {
    return world.runtime().RunUntil(
        [&] {
          Engine::Scene* active = Engine::SceneManager::GetActiveScene();
          return active && active->Name() == name;
        },
        timeoutSeconds);
  }
  void RunSeconds(float seconds) { world.runtime().RunFor(seconds); }
  int CountLines(const std::string& text) const {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.text == text;
    return count;
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

}  // namespace Game::Testing
