/*
 * Manages a renderer's material slots and the values drawn from them. Materials start out shared;
 * the GetMaterial calls replace a slot with a clone on first access and set its _instanced flag,
 * so later calls return the same copy. Setting shared materials resets the flags.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/TypeRegistry.h"

namespace Engine {

const bool Renderer::registered = TypeBuilder<Renderer>("Renderer")
                                      .Base<Behaviour>()
                                      .Field("materials", &Renderer::materials)
                                      .Field("sortingOrder", &Renderer::sortingOrder)
                                      .Field("sortingLayerName", &Renderer::sortingLayerName)
                                      .Done();

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials = std::move(list);
  _instanced.clear();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.push_back(std::move(material));
  else materials[0] = std::move(material);
  // Only slot 0 becomes shared again; other slots keep their own copies.
  if (!_instanced.empty()) _instanced[0] = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  if (materials.empty() || !materials[0]) return nullptr;
  // The flags can be shorter than the material list, for instance after SetSharedMaterials clears
  // them; added slots count as shared.
  _instanced.resize(materials.size(), false);
  if (!_instanced[0]) {
    materials[0] = materials[0]->Clone();
    _instanced[0] = true;
  }
  return materials[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
  _instanced.resize(materials.size(), false);
  for (std::size_t i = 0; i < materials.size(); ++i)
    if (materials[i] && !_instanced[i]) {
      materials[i] = materials[i]->Clone();
      _instanced[i] = true;
    }
  return materials;
}

MaterialProperties Renderer::EffectiveProperties(int slot) const {
  MaterialProperties properties;
  if (slot >= 0 && slot < static_cast<int>(materials.size()) && materials[slot])
    properties = materials[slot]->Properties();
  // Merged last so that the block wins. A slot out of range or without a material yields the
  // block's values alone.
  properties.Merge(_block.Properties());
  return properties;
}

}  // namespace Engine
