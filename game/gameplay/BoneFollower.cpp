/*
 * Records the object's pose relative to the bone once, then rebuilds the world pose from it in
 * LateUpdate. Awake stores the transform and Start takes the offsets. A bone set after Start needs
 * RecalculateOffsets, or the earlier offsets stay in use.
 */
#include "game/gameplay/BoneFollower.h"

#include "engine/core/Mathf.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

namespace {

// Per axis; a bone scaled to zero on an axis gives that axis no ratio to keep.
Engine::Vector3 Ratio(Engine::Vector3 a, Engine::Vector3 b) {
  auto part = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
  return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

}  // namespace

const bool BoneFollower::registered = Engine::TypeBuilder<BoneFollower>("BoneFollower")
                                          .Base<Engine::Behaviour>()
                                          .Field("bone", &BoneFollower::bone)
                                          .Field("followPosition", &BoneFollower::followPosition)
                                          .Field("followRotation", &BoneFollower::followRotation)
                                          .Field("followScale", &BoneFollower::followScale)
                                          .Done();

void BoneFollower::Awake() { _meshTransform = GetTransform(); }

void BoneFollower::Start() {
  if (bone) CalculateInitialOffsets();
}

void BoneFollower::RecalculateOffsets() {
  if (bone) CalculateInitialOffsets();
}

// Reads the bone unchecked, so callers must test it first.
void BoneFollower::CalculateInitialOffsets() {
  // Falls back to GetTransform for a call that comes before Awake.
  Engine::Transform* own = _meshTransform ? _meshTransform.Get() : GetTransform();
  const Engine::Quaternion inverse = Engine::Rotation::Inverse(bone->Rotation());
  // The inverse turns the world difference into the bone's frame. The distance is not divided by
  // the bone's scale, so a growing bone does not push the object away.
  _initialPositionOffset = inverse * (own->Position() - bone->Position());
  _initialRotationOffset = inverse * own->Rotation();
  _initialScaleOffset = Ratio(own->LossyScale(), bone->LossyScale());
}

void BoneFollower::LateUpdate() {
  if (!bone || !_meshTransform) return;
  Engine::Transform* own = _meshTransform.Get();
  if (followPosition) own->SetPosition(bone->Position() + bone->Rotation() * _initialPositionOffset);
  if (followRotation) own->SetRotation(bone->Rotation() * _initialRotationOffset);
  // A 0.5 object on a bone of scale 1 stores 0.5; at bone scale 2 it becomes 1.
  if (followScale) own->SetLocalScale(bone->LossyScale() * _initialScaleOffset);
}

}  // namespace Game::Scripts
