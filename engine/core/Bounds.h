#pragma once
// Bounds: an axis-aligned box by centre and half size (extents), in whatever space its
// producer says (a mesh's bounds are local; a renderer's are world).
#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"

namespace Engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  Bounds() = default;
  Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vector3 min, Vector3 max);

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  bool Contains(Vector3 point) const;  // faces included
  bool Intersects(const Bounds& other) const;
  // Distance along the ray to the box, false when it misses (0 when the origin is inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount);  // grows the size by amount on every axis
  // The box holding this box's eight corners after the matrix (a world box of a local one).
  Bounds Transformed(const Matrix4x4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
