/*
 * Turns a shared triangle mesh into a Bullet shape and finds the nearest point on those same
 * triangles. The setters only store state and call ShapeChanged; BuildShape chooses between a
 * convex hull and a concave triangle shape from the flag and the attached body. The setter accepts
 * a null or broken mesh, so BuildShape and ClosestPointInShape each run IsValidMesh before they
 * touch an index. Scale is multiplied into the vertices in both, which keeps their results in the
 * same space.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {
namespace {

// Indices are used unchecked, so the mesh must have passed IsValidMesh. Writing the bound as i + 2
// avoids unsigned wrap-around on an empty list.
void AddTriangles(btTriangleMesh& out, const TriangleMesh& mesh, Vector3 scale) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    auto vertex = [&](std::size_t k) {
      return BulletConvert::ToBt(mesh.vertices[static_cast<std::size_t>(mesh.indices[i + k])] * scale);
    };
    // The false skips Bullet's search for duplicate vertices, so a corner shared by triangles is
    // stored once per triangle.
    out.addTriangle(vertex(0), vertex(1), vertex(2), false);
  }
}

// A concave mesh shape that owns the triangles it reads (Bullet only borrows them); the store
// is a base so it is built before the shape that indexes it.
struct TriangleStore {
  TriangleStore(const TriangleMesh& mesh, Vector3 scale) : triangles(true, false) {
    AddTriangles(triangles, mesh, scale);
  }
  btTriangleMesh triangles;
};
// Bases are destroyed in reverse order, so the shape goes before the triangles it points at.
class OwnedMeshShape final : private TriangleStore, public btBvhTriangleMeshShape {
 public:
  OwnedMeshShape(const TriangleMesh& mesh, Vector3 scale)
      : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {}
};

}  // namespace

// With 4 vertices, indices 0 to 3 pass and 4 fails; vertices that no index names are allowed.
bool MeshCollider::IsValidMesh(const TriangleMesh& mesh) {
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  for (int index : mesh.indices)
    if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) return false;
  return true;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
  _mesh = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (_convex == convex) return;
  _convex = convex;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
  if (!_mesh || !IsValidMesh(*_mesh)) {
    Log::Error("MeshCollider on '" + GetGameObject()->Name() +
               "' has no usable mesh (needs whole triangles whose indices name vertices)");
    return nullptr;
  }
  if (_convex || AttachedRigidbody()) {
    if (!_convex)
      Log::Warning("MeshCollider on '" + GetGameObject()->Name() + "' moves with a body, so it uses its convex hull");
    auto hull = std::make_unique<btConvexHullShape>();
    // The hull takes in vertices no triangle uses. Passing false puts off the bounds update, so
    // the recalcLocalAabb call after the loop is required.
    for (Vector3 v : _mesh->vertices) hull->addPoint(BulletConvert::ToBt(v * scale), false);
    hull->recalcLocalAabb();
    return hull;
  }
  auto shape = std::make_unique<OwnedMeshShape>(*_mesh, scale);
  return shape;
}

Vector3 MeshCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
  // The nearest point over all triangles (exact for concave meshes; the hull's interior is
  // treated as outside, which only matters for points inside a convex collider).
  if (!_mesh || !IsValidMesh(*_mesh)) return point;
  Vector3 best = point;
  // Starting at infinity lets the first triangle with a finite distance win.
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i + 2 < _mesh->indices.size(); i += 3) {
    Vector3 a = _mesh->vertices[static_cast<std::size_t>(_mesh->indices[i])] * scale;
    Vector3 b = _mesh->vertices[static_cast<std::size_t>(_mesh->indices[i + 1])] * scale;
    Vector3 c = _mesh->vertices[static_cast<std::size_t>(_mesh->indices[i + 2])] * scale;
    // Closest point on a triangle, by regions (Ericson, Real-Time Collision Detection 5.1.5).
    Vector3 ab = b - a, ac = c - a, ap = point - a, q;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    Vector3 bp = point - b, cp = point - c;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp), d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    // Corners are tested first, then edges, then the face, and each later case relies on the
    // earlier ones having failed.
    if (d1 <= 0 && d2 <= 0) q = a;
    else if (d3 >= 0 && d4 <= d3) q = b;
    else if (d6 >= 0 && d5 <= d6) q = c;
    else if (vc <= 0 && d1 >= 0 && d3 <= 0) q = a + ab * (d1 / (d1 - d3));
    else if (vb <= 0 && d2 >= 0 && d6 <= 0) q = a + ac * (d2 / (d2 - d6));
    else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) q = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    else {
      // For a=(0,0,0), b=(4,0,0), c=(0,4,0) and point (1,1,5), va=128 and vb=vc=64, so both
      // weights are 64/256 and q is (1,1,0).
      float denom = 1.0f / (va + vb + vc);
      q = a + ab * (vb * denom) + ac * (vc * denom);
    }
    float distance = glm::length(point - q);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = q;
    }
  }
  return best;
}

}  // namespace Engine
