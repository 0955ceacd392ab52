/*
 * Dresses characters in random items of the scene's look catalogue. On first use it draws some
 * templates of each listed object kind and builds a single pool from them, which all characters
 * dressed by this component share. RandomizeCharacter then walks the listed kinds, equipping a
 * random colour directly or swapping the worn object for one from the pool. The ids in _handedOut
 * tie the two halves together: they tell which worn objects must go back to the pool.
 */
#include "game/progression/RandomEquipCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/EnumerableExtensions.h"
#include "framework/game/RandomExtensions.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacterBuffer.h"

namespace Game::Scripts::CustomizeCharacterSystem {

using Kind = CharacterCustomizeItemType;

namespace {
const bool entryFields = Engine::StructFields<RandomEquipCharacter::EquipTypesByCount>::Add(
                             "customizeItemType", &RandomEquipCharacter::EquipTypesByCount::customizeItemType) &&
                         Engine::StructFields<RandomEquipCharacter::EquipTypesByCount>::Add(
                             "rangeCount", &RandomEquipCharacter::EquipTypesByCount::rangeCount);

// An item without data counts as None, so null data is never read.
Kind KindOf(const CustomizeItem& item) {
  return item.CustomizeItemData() ? item.CustomizeItemData()->GetCharacterCustomizeItemType() : Kind::None;
}
}  // namespace

void RandomEquipCharacter::Initialize() {
  // The draw happens once per component. If Hair is listed once and its count comes out as 2, the
  // pool holds at most two hairs, however many the catalogue has.
  if (_customizeItemObjectsPool) return;
  std::vector<ItemPool::Original> templates;
  // Only logged, without a return: the pool is still made, though empty, so later code can use it
  // and the error is not repeated.
  if (!customizeItemObjectsData)
    Engine::Log::Error("RandomEquipCharacter '" + GetGameObject()->Name() +
                       "': no scene look catalogue, so bots get no random items");
  for (const EquipTypesByCount& entry : canEquipTypes) {
    const Kind kind = entry.customizeItemType;
    if (!customizeItemObjectsData || !CustomizeCharacterBuffer::IsValidItemTypeToObject(kind) ||
        kind == Kind::Accessories)
      continue;
    const int count = entry.rangeCount.GetRandom();
    std::vector<CustomizeItem*> ofKind;
    for (CustomizeItem* item : customizeItemObjectsData->CustomizeItemObjects())
      if (item && KindOf(*item) == kind) ofKind.push_back(item);
    for (CustomizeItem* item : EnumerableExtensions::GetRandomDistinctElements(ofKind, count))
      templates.emplace_back(item);
  }
  _customizeItemObjectsPool = std::make_unique<ItemPool>(templates, kPoolName, 1);
  // Free instances wait out of sight: the pool keeps them under its root, which stays hidden.
  if (Engine::Transform* root = ItemPool::RootParent()) root->GetGameObject()->SetActive(false);
}

void RandomEquipCharacter::ReleaseShown(CharacterEquiper& equiper, Kind kind) {
  CustomizeItemObject* removed = equiper.RemoveCustomizeItemObject(kind);
  // Erase succeeds only for an instance handed out here and forgets its id at once, so nothing
  // foreign enters the pool and nothing is released twice.
  if (removed && _handedOut.erase(removed->GetInstanceID())) _customizeItemObjectsPool->Release(removed);
}

void RandomEquipCharacter::RandomizeCharacter(ICustomizableCharacter& character) {
  Initialize();
  CharacterEquipData* equipData = character.GetCharacterEquipData();
  if (!equipData) return;
  CharacterEquiper equiper(*equipData);
  for (const EquipTypesByCount& entry : canEquipTypes) {
    const Kind kind = entry.customizeItemType;
    if (kind == Kind::Accessories) continue;
    if (CustomizeCharacterBuffer::IsValidItemTypeToMaterial(kind)) {
      if (!customizeItemObjectsData) continue;
      if (auto colour = customizeItemObjectsData->GetRandomMaterial(kind)) equiper.ForceEquip(*colour);
      continue;
    }
    if (!CustomizeCharacterBuffer::IsValidItemTypeToObject(kind)) continue;
    // Runs before the chance roll, so a failed roll still takes the old item off, and the freed
    // instance can be chosen again below.
    ReleaseShown(equiper, kind);
    if (!Extensions::RandomExtensions::Chance(kItemChancePercent)) continue;
    // Hair and headdress exclude each other, and the later success wins: with Hair listed before
    // Headdress and both rolls passing, the hair goes back and the headdress stays.
    if (kind == Kind::Headdress) ReleaseShown(equiper, Kind::Hair);
    if (kind == Kind::Hair) ReleaseShown(equiper, Kind::Headdress);
    CustomizeItem* item = _customizeItemObjectsPool->GetFreeOrNew([kind](const ItemPool::Original& original) {
      // The original may have been freed with its scene object, so it is checked before its kind
      // is read.
      CustomizeItem* live = original.Live();
      return live && KindOf(*live) == kind;
    });
    auto* instance = dynamic_cast<CustomizeItemObject*>(item);
    if (!instance) {
      // An item of another class cannot be worn here; without this release it would stay taken.
      if (item) _customizeItemObjectsPool->Release(item);
      continue;
    }
    // Recorded so that a later ReleaseShown recognises the instance as the pool's.
    _handedOut.insert(instance->GetInstanceID());
    equiper.SwitchCustomizeItemObject(*instance);
  }
}

const bool RandomEquipCharacter::registered = Engine::TypeBuilder<RandomEquipCharacter>("RandomEquipCharacter")
                                                  .Base<Engine::Behaviour>()
                                                  .Field("customizeItemObjectsData",
                                                         &RandomEquipCharacter::customizeItemObjectsData)
                                                  .Field("canEquipTypes", &RandomEquipCharacter::canEquipTypes)
                                                  .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
