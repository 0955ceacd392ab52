#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on the same game object with its
// materials (one per slot; the first material draws the whole mesh, since meshes here
// have one triangle list).
#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  // The mesh's local bounds through the transform; a zero box at the position without a mesh.
  Bounds GetBounds() const override;
  std::shared_ptr<Mesh> DrawnMesh() const;

  static const bool registered;
};

}  // namespace Engine
