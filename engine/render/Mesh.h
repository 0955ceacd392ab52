#pragma once
// Mesh: triangles with per-vertex positions, normals and texture coordinates, in the local
// space of whatever draws it. A mesh asset is shared by every renderer that names it; the
// renderer uploads it again whenever Version() changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Engine {

class Mesh : public Object {
 public:
  explicit Mesh(std::string name = "Mesh") : Object(std::move(name)) {}

  const std::vector<Vector3>& Vertices() const { return _vertices; }
  const std::vector<Vector3>& Normals() const { return _normals; }
  const std::vector<Vector2>& Uv() const { return _uv; }
  const std::vector<std::uint32_t>& Triangles() const { return _triangles; }
  // Replaces the whole mesh. Missing normals are computed, missing uvs are zero; false (and an
  // error) when an index is out of range or the counts do not match, leaving the mesh as it was.
  bool Set(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
           std::vector<std::uint32_t> triangles);
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& LocalBounds() const { return _bounds; }
  unsigned Version() const { return _version; }

 private:
  std::vector<Vector3> _vertices, _normals;
  std::vector<Vector2> _uv;
  std::vector<std::uint32_t> _triangles;
  Bounds _bounds;
  unsigned _version = 0;
};

}  // namespace Engine
