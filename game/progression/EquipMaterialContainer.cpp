/*
 * Recolours a slot by editing one cloned material that its renderers share. Change makes the
 * clone, has ReplaceMaterials hand it to the renderers, remembers the root it was given, then
 * writes colour and texture. Rebuild repeats the hand-out from that root with the clone's present
 * look, so it depends on an earlier Change. The list isCorrectRenderers grows as ReplaceMaterials
 * finds new matches.
 */
#include "game/progression/EquipMaterialContainer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/game/FindComponentExtensions.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using Engine::Ref;
using Engine::Renderer;

bool Listed(const std::vector<Ref<Renderer>>& list, const Renderer* renderer) {
  for (const auto& r : list)
    if (r.Get() == renderer) return true;
  return false;
}

// The match is by substring: a base named "Hair" accepts "Hair" and "Hair (Instance)", but also
// "HairBand", so base names must not be contained in those of other slots.
bool NamesMaterial(const Renderer& renderer, const std::string& baseName) {
  for (const auto& material : renderer.SharedMaterials())
    if (material && material->Name().find(baseName) != std::string::npos) return true;
  return false;
}

}  // namespace

// The clone and the root are left out of the list and start empty, so Rebuild on the new slot does
// nothing until its own first Change.
EquipMaterialContainer::EquipMaterialContainer(const EquipMaterialContainer& other)
    : CharacterEquipContainer(other), materialBase(other.materialBase),
      characterCustomizeItemType(other.characterCustomizeItemType), isCorrectRenderers(other.isCorrectRenderers),
      isSkinnedMeshRenderer(other.isSkinnedMeshRenderer), isOnlyCorrectsRenderers(other.isOnlyCorrectsRenderers) {}

EquipMaterialContainer& EquipMaterialContainer::operator=(const EquipMaterialContainer& other) {
  // Without this test, assigning a slot to itself would drop its clone and root below.
  if (this == &other) return *this;
  rebuildTypes = other.rebuildTypes;
  materialBase = other.materialBase;
  characterCustomizeItemType = other.characterCustomizeItemType;
  isCorrectRenderers = other.isCorrectRenderers;
  isSkinnedMeshRenderer = other.isSkinnedMeshRenderer;
  isOnlyCorrectsRenderers = other.isOnlyCorrectsRenderers;
  // The old clone came from the previous base, so the next Change must clone again from the one
  // just assigned.
  _customMaterial.reset();
  _transform.Reset();
  return *this;
}

void EquipMaterialContainer::Change(Engine::Color color, const std::shared_ptr<Engine::Texture2D>& texture,
                                    Engine::Transform* root) {
  if (!_customMaterial) {
    if (!materialBase) return;  // a slot authored without its base material has nothing to copy
    _customMaterial = materialBase->Clone();
    // ReplaceMaterials searches by name, so the clone carries the base's name and a renderer
    // already wearing it still matches.
    _customMaterial->SetName(materialBase->Name());
  }
  ReplaceMaterials(root);
  _transform = Ref<Engine::Transform>(root);
  _customMaterial->SetMainColor(color);
  // A null texture keeps the one the clone has, at first the base's own; only the colour changes
  // then.
  if (texture) _customMaterial->SetMainTexture(texture);
}

void EquipMaterialContainer::ReplaceMaterials(Engine::Transform* root) {
  std::vector<Renderer*> renderers;
  if (isOnlyCorrectsRenderers) {
    for (const auto& r : isCorrectRenderers)
      if (r) renderers.push_back(r.Get());
  } else if (root && !isSkinnedMeshRenderer && materialBase) {
    const std::string baseName = materialBase->Name();
    for (Engine::MeshRenderer* found :
         Extensions::FindComponentExtensions::FindAllComponentsInChildren<Engine::MeshRenderer>(*root)) {
      if (Listed(isCorrectRenderers, found)) {
        renderers.push_back(found);
      } else if (NamesMaterial(*found, baseName)) {
        renderers.push_back(found);
        // Remembered so that later passes accept it without the name test; the Listed check above
        // keeps it from being added twice.
        isCorrectRenderers.emplace_back(found);
      }
    }
  }
  // The new list has a single entry, so a renderer that had three materials is given just the
  // clone.
  for (Renderer* renderer : renderers) renderer->SetSharedMaterials({_customMaterial});
}

void EquipMaterialContainer::Rebuild() {
  if (!_customMaterial) return;
  const Engine::Color color = _customMaterial->MainColor();
  const std::shared_ptr<Engine::Texture2D> texture = _customMaterial->MainTexture();
  ReplaceMaterials(_transform.Get());
  _customMaterial->SetMainColor(color);
  if (texture) _customMaterial->SetMainTexture(texture);
}

namespace {

using M = EquipMaterialContainer;
// rebuildTypes belongs to the base class, so its member pointer needs the cast to fit StructFields
// of this type. The clone and the root are run-time state and are not registered.
const bool fields = Engine::StructFields<M>::Add("rebuildTypes",
                                                 static_cast<std::vector<CharacterCustomizeItemType> M::*>(
                                                     &M::rebuildTypes)) &&
                    Engine::StructFields<M>::Add("materialBase", &M::materialBase) &&
                    Engine::StructFields<M>::Add("characterCustomizeItemType", &M::characterCustomizeItemType) &&
                    Engine::StructFields<M>::Add("isCorrectRenderers", &M::isCorrectRenderers) &&
                    Engine::StructFields<M>::Add("isSkinnedMeshRenderer", &M::isSkinnedMeshRenderer) &&
                    Engine::StructFields<M>::Add("isOnlyCorrectsRenderers", &M::isOnlyCorrectsRenderers);

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem
