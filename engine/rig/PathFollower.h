#pragma once
// PathFollower: puts the VirtualCamera beside it on a WaypointPath at a path position. The
// game moves the position (for instance to where a dolly cart is); the camera reads it in
// its rig step and, without a look-at target, faces along the path.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rig/WaypointPath.h"

namespace Engine {

class PathFollower final : public Component {
 public:
  WaypointPath* Path() const { return _path.Get(); }
  void SetPath(WaypointPath* path) { _path = path; }
  float PathPosition() const { return _pathPosition; }
  void SetPathPosition(float position) { _pathPosition = position; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  Ref<WaypointPath> _path;
  float _pathPosition = 0;  // path units
};

}  // namespace Engine
