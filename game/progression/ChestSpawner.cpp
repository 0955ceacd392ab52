/*
 * Makes the spawner known to injection and to the scene loader, and begins making its chest on
 * Start.
 */
#include "game/progression/ChestSpawner.h"

#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Chest {

const bool ChestSpawner::registered = [] {
  Engine::InjectionRegistry::Register(&ChestSpawner::Inject);
  return Engine::TypeBuilder<ChestSpawner>("ChestSpawner")
      .Base<Engine::Behaviour>()
      .Field("chestConfig", &ChestSpawner::config)
      .Field("parent", &ChestSpawner::parent)
      .Done();
}();

void ChestSpawner::Start() {
  // Nothing waits for the making, which may go on after Start returns.
  if (CanSpawn()) Make(parent ? parent.Get() : GetTransform()).Forget();
}

}  // namespace Game::Scripts::Chest
