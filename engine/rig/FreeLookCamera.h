#pragma once
// FreeLookCamera: an orbit camera around its follow target. Three orbits (top, middle,
// bottom: a height above the target and a radius around it) are blended by the vertical
// axis (0 bottom, 0.5 middle, 1 top, linear between); the heading axis (degrees) turns the
// camera around the target's up. It looks at the look-at target (else the follow target).
//
// The orbit frame, by binding mode (U is the rig's world-up reference, see CameraBrain):
//   WorldSpace               U itself
//   LockToTargetWithWorldUp  U turned about its up to the follow target's heading
//   LockToTarget             the follow target's rotation
// At heading 0 the camera sits behind the frame's forward: target + frame x (0, h, -r).
//
// Recentring: when enabled, after waitTime seconds with no heading input (or at once after
// RecenterNow()) the heading moves linearly to the heading definition's direction and gets
// there recenteringTime seconds later; it then stays on it until input comes. The heading
// definition says which direction is "behind": U's forward (WorldForward) or the follow
// target's forward (TargetForward), flattened onto the frame's horizontal plane.
//
// Without a follow target the camera stays at its transform's position.
#include "engine/rig/AxisState.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine {

enum class HeadingDefinition { WorldForward, TargetForward };
enum class OrbitBindingMode { WorldSpace, LockToTargetWithWorldUp, LockToTarget };

struct Orbit {
  using IsDataStruct = void;
  float height = 0;  // along the frame's up, world units
  float radius = 0;  // world units
};

struct RecenterSettings {
  using IsDataStruct = void;
  bool enabled = false;
  float waitTime = 1;         // s without input before recentring starts
  float recenteringTime = 2;  // s from the start of recentring to the heading
};

class FreeLookCamera final : public VirtualCameraBase {
 public:
  AxisState& XAxis() { return _xAxis; }  // heading, degrees
  AxisState& YAxis() { return _yAxis; }  // 0 bottom .. 1 top
  Orbit& TopOrbit() { return _topOrbit; }
  Orbit& MiddleOrbit() { return _middleOrbit; }
  Orbit& BottomOrbit() { return _bottomOrbit; }
  RecenterSettings& Recentering() { return _recentering; }
  // Starts recentring at the next step without waiting (when recentring is enabled).
  void RecenterNow() { _recenterRequested = true; }
  bool IsRecentering() const { return _recenteringActive; }

  HeadingDefinition Heading() const { return _heading; }
  void SetHeading(HeadingDefinition heading) { _heading = heading; }
  OrbitBindingMode BindingMode() const { return _bindingMode; }
  void SetBindingMode(OrbitBindingMode mode) { _bindingMode = mode; }

  // The offset from the follow target at a vertical value, in the orbit frame.
  Vector3 OrbitOffset(float vertical) const;

  static const bool registered;

 protected:
  CameraState ComputeState(const Quaternion& worldUp, float deltaTime) override;

 private:
  Quaternion OrbitFrame(const Quaternion& worldUp, const Transform* follow) const;
  float RecenterTarget(const Quaternion& frame, const Quaternion& worldUp, const Transform* follow) const;
  void Recenter(float target, bool hadInput, float deltaTime);

  AxisState _xAxis = AxisState::Heading();
  AxisState _yAxis = AxisState::Vertical();
  Orbit _topOrbit{4.5f, 1.75f};
  Orbit _middleOrbit{2.5f, 3.0f};
  Orbit _bottomOrbit{0.4f, 1.3f};
  RecenterSettings _recentering;
  HeadingDefinition _heading = HeadingDefinition::TargetForward;
  OrbitBindingMode _bindingMode = OrbitBindingMode::LockToTargetWithWorldUp;

  bool _recenterRequested = false;
  bool _recenteringActive = false;
  float _idleTime = 0;
  float _recenterRemaining = 0;
};

}  // namespace Engine
