#pragma once
// VirtualCamera: a plain virtual camera. Its position is, in order of precedence:
//   on a path     a PathFollower beside it with a path: the path at the follower's position
//   following     a follow target: the target's position plus FollowOffset() (world axes)
//   otherwise     its own transform's (so it may ride a dolly cart as a child)
// It looks at its look-at target with the rig's up, else along the path, else keeps its
// transform's rotation.
#include "engine/rig/VirtualCameraBase.h"

namespace Engine {

class VirtualCamera final : public VirtualCameraBase {
 public:
  Vector3 FollowOffset() const { return _followOffset; }
  void SetFollowOffset(Vector3 offset) { _followOffset = offset; }

  static const bool registered;

 protected:
  CameraState ComputeState(const Quaternion& worldUp, float deltaTime) override;

 private:
  Vector3 _followOffset{0, 0, 0};
};

}  // namespace Engine
