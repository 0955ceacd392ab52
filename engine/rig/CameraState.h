#pragma once
// CameraState: the pose and lens a virtual camera computed this frame, and the blend of two.
#include "engine/core/MathTypes.h"
#include "engine/rig/LensSettings.h"

namespace Engine {

struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  LensSettings lens;

  // Position and lens linearly, rotation spherically; t is clamped to 0..1.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace Engine
