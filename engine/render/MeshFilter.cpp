/*
 * Registers the mesh filter's data fields and resolves its mesh. An assigned mesh wins over a
 * primitive, so setting a primitive has no visible effect until the mesh is cleared.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/TypeRegistry.h"

namespace Engine {

const bool MeshFilter::registered = TypeBuilder<MeshFilter>("MeshFilter")
                                        .Base<Component>()
                                        .Field("mesh", &MeshFilter::mesh)
                                        .Field("primitive", &MeshFilter::primitive)
                                        .Done();

std::shared_ptr<Mesh> MeshFilter::SharedMesh() const { return mesh ? mesh : PrimitiveMesh::Get(primitive); }

}  // namespace Engine
