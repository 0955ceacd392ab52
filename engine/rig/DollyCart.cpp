/*
 * Moves an object along a waypoint path at constant speed. The rig system calls Advance each frame
 * while the cart is enabled, and both Advance and SetPosition end in Place, which normalises the
 * position and writes the pose to the transform.
 */
#include "engine/rig/DollyCart.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

void DollyCart::OnEnable() { Runtime::Current().GetSystem<CameraRigSystem>().Add(this); }

void DollyCart::OnDisable() {
  if (auto* runtime = Runtime::CurrentOrNull()) runtime->GetSystem<CameraRigSystem>().Remove(this);
}

void DollyCart::SetPosition(float position) {
  if (!std::isfinite(position)) {
    Log::Error("DollyCart '" + Name() + "': ignored a position that is not a finite number");
    return;
  }
  _position = position;
  Place();
}

void DollyCart::Advance(float deltaTime) {
  // A speed that is not finite is skipped, because adding it once would spoil _position for good.
  if (std::isfinite(_speed)) _position += _speed * deltaTime;
  Place();
}

void DollyCart::Place() {
  WaypointPath* path = _path.Get();
  // Without a path the transform stays put, though Advance still adds to _position.
  if (!path) return;
  // Stored back so that later steps continue from the path's own form of the position.
  _position = path->StandardizePosition(_position);
  GetTransform()->SetPositionAndRotation(path->EvaluatePosition(_position), path->EvaluateOrientation(_position));
}

const bool DollyCart::registered = TypeBuilder<DollyCart>("DollyCart")
                                       .Base<Behaviour>()
                                       .Field("_path", &DollyCart::_path)
                                       .Field("_speed", &DollyCart::_speed)
                                       .Field("_position", &DollyCart::_position)
                                       .Done();

}  // namespace Engine
