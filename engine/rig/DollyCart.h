#pragma once
// DollyCart: an object that rides a WaypointPath. While enabled it advances by Speed() path
// units per second of scaled time in the CameraRig stage (before the virtual cameras, so a
// camera that is its child sees this frame's pose) and takes the path's position and
// orientation. Its position stops at the end of an open path and wraps around a looped one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rig/WaypointPath.h"

namespace Engine {

class DollyCart final : public Behaviour {
 public:
  WaypointPath* Path() const { return _path.Get(); }
  void SetPath(WaypointPath* path) { _path = path; }
  float Speed() const { return _speed; }
  void SetSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }
  float Position() const { return _position; }
  // Sets the position (standardized on the path) and places the cart there at once.
  void SetPosition(float position);

  // One rig step.
  void Advance(float deltaTime);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place();

  Ref<WaypointPath> _path;
  float _speed = 0;     // path units per second
  float _position = 0;  // path units
};

}  // namespace Engine
