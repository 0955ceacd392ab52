/*
 * Interpolates camera poses and lenses for blending and registers the lens fields by name.
 */
#include "engine/rig/CameraState.h"

#include "engine/core/Mathf.h"

namespace Engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  // Each value moves on its own: fields of view of 40 and 60 at t = 0.25 give 45.
  return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t),
          Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  // Clamped once here, so position, rotation and lens all use the same t.
  t = Mathf::Clamp01(t);
  return {Vector::Lerp(a.position, b.position, t), Rotation::Slerp(a.rotation, b.rotation, t),
          LensSettings::Lerp(a.lens, b.lens, t)};
}

namespace {
const bool lensFields = StructFields<LensSettings>::Add("fieldOfView", &LensSettings::fieldOfView) &&
                        StructFields<LensSettings>::Add("nearClipPlane", &LensSettings::nearClipPlane) &&
                        StructFields<LensSettings>::Add("farClipPlane", &LensSettings::farClipPlane);
}  // namespace

}  // namespace Engine
