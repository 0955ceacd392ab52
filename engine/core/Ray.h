#pragma once
// Ray: a half-line from an origin along a unit direction (camera picking, casts).
#include "engine/core/Mathf.h"

namespace Engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(Vector::Normalized(towards)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
