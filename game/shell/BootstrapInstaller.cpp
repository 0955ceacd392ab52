#include "game/shell/BootstrapInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SignalBus.h"

namespace Game::Scripts::Infrastructure::Installers {

using namespace Engine;

void BootstrapInstaller::Install() {
  ProjectContext& context = ProjectContext::Get();
  if (context.Container().IsBuilt()) {
    Log::Warning("BootstrapInstaller: the project container is already built; the game's bindings stay as they are");
    return;
  }
  auto installer = std::make_shared<BootstrapInstaller>();
  installer->InstallBindings(context.Container());
  context.Build();
}

void BootstrapInstaller::InstallBindings(DiContainer& container) {
  SignalBus::InstallInto(container);
  // The installer is the first binding, so its initialise step runs before every service's.
  container.BindInterfacesTo<BootstrapInstaller, IInitializable>().FromInstance(shared_from_this());
}

void BootstrapInstaller::Initialize() { Log::Info("BootstrapInstaller: the game's composition root is initialised"); }

}  // namespace Game::Scripts::Infrastructure::Installers
