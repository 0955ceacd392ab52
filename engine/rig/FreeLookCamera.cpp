/*
 * Computes an orbit camera's position, rotation and lens for one rig step. ComputeState reads
 * input into the two axes, builds the orbit frame, lets Recenter move the heading and only then
 * turns the blended orbit offset by it, so recentring shows in the same step. The idle time, the
 * time left and the request flag carry recentring from one step to the next. Static initializers
 * register names and fields for scene files.
 */
#include "engine/rig/FreeLookCamera.h"

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

// Each half of the vertical range blends two neighbouring orbits. At 0.75 these are middle and top
// with t = 0.5, so (2, 5) and (4, 1) give height 3 and radius 3. At 0.5 the upper half starts with
// t = 0, exactly the middle orbit, so the halves meet without a jump.
Vector3 FreeLookCamera::OrbitOffset(float vertical) const {
  const float y = Mathf::Clamp01(vertical);
  const Orbit& low = y < 0.5f ? _bottomOrbit : _middleOrbit;
  const Orbit& high = y < 0.5f ? _middleOrbit : _topOrbit;
  const float t = y < 0.5f ? y * 2 : (y - 0.5f) * 2;
  return {0, Mathf::LerpUnclamped(low.height, high.height, t), -Mathf::LerpUnclamped(low.radius, high.radius, t)};
}

// The locking modes dereference follow, so it must not be null; ComputeState returns earlier
// without one.
Quaternion FreeLookCamera::OrbitFrame(const Quaternion& worldUp, const Transform* follow) const {
  switch (_bindingMode) {
    case OrbitBindingMode::WorldSpace: return worldUp;
    case OrbitBindingMode::LockToTarget: return follow->Rotation();
    case OrbitBindingMode::LockToTargetWithWorldUp: {
      const Vector3 up = worldUp * Vectors::Up;
      const Vector3 forward = Vector::ProjectOnPlane(follow->Forward(), up);
      if (Vector::SqrMagnitude(forward) < 1e-8f) return worldUp;  // target faces along up
      return Rotation::LookRotation(forward, up);
    }
  }
  return worldUp;
}

// The result is a heading relative to the frame, not to the world: with the target facing +X, its
// forward is 90 in a world-space frame but 0 in a frame locked to it.
float FreeLookCamera::RecenterTarget(const Quaternion& frame, const Quaternion& worldUp,
                                     const Transform* follow) const {
  const Vector3 up = frame * Vectors::Up;
  const Vector3 wanted = _heading == HeadingDefinition::WorldForward ? worldUp * Vectors::Forward : follow->Forward();
  const Vector3 flat = Vector::ProjectOnPlane(wanted, up);
  if (Vector::SqrMagnitude(flat) < 1e-8f) return _xAxis.value;  // no heading to go to
  return Vector::SignedAngle(frame * Vectors::Forward, flat, up);
}

void FreeLookCamera::Recenter(float target, bool hadInput, float deltaTime) {
  // Input also drops a pending RecenterNow, so a request is not kept for later.
  if (hadInput || !_recentering.enabled) {
    _idleTime = 0;
    _recenteringActive = false;
    _recenterRequested = false;
    return;
  }
  _idleTime += deltaTime;
  if (!_recenteringActive && (_recenterRequested || _idleTime >= _recentering.waitTime)) {
    _recenteringActive = true;
    _recenterRemaining = std::max(_recentering.recenteringTime, 0.0f);
  }
  _recenterRequested = false;
  if (!_recenteringActive) return;
  // Linear: each step closes the share of the gap that this step is of the time left.
  if (_recenterRemaining <= deltaTime) {
    // The time left stays 0 after arrival, so later steps come here too and keep the heading on a
    // moving target.
    _recenterRemaining = 0;
    _xAxis.value = _xAxis.Standardize(target);
  } else {
    // The time left is above deltaTime here, so the divisor is positive. With 90 degrees to go, 2
    // s left and 0.5 s steps it turns 22.5, then 67.5 x 0.5 / 1.5 = 22.5 again.
    _xAxis.value = _xAxis.Standardize(_xAxis.value +
                                      Mathf::DeltaAngle(_xAxis.value, target) * deltaTime / _recenterRemaining);
    _recenterRemaining -= deltaTime;
  }
}

