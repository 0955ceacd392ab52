/*
 * Finds a character's slots by linear search over its registered lists and applies changes that
 * touch several slots at once. A lookup gives the first match or null, so callers test the pointer
 * before using it. Material slots are held by value: a pointer to one goes stale once a slot is
 * added and the vector grows.
 */
#include "game/progression/CharacterEquipData.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomizeCharacterSystem {

EquipObjectContainer* CharacterEquipData::ObjectContainerOf(CharacterCustomizeItemType kind) const {
  for (const auto& container : equipObjectContainers)
    if (container && container->CustomizeItemType() == kind) return container.Get();
  return nullptr;
}

EquipMaterialContainer* CharacterEquipData::MaterialContainerOf(CharacterCustomizeItemType kind) {
  for (auto& container : equipMaterialContainers)
    if (container.GetCharacterCustomizeItemType() == kind) return &container;
  return nullptr;
}

AccessoriesEquipObjectContainer* CharacterEquipData::AccessoryContainer() const {
  return equipAccessoryContainers.empty() ? nullptr : equipAccessoryContainers.front().Get();
}

// Driven by the slots, not by the list: a kind listed twice still rebuilds its slot once, and a
// kind with no material slot is passed over.
void CharacterEquipData::RebuildItems(const std::vector<CharacterCustomizeItemType>& kinds) {
  for (auto& container : equipMaterialContainers)
    if (std::find(kinds.begin(), kinds.end(), container.GetCharacterCustomizeItemType()) != kinds.end())
      container.Rebuild();
}

void CharacterEquipData::SetActiveEars(bool active) {
  for (const auto& ear : ears)
    if (ear) ear->SetActive(active);
}

// The quoted field names are separate from the member pointers, so renaming a member leaves its
// registered name as it was.
const bool CharacterEquipData::registered =
    Engine::TypeBuilder<CharacterEquipData>("CharacterEquipData")
        .Base<Engine::Component>()
        .Field("equipObjectContainers", &CharacterEquipData::equipObjectContainers)
        .Field("equipAccessoryContainers", &CharacterEquipData::equipAccessoryContainers)
        .Field("equipMaterialContainers", &CharacterEquipData::equipMaterialContainers)
        .Field("ears", &CharacterEquipData::ears)
        .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
