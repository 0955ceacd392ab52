/*
 * Turns a press of the respawn button into one respawn at the character service's last spawn
 * position. Construct supplies the service, an accepted press clears _isActive, and the
 * ActivateLater routine sets it again after kDelay.
 */
#include "game/shell/CheckpointRespawner.h"

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

// The && registers Construct for injection only once Done() has returned true.
const bool CheckpointRespawner::registered = Engine::TypeBuilder<CheckpointRespawner>("CheckpointRespawner")
                                                 .Base<Engine::Behaviour>()
                                                 .Method("RespawnToLastCheckPoint",
                                                         &CheckpointRespawner::RespawnToLastCheckPoint)
                                                 .Done() &&
                                             Engine::InjectionRegistry::Register(&CheckpointRespawner::Construct);

void CheckpointRespawner::Construct(Engine::DiContainer& container) { container.TryResolve(_characterService); }

void CheckpointRespawner::RespawnToLastCheckPoint() {
  if (!_isActive) return;
  // This return comes before _isActive is cleared, so every press without a service logs the
  // warning again.
  if (!_characterService) {
    Engine::Log::Warning("CheckpointRespawner: there is no character registry, so the press does nothing");
    return;
  }
  _isActive = false;
  _characterService->RespawnOnPoint(_characterService->LastSpawnPos());
  StartRoutine(ActivateLater());
}

Engine::Routine CheckpointRespawner::ActivateLater() {
  co_await Engine::Wait::Seconds(kDelay);
  _isActive = true;
}

}  // namespace Game::Scripts::UI
