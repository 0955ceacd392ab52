#pragma once
// The built-in shapes, made once per runtime and shared. Sizes: cube 1 m on each side;
// sphere 0.5 m radius; capsule and cylinder 2 m tall with a 0.5 m radius, along Y; plane
// 10 × 10 m on XZ facing +Y; quad 1 × 1 m on XY facing -Z. All are centred on the origin.
#include <memory>

#include "engine/render/Mesh.h"

namespace Engine {

enum class PrimitiveType { None, Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class PrimitiveMesh {
 public:
  // The shared mesh of a shape (null for None).
  static std::shared_ptr<Mesh> Get(PrimitiveType type);
  // A new mesh of the shape, for callers that will change it.
  static std::shared_ptr<Mesh> Create(PrimitiveType type);
};

}  // namespace Engine
