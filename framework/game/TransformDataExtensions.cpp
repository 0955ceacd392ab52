/*
 * Copies a transform's pose into TransformData and back, in world or local space. Rotation is read
 * as Euler angles and written back through a quaternion.
 */
#include "framework/game/TransformDataExtensions.h"

namespace Game::Scripts::DataTypes {

TransformData TransformDataExtensions::ExtractWorldData(const Engine::Transform& t) {
  // The values fill the struct by position, so they must stay in the order Position, Rotation,
  // Scale.
  return {t.Position(), t.EulerAngles(), t.LossyScale()};
}

TransformData TransformDataExtensions::ExtractLocalData(const Engine::Transform& t) {
  return {t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale()};
}

void TransformDataExtensions::ApplyDataAsWorld(Engine::Transform& t, const TransformData& data) {
  t.SetPosition(data.Position);
  t.SetRotation(data.RotationQuaternion());
  t.SetLocalScale(data.Scale);
}

void TransformDataExtensions::ApplyDataAsLocal(Engine::Transform& t, const TransformData& data) {
  t.SetLocalPosition(data.Position);
  t.SetLocalRotation(data.RotationQuaternion());
  t.SetLocalScale(data.Scale);
}

}  // namespace Game::Scripts::DataTypes
