/*
 * Computes where a plain camera stands, which way it faces and its lens for one rig step. The pose
 * starts from the camera's own transform, a path or else a follow target replaces parts of it, and
 * the aim comes last because it needs the final position.
 */
#include "engine/rig/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/rig/PathFollower.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

CameraState VirtualCamera::ComputeState(const Quaternion& worldUp, float) {
  const Transform* transform = GetTransform();
  CameraState state;
  state.lens = _lens;
  state.position = transform->Position();
  state.rotation = transform->Rotation();
  const PathFollower* follower = GetGameObject()->GetComponent<PathFollower>();
  if (const WaypointPath* path = follower ? follower->Path() : nullptr) {
    state.position = path->EvaluatePosition(follower->PathPosition());
    state.rotation = path->EvaluateOrientation(follower->PathPosition());
  } else if (const Transform* follow = _follow.Get()) {
    // Only the position follows; the rotation stays as read from the transform and serves as the
    // aim's fallback.
    state.position = follow->Position() + _followOffset;
  }
  state.rotation = AimAtLookTarget(state.position, worldUp, state.rotation);
  return state;
}

const bool VirtualCamera::registered = TypeBuilder<VirtualCamera>("VirtualCamera")
                                           .Base<VirtualCameraBase>()
                                           .Field("_followOffset", &VirtualCamera::_followOffset)
                                           .Done();

}  // namespace Engine
