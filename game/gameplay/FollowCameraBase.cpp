/*
 * Registers the camera base with the type registry, where its control flag goes by the field name
 * IsCanControl, without the member's underscore.
 */
#include "game/gameplay/FollowCameraBase.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Cameras {

const bool FollowCameraBase::registered = Engine::TypeBuilder<FollowCameraBase>("FollowCameraBase")
                                              .Base<Engine::Behaviour>()
                                              .Field("IsCanControl", &FollowCameraBase::_isCanControl)
                                              .Done();

}  // namespace Game::Scripts::Cameras
