#include "game/gameplay/LevelContext.h"

#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CheckpointsSystem.h"

namespace Game::Scripts::Level {

const bool LevelContext::registered = Engine::TypeBuilder<LevelContext>("LevelContext")
                                          .Base<Engine::Behaviour>()
                                          .Field("CheckpointSystem", &LevelContext::_checkpointSystem)
                                          .Done();

}  // namespace Game::Scripts::Level
