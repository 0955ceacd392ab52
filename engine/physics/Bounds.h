/*
 * Keeps a box as centre and half sizes and works out its corners when asked. Points on a face
 * count as inside and touching boxes as intersecting.
 */
#pragma once
// Bounds: an axis-aligned box in world space, by centre and extents (half sizes).
#include <algorithm>

#include "engine/core/MathTypes.h"

namespace Engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  // Expects min <= max on each axis: swapped corners give negative extents, and Contains then
  // rejects every point.
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  bool Contains(Vector3 p) const {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Centres 3 apart with extents 1 and 2 still touch, since 3 <= 3.
  bool Intersects(const Bounds& other) const {
    Vector3 d = glm::abs(center - other.center), e = extents + other.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  Vector3 ClosestPoint(Vector3 p) const { return glm::clamp(p, Min(), Max()); }
};

}  // namespace Engine
