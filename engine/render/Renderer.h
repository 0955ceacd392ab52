#pragma once
// Renderer: the base of everything that draws in the 3D scene. It holds the shared
// materials (assets, possibly used by many renderers), the per-instance copies made on
// first GetMaterial(), a property block of overrides, and the sorting order that breaks
// ties between transparent objects at the same depth.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class Renderer : public Behaviour {
 public:
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material, made on first use (then shared by
  // nothing else); null when it has none.
  std::shared_ptr<Material> GetMaterial();
  // Own copies of every material.
  const std::vector<std::shared_ptr<Material>>& GetMaterials();
  bool HasInstancedMaterials() const { return !_instanced.empty(); }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
  bool HasPropertyBlock() const { return !_block.IsEmpty(); }
  // The properties of a material slot as drawn: the material's, then the block's overrides.
  MaterialProperties EffectiveProperties(int slot) const;

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  const std::string& SortingLayerName() const { return sortingLayerName; }
  void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }

  // The world-space box around what this renderer draws.
  virtual Bounds GetBounds() const = 0;
  // Drawn when enabled on an active object.
  bool IsDrawn() const { return IsActiveAndEnabled(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<bool> _instanced;  // per slot: already this renderer's own copy
  MaterialPropertyBlock _block;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
};

}  // namespace Engine
