#include "game/gameplay/CheckpointsSystem.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

const bool CheckpointsSystem::registered = Engine::TypeBuilder<CheckpointsSystem>("CheckpointsSystem")
                                               .Base<Engine::Behaviour>()
                                               .Field("_currentCheckpointIndex",
                                                      &CheckpointsSystem::_currentCheckpointIndex)
                                               .Done();

}  // namespace Game::Scripts::Level
