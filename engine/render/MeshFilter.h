#pragma once
// MeshFilter: which mesh a game object's MeshRenderer draws: a mesh resource ("mesh":
// "Meshes/Rock", an .obj file) or a built-in shape ("primitive": "Cube").
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  // The mesh asset if set, else the primitive's shared mesh; null when neither is set.
  std::shared_ptr<Mesh> SharedMesh() const;
  void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
  void SetPrimitive(PrimitiveType type) { primitive = type; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  std::shared_ptr<Mesh> mesh;
  PrimitiveType primitive = PrimitiveType::None;
};

}  // namespace Engine
