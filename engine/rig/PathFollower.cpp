/*
 * Registers PathFollower's path reference and path position during static initialization, under
 * the keys that scene files use for them.
 */
#include "engine/rig/PathFollower.h"

#include "engine/scene/TypeRegistry.h"

namespace Engine {

const bool PathFollower::registered = TypeBuilder<PathFollower>("PathFollower")
                                          .Base<Component>()
                                          .Field("_path", &PathFollower::_path)
                                          .Field("_pathPosition", &PathFollower::_pathPosition)
                                          .Done();

}  // namespace Engine
