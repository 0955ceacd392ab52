/*
 * Box arithmetic on a centre and half sizes: point and ray tests work on the corners that Min()
 * and Max() derive, and growing to hold something rebuilds the box through FromMinMax. The tests
 * rely on half sizes that are not negative.
 */
#include "engine/core/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
  Bounds b;
  b.center = (min + max) * 0.5f;
  b.extents = (max - min) * 0.5f;
  return b;
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = Min(), hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 d = glm::abs(center - o.center);
  Vector3 e = extents + o.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

// Narrows the stretch of the ray inside the box axis by axis, starting at 0 so that nothing behind
// the origin counts. With x from 2 to 4, origin x 0 and direction x 1, that axis leaves 2 to 4.
// distance is written only on a hit.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 lo = Min(), hi = Max();
  float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis], d = ray.direction[axis];
    // Nearly parallel to this pair of faces: dividing by d is useless, so the origin must already
    // lie between them.
    if (std::fabs(d) < 1e-8f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  distance = tMin;
  return true;
}

// A default box is a point at the origin, so growing one keeps the origin inside it.
void Bounds::Encapsulate(Vector3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }

void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  // The centre moves with the matrix; each new half size sums the absolute matrix columns.
  Vector3 c = Vector3(m * Vector4(center, 1.0f));
  Vector3 e{0, 0, 0};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) e[row] += std::fabs(m[col][row]) * extents[col];
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

}  // namespace Engine
