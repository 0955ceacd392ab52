/*
 * Registers the component with the engine's type registry under the name "SpawnMarker" and exposes
 * its private point type as the field "PointType".
 */
#include "game/gameplay/SpawnMarker.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Logic {

const bool SpawnMarker::registered = Engine::TypeBuilder<SpawnMarker>("SpawnMarker")
                                         .Base<Engine::Component>()
                                         .Field("PointType", &SpawnMarker::pointType)
                                         .Done();

}  // namespace Game::Scripts::Logic
