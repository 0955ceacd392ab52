/*
 * Keeps a virtual camera listed with the rig system while it is enabled, and stores and publishes
 * the pose its subclass computes. Enabling takes a stamp and adds the camera; UpdateCameraState
 * then calls ComputeState, keeps the result and writes it to the transform; disabling removes the
 * camera.
 */
#include "engine/rig/VirtualCameraBase.h"

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

void VirtualCameraBase::SetPriority(int priority) {
  // Setting the same priority again must not renew the stamp, or the camera would win ties it had
  // lost.
  if (priority == _priority) return;
  _priority = priority;
  if (IsLive()) _activationStamp = Runtime::Current().GetSystem<CameraRigSystem>().NextActivationStamp();
}

void VirtualCameraBase::OnEnable() {
  auto& rig = Runtime::Current().GetSystem<CameraRigSystem>();
  _activationStamp = rig.NextActivationStamp();
  if (!_hasState) {
    // Until the first rig step, the camera stands where its transform is.
    _state.position = GetTransform()->Position();
    _state.rotation = GetTransform()->Rotation();
    _state.lens = _lens;
  }
  rig.Add(this);
}

void VirtualCameraBase::OnDisable() {
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->GetSystem<CameraRigSystem>().Remove(this);
}

void VirtualCameraBase::UpdateCameraState(const Quaternion& worldUp, float deltaTime) {
  _state = ComputeState(worldUp, deltaTime);
  _hasState = true;
  // A ComputeState that reads this transform gets back the pose written here: once aimed, a plain
  // camera without a path keeps its last aim after its look-at target is cleared.
  GetTransform()->SetPositionAndRotation(_state.position, _state.rotation);
}

Quaternion VirtualCameraBase::AimAtLookTarget(Vector3 from, const Quaternion& worldUp,
                                              const Quaternion& fallback) const {
  Transform* target = _lookAt.Get();
  if (!target) return fallback;
  Vector3 direction = target->Position() - from;
  // Closer than 0.0001 units (1e-8 squared) the direction is too short to aim by.
  if (Vector::SqrMagnitude(direction) < 1e-8f) return fallback;
  return Rotation::LookRotation(direction, worldUp * Vectors::Up);
}

const bool VirtualCameraBase::registered = TypeBuilder<VirtualCameraBase>("VirtualCameraBase")
                                               .Base<Behaviour>()
                                               .Property<int>(
                                                   "_priority", [](const VirtualCameraBase& c) { return c._priority; },
                                                   [](VirtualCameraBase& c, int v) { c.SetPriority(v); })
                                               .Field("_follow", &VirtualCameraBase::_follow)
                                               .Field("_lookAt", &VirtualCameraBase::_lookAt)
                                               .Field("_lens", &VirtualCameraBase::_lens)
                                               .Done();

}  // namespace Engine
