/*
 * Keeps two samples of the platform's matrix and answers queries from them by carrying one local
 * point through both. Awake fills both with the same pose, so the delta is zero until a later
 * sample finds the platform moved.
 */
#include "game/gameplay/PlatformMotionTracker.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

using Engine::Vector3;

namespace {

Vector3 Apply(const Engine::Matrix4x4& m, Vector3 p) { return Vector3(m * Engine::Vector4(p, 1.0f)); }

}  // namespace

const bool PlatformMotionTracker::registered =
    Engine::TypeBuilder<PlatformMotionTracker>("PlatformMotionTracker").Base<Engine::Behaviour>().Done();

void PlatformMotionTracker::Awake() { _prevFixed = _currFixed = GetTransform()->LocalToWorldMatrix(); }

void PlatformMotionTracker::Sample() {
  // Shift first: reading the new pose before this would lose the older sample.
  _prevFixed = _currFixed;
  _currFixed = GetTransform()->LocalToWorldMatrix();
}

Vector3 PlatformMotionTracker::GetDeltaAtLocalPoint(Vector3 localPoint) const {
  return Apply(_currFixed, localPoint) - Apply(_prevFixed, localPoint);
}

Vector3 PlatformMotionTracker::GetVelocityAtLocalPoint(Vector3 localPoint, float fixedDeltaTime) const {
  // The floor keeps a zero step from dividing by zero; a delta of 0.1 over 0.02 gives 5.
  return GetDeltaAtLocalPoint(localPoint) / std::max(fixedDeltaTime, 1e-6f);
}

Vector3 PlatformMotionTracker::LocalToWorld(Vector3 localPoint) const { return Apply(_currFixed, localPoint); }
