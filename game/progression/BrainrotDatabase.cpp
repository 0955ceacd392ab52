#include "game/progression/BrainrotDatabase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool BrainrotDatabase::registered = Engine::TypeBuilder<BrainrotDatabase>("BrainrotDatabase").Done();

}  // namespace Game::Scripts::Infrastructure
