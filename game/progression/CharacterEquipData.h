#pragma once
// CharacterEquipData: the equip slots of a dressable character: one object container per
// object slot kind, the accessory container (only the first entry is used), one material slot
// per material kind, and the ears a headdress may hide. Its transform is the character root the
// material slots search for renderers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/EquipAccessoryContainer.h"
#include "game/progression/EquipMaterialContainer.h"
#include "game/progression/EquipObjectContainer.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CharacterEquipData : public Engine::Component {
 public:
  const std::vector<Engine::Ref<EquipObjectContainer>>& EquipObjectContainers() const { return equipObjectContainers; }
  const std::vector<Engine::Ref<AccessoriesEquipObjectContainer>>& EquipAccessoryContainers() const {
    return equipAccessoryContainers;
  }
  std::vector<EquipMaterialContainer>& EquipMaterialContainers() { return equipMaterialContainers; }
  const std::vector<EquipMaterialContainer>& EquipMaterialContainers() const { return equipMaterialContainers; }

  // The first object container of the kind, or null.
  EquipObjectContainer* ObjectContainerOf(CharacterCustomizeItemType kind) const;
  // The first material slot of the kind, or null.
  EquipMaterialContainer* MaterialContainerOf(CharacterCustomizeItemType kind);
  // The accessory container, or null.
  AccessoriesEquipObjectContainer* AccessoryContainer() const;

  // Every material slot whose kind is listed re-applies itself; object slots are untouched.
  void RebuildItems(const std::vector<CharacterCustomizeItemType>& kinds);
  void SetActiveEars(bool active);

  // Slots set in code (tests, characters built at run time).
  void AddObjectContainer(EquipObjectContainer* container) { equipObjectContainers.emplace_back(container); }
  void AddAccessoryContainer(AccessoriesEquipObjectContainer* container) {
    equipAccessoryContainers.emplace_back(container);
  }
  void AddMaterialContainer(EquipMaterialContainer container) {
    equipMaterialContainers.push_back(std::move(container));
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  std::vector<Engine::Ref<EquipObjectContainer>> equipObjectContainers;
  std::vector<Engine::Ref<AccessoriesEquipObjectContainer>> equipAccessoryContainers;
  std::vector<EquipMaterialContainer> equipMaterialContainers;
  std::vector<Engine::Ref<Engine::GameObject>> ears;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
