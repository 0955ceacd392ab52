#pragma once
// TransformExtensions: one-value setters of a transform's position, scale and rotation.
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace Game::Scripts::Extensions {

class TransformExtensions {
 public:
  static void SetLocalScale(Engine::Transform& t, Engine::Vector3 value);
  static void SetLocalScale(Engine::Transform& t, float value);  // all three components
  static void SetX(Engine::Transform& t, float value);           // world position
  static void SetY(Engine::Transform& t, float value);
  static void SetZ(Engine::Transform& t, float value);
  static void SetXY(Engine::Transform& t, float xValue, float yValue);
  static void SetLocalX(Engine::Transform& t, float value);  // local position
  static void SetLocalY(Engine::Transform& t, float value);
  static void SetLocalZ(Engine::Transform& t, float value);
  static void SetLocalScaleX(Engine::Transform& t, float value);
  static void SetLocalScaleY(Engine::Transform& t, float value);
  static void SetLocalScaleZ(Engine::Transform& t, float value);
  static void ResetScale(Engine::Transform& t);  // local scale (1, 1, 1)
  static void ResetLocalPosition(Engine::Transform& t);
  static void ResetWorldPosition(Engine::Transform& t);
  static void SetInPosition(Engine::Transform& t, Engine::Vector3 position);
  static void SetInLocalPosition(Engine::Transform& t, Engine::Vector3 position);
  static void SetRotation(Engine::Transform& t, Engine::Vector3 eulerDegrees);  // world rotation
  // Local rotation turning +X towards the 2D direction about Z.
  static void LookAt2DDirectionLocal(Engine::Transform& me, Engine::Vector2 direction);
};

}  // namespace Game::Scripts::Extensions