CameraState FreeLookCamera::ComputeState(const Quaternion& worldUp, float deltaTime) {
  auto& rig = Runtime::Current().GetSystem<CameraRigSystem>();
  rig.TryReadInputAxis(_xAxis.inputAxisName, _xAxis.inputAxisValue);
  rig.TryReadInputAxis(_yAxis.inputAxisName, _yAxis.inputAxisValue);
  // Only heading input counts as activity; vertical input does not delay recentring.
  const bool headingInput = _xAxis.Update(deltaTime);
  _yAxis.Update(deltaTime);

  CameraState state;
  state.lens = _lens;
  const Transform* follow = _follow.Get();
  if (!follow) {
    state.position = GetTransform()->Position();
    state.rotation = AimAtLookTarget(state.position, worldUp, GetTransform()->Rotation());
    return state;
  }
  const Quaternion frame = OrbitFrame(worldUp, follow);
  Recenter(RecenterTarget(frame, worldUp, follow), headingInput, deltaTime);

  // The heading turns the offset inside the frame, then the frame takes it to the world: at
  // heading 90, (0, 2, -5) becomes (-5, 2, 0) before the frame is applied.
  const Vector3 offset = frame * (Rotation::AngleAxis(_xAxis.value, Vectors::Up) * OrbitOffset(_yAxis.value));
  state.position = follow->Position() + offset;
  const Vector3 up = frame * Vectors::Up;
  const Transform* aim = _lookAt ? _lookAt.Get() : follow;
  const Vector3 direction = aim->Position() - state.position;
  // A camera at its aim point has no view direction, so it takes the frame's rotation.
  state.rotation = Vector::SqrMagnitude(direction) < 1e-8f ? frame : Rotation::LookRotation(direction, up);
  return state;
}

namespace {
// Static variables in one source file are initialized in order of definition, so enum names and
// struct fields are registered before the builder below runs.
const bool names = EnumNames<HeadingDefinition>::Register({{HeadingDefinition::WorldForward, "WorldForward"},
                                                           {HeadingDefinition::TargetForward, "TargetForward"}}) &&
                   EnumNames<OrbitBindingMode>::Register(
                       {{OrbitBindingMode::WorldSpace, "WorldSpace"},
                        {OrbitBindingMode::LockToTargetWithWorldUp, "LockToTargetWithWorldUp"},
                        {OrbitBindingMode::LockToTarget, "LockToTarget"}});
const bool orbitFields = StructFields<Orbit>::Add("height", &Orbit::height) &&
                         StructFields<Orbit>::Add("radius", &Orbit::radius);
const bool recenterFields = StructFields<RecenterSettings>::Add("enabled", &RecenterSettings::enabled) &&
                            StructFields<RecenterSettings>::Add("waitTime", &RecenterSettings::waitTime) &&
                            StructFields<RecenterSettings>::Add("recenteringTime", &RecenterSettings::recenteringTime);
}  // namespace

const bool FreeLookCamera::registered = TypeBuilder<FreeLookCamera>("FreeLookCamera")
                                            .Base<VirtualCameraBase>()
                                            .Field("_xAxis", &FreeLookCamera::_xAxis)
                                            .Field("_yAxis", &FreeLookCamera::_yAxis)
                                            .Field("_topOrbit", &FreeLookCamera::_topOrbit)
                                            .Field("_middleOrbit", &FreeLookCamera::_middleOrbit)
                                            .Field("_bottomOrbit", &FreeLookCamera::_bottomOrbit)
                                            .Field("_recentering", &FreeLookCamera::_recentering)
                                            .Field("_heading", &FreeLookCamera::_heading)
                                            .Field("_bindingMode", &FreeLookCamera::_bindingMode)
                                            .Done();

}  // namespace Engine
