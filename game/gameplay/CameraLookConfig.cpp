#include "game/gameplay/CameraLookConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool CameraLookConfig::registered = Engine::TypeBuilder<CameraLookConfig>("CameraLookConfig").Done();

}  // namespace Game::Scripts::Infrastructure
