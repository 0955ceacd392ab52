#pragma once
// VirtualCameraBase: a candidate view for the real camera. Every live virtual camera (enabled
// on an active object) computes its CameraState once per frame in the CameraRig stage; the
// CameraBrain shows the one with the highest priority and blends when that changes.
// A virtual camera also writes its computed pose to its own transform, so its transform
// always shows where it looks from.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rig/CameraState.h"

namespace Engine {

class VirtualCameraBase : public Behaviour {
 public:
  int Priority() const { return _priority; }
  void SetPriority(int priority);
  Transform* Follow() const { return _follow.Get(); }
  void SetFollow(Transform* target) { _follow = target; }
  Transform* LookAt() const { return _lookAt.Get(); }
  void SetLookAt(Transform* target) { _lookAt = target; }
  LensSettings& Lens() { return _lens; }
  const LensSettings& Lens() const { return _lens; }

  bool IsLive() const { return IsActiveAndEnabled(); }
  // The state computed by the latest rig step (the transform's pose before the first one).
  const CameraState& State() const { return _state; }
  // Ties between equal priorities go to the camera most recently enabled or re-prioritised.
  std::uint64_t ActivationStamp() const { return _activationStamp; }

  // One rig step. worldUp is the reference rotation of the rig (its up is "up" for orbits
  // and for looking at targets); the rig system calls this once per frame.
  void UpdateCameraState(const Quaternion& worldUp, float deltaTime);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
  virtual CameraState ComputeState(const Quaternion& worldUp, float deltaTime) = 0;
  // The rotation that looks from `from` at the look-at target with the rig's up, or
  // `fallback` without a target (or with the target at the camera).
  Quaternion AimAtLookTarget(Vector3 from, const Quaternion& worldUp, const Quaternion& fallback) const;

  int _priority = 10;
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  LensSettings _lens;

 private:
  CameraState _state;
  bool _hasState = false;
  std::uint64_t _activationStamp = 0;
};

}  // namespace Engine
