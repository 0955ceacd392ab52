#pragma once
// CharacterEquipContainer: the base of the equip slots stored inside CharacterEquipData;
// EquipMaterialContainer: one material slot (hair, skin, shirt, trousers colours, the face).
//
// A material slot recolours its own copy of a base material, made on the first change and put
// on every renderer of the slot, so later changes reach them all at once. The slot's renderers
// are those set in data plus, unless only those count, every renderer under the character whose
// material names the base material (a newly shown haircut is found by Rebuild). The copy lives
// as long as the slot's owner: it goes with the character.
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FieldCodec.h"
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/IEquipContainer.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CharacterEquipContainer : public IEquipContainer {
 public:
  const std::vector<CharacterCustomizeItemType>& RebuildTypes() const override { return rebuildTypes; }

  std::vector<CharacterCustomizeItemType> rebuildTypes;
};

class EquipMaterialContainer : public CharacterEquipContainer {
 public:
  using IsDataStruct = void;

  EquipMaterialContainer() = default;
  // A copy is a slot of another character: it shares the authored fields, never the live copy.
  EquipMaterialContainer(const EquipMaterialContainer& other);
  EquipMaterialContainer& operator=(const EquipMaterialContainer& other);

  CharacterCustomizeItemType GetCharacterCustomizeItemType() const { return characterCustomizeItemType; }
  void Change(Engine::Color color, const std::shared_ptr<Engine::Texture2D>& texture, Engine::Transform* root);
  void ReplaceMaterials(Engine::Transform* root);
  // Puts the slot's colour and texture on the slot's renderers again, newly shown ones too.
  void Rebuild() override;
  // The slot's own copy, null before the first change.
  const std::shared_ptr<Engine::Material>& CustomMaterial() const { return _customMaterial; }

  std::shared_ptr<Engine::Material> materialBase;
  CharacterCustomizeItemType characterCustomizeItemType = CharacterCustomizeItemType::None;
  std::vector<Engine::Ref<Engine::Renderer>> isCorrectRenderers;
  // This engine draws no skinned meshes, so a slot that asks for them finds none by name.
  bool isSkinnedMeshRenderer = false;
  bool isOnlyCorrectsRenderers = false;

 private:
  std::shared_ptr<Engine::Material> _customMaterial;
  Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem

namespace Engine {

// A character copied from a live one gets its own renderers in its material slots.
template <>
struct FieldCopy<Game::Scripts::CustomizeCharacterSystem::EquipMaterialContainer> {
  static void Copy(Game::Scripts::CustomizeCharacterSystem::EquipMaterialContainer& dst,
                   const Game::Scripts::CustomizeCharacterSystem::EquipMaterialContainer& src,
                   const ReferenceRemap& remap) {
    dst = src;
    FieldCopy<std::vector<Ref<Renderer>>>::Copy(dst.isCorrectRenderers, src.isCorrectRenderers, remap);
  }
};

}  // namespace Engine
