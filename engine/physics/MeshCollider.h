#pragma once
// MeshCollider: a triangle mesh. Without a body it is a static concave surface (level
// geometry); with `convex` set, or on a body, it is the convex hull of the vertices.
// The mesh is copied into the world's shape, so the caller may change or drop it afterwards.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct TriangleMesh {
  std::vector<Vector3> vertices;  // local, m
  std::vector<int> indices;       // three per triangle, into vertices
};

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const TriangleMesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
  bool Convex() const { return _convex; }
  void SetConvex(bool convex);

  // Whether every index names a vertex and the indices form whole triangles.
  static bool IsValidMesh(const TriangleMesh& mesh);

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;

 private:
  std::shared_ptr<const TriangleMesh> _mesh;
  bool _convex = false;
};

}  // namespace Engine
