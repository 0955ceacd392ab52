#pragma once
// ReparentKeeper: how a module whose objects are placed relative to their parent (the UI's rect
// transforms) keeps that placement across Transform::SetParent. The keeper is handed the
// transform and the change of parent to run, and runs it once. Set once, at static
// initialisation, by that module; without one a change of parent keeps only the pose.
#include <functional>

namespace Engine {

class Transform;

using ReparentKeeper = void (*)(Transform& transform, bool worldPositionStays, const std::function<void()>& reparent);

void SetReparentKeeper(ReparentKeeper keeper);

}  // namespace Engine
