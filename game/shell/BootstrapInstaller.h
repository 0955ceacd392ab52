#pragma once
// BootstrapInstaller: the game's composition root. The app runs it once, before the first
// scene loads: it binds every game service into the project-wide container in the binding
// table's order (see InstallBindings), declares the game's signals, keeps the screen awake and
// builds the container, so every scene object gets its services before it awakes.
//
// Container steps, in binding order: the installer's own initialise step runs first, because
// every later one reads what it sets up (it loads the progress record through the state
// machine and the static data); the play-time service then initialises, ticks once a frame
// and is disposed at shutdown.
//
// It is also the process-wide host of routines for plain services (ICoroutineRunner): they
// run on its own object, which survives every scene load.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ServiceSteps.h"
#include "framework/game/ICoroutineRunner.h"

namespace Engine {
class Behaviour;
}

namespace Game::Scripts::Infrastructure::Installers {

class BootstrapInstaller final : public Engine::IInitializable,
                                 public RootComposition::ICoroutineRunner,
                                 public std::enable_shared_from_this<BootstrapInstaller> {
 public:
  // Installs into the current runtime's project container and builds it. The container is
  // built once per run: a later call logs a warning and binds nothing.
  static void Install();

  void InstallBindings(Engine::DiContainer& container);
  void Initialize() override;

  Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override;
  void StopCoroutine(const Engine::RoutineHandle& handle) override;

 private:
  Engine::Behaviour* Host();

  Engine::DiContainer* _container = nullptr;
  Engine::Ref<Engine::Behaviour> _host;
};

}  // namespace Game::Scripts::Infrastructure::Installers
