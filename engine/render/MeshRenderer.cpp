/*
 * Resolves the mesh through the MeshFilter on the same object at each call, so a changed filter
 * takes effect at once. The mesh is null without a filter, and GetBounds handles that case.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

const bool MeshRenderer::registered = TypeBuilder<MeshRenderer>("MeshRenderer").Base<Renderer>().Done();

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
  auto mesh = DrawnMesh();
  if (!mesh) return Bounds(GetTransform()->Position(), Vector3(0, 0, 0));
  return mesh->LocalBounds().Transformed(GetTransform()->LocalToWorldMatrix());
}

}  // namespace Engine
