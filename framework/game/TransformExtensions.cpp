/*
 * Small setters that change part of a transform and leave the rest as it was. Those for single
 * axes read the whole vector, replace the named parts in a copy and write it back, since the
 * transform takes whole vectors.
 */
#include "framework/game/TransformExtensions.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace Game::Scripts::Extensions {

using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

void TransformExtensions::SetLocalScale(Transform& t, Vector3 value) { t.SetLocalScale(value); }
// Uniform scale: the one value goes to x, y and z.
void TransformExtensions::SetLocalScale(Transform& t, float value) { t.SetLocalScale({value, value, value}); }

// Works in world space. Under a rotated parent, changing world x alone can change several local
// coordinates.
void TransformExtensions::SetX(Transform& t, float value) {
  Vector3 p = t.Position();
  p.x = value;
  t.SetPosition(p);
}
void TransformExtensions::SetY(Transform& t, float value) {
  Vector3 p = t.Position();
  p.y = value;
  t.SetPosition(p);
}
void TransformExtensions::SetZ(Transform& t, float value) {
  Vector3 p = t.Position();
  p.z = value;
  t.SetPosition(p);
}
// Sets both axes with a single write and keeps z.
void TransformExtensions::SetXY(Transform& t, float xValue, float yValue) {
  Vector3 p = t.Position();
  p.x = xValue;
  p.y = yValue;
  t.SetPosition(p);
}

// Relative to the parent, unlike SetX.
void TransformExtensions::SetLocalX(Transform& t, float value) {
  Vector3 p = t.LocalPosition();
  p.x = value;
  t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalY(Transform& t, float value) {
  Vector3 p = t.LocalPosition();
  p.y = value;
  t.SetLocalPosition(p);
}
void TransformExtensions::SetLocalZ(Transform& t, float value) {
  Vector3 p = t.LocalPosition();
  p.z = value;
  t.SetLocalPosition(p);
}

void TransformExtensions::SetLocalScaleX(Transform& t, float value) {
  Vector3 s = t.LocalScale();
  s.x = value;
  t.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleY(Transform& t, float value) {
  Vector3 s = t.LocalScale();
  s.y = value;
  t.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleZ(Transform& t, float value) {
  Vector3 s = t.LocalScale();
  s.z = value;
  t.SetLocalScale(s);
}

void TransformExtensions::ResetScale(Transform& t) { t.SetLocalScale(Engine::Vectors::One); }
void TransformExtensions::ResetLocalPosition(Transform& t) { t.SetLocalPosition(Engine::Vectors::Zero); }
// Moves to the world origin, wherever the parent is, so the local position may end up nonzero.
void TransformExtensions::ResetWorldPosition(Transform& t) { t.SetPosition(Engine::Vectors::Zero); }
void TransformExtensions::SetInPosition(Transform& t, Vector3 position) { t.SetPosition(position); }
void TransformExtensions::SetInLocalPosition(Transform& t, Vector3 position) { t.SetLocalPosition(position); }
void TransformExtensions::SetRotation(Transform& t, Vector3 eulerDegrees) {
  t.SetRotation(Engine::Rotation::Euler(eulerDegrees));
}

// Turns the local x axis towards the direction; its length does not matter. (0, 1) gives 90
// degrees and (-1, 0) gives 180. A zero vector gives 0, as atan2(0, 0) is 0. Earlier local x and y
// rotation is overwritten.
void TransformExtensions::LookAt2DDirectionLocal(Transform& me, Vector2 direction) {
  const float degrees = std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
  me.SetLocalRotation(Engine::Rotation::Euler(0, 0, degrees));
}

}  // namespace Game::Scripts::Extensions
