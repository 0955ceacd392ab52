/*
 * Validates and stores mesh data and derives normals and bounds from it. Set runs every check
 * before it touches a member, which is what leaves the old mesh intact on failure. It then fills
 * in missing data and raises the version, the signal to upload again.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace Engine {

bool Mesh::Set(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
               std::vector<std::uint32_t> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh " + Name() + ": the triangle list length " + std::to_string(triangles.size()) +
               " is not a multiple of 3");
    return false;
  }
  for (std::uint32_t index : triangles)
    if (index >= vertices.size()) {
      Log::Error("Mesh " + Name() + ": triangle index " + std::to_string(index) + " is past the " +
                 std::to_string(vertices.size()) + " vertices");
      return false;
    }
  if ((!normals.empty() && normals.size() != vertices.size()) || (!uv.empty() && uv.size() != vertices.size())) {
    Log::Error("Mesh " + Name() + ": normals and uvs must match the vertex count");
    return false;
  }
  _vertices = std::move(vertices);
  _normals = std::move(normals);
  _uv = std::move(uv);
  _triangles = std::move(triangles);
  if (_uv.empty()) _uv.assign(_vertices.size(), Vector2(0, 0));
  if (_normals.empty()) RecalculateNormals();
  RecalculateBounds();
  // The version may rise by two in one call, as RecalculateNormals raises it too; compare it for
  // change, not for a count.
  ++_version;
  return true;
}

void Mesh::RecalculateNormals() {
  _normals.assign(_vertices.size(), Vector3(0, 0, 0));
  // Writing the test as i + 2 avoids unsigned wraparound on an empty list.
  for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
    std::uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
    // Front faces wind clockwise as seen from outside; in this left-handed space their
    // outward normal is (b - a) x (c - a).
    Vector3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
    // The cross product is left unnormalised, so its length is twice the triangle's area and
    // larger triangles weigh more in a shared vertex's normal.
    _normals[a] += n;
    _normals[b] += n;
    _normals[c] += n;
  }
  for (Vector3& n : _normals) n = Vector::Normalized(n);
  ++_version;
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = Bounds();
    return;
  }
  Vector3 lo = _vertices[0], hi = _vertices[0];
  for (const Vector3& v : _vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  _bounds = Bounds::FromMinMax(lo, hi);
}

}  // namespace Engine
