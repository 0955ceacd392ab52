#pragma once
// BootstrapInstaller: the game's composition root. The app runs it once, before the first
// scene loads: it binds the game's services into the project-wide container and builds the
// container, so every scene object gets its services before it awakes and the installer's
// own initialise step runs ahead of every other service's.
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/ServiceSteps.h"

namespace Game::Scripts::Infrastructure::Installers {

class BootstrapInstaller final : public Engine::IInitializable,
                                 public std::enable_shared_from_this<BootstrapInstaller> {
 public:
  // Installs into the current runtime's project container and builds it. The container is
  // built once per run: a later call logs a warning and binds nothing.
  static void Install();

  void InstallBindings(Engine::DiContainer& container);
  void Initialize() override;
};

}  // namespace Game::Scripts::Infrastructure::Installers
