/*
 * Routes look items to the equiper that handles their data class, which then changes the matching
 * slot of one character. Object and accessory data are first turned into a template through the
 * catalogue, while material data carries its colour and texture itself. Equip goes through the
 * same code as ForceEquip and writes the saved look afterwards, and for real items only if the
 * slot accepted them. Slots emptied because of a conflict are not written, so the saved look can
 * differ from the one shown. The character is held by Ref and looked up again on each call, with
 * null checked before use.
 */
#include "game/progression/CharacterEquiper.h"

#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeCharacterSaveLoad.h"
#include "game/progression/CustomizeMaterialItemDataSO.h"
#include "game/progression/CustomizeObjectDataSO.h"
#include "game/progression/DoubleCustomizeItemObject.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using Kind = CharacterCustomizeItemType;

// Empties the slots directly, without going through Equip, so the saved look keeps what it had.
// Kinds with no object container, such as colours, are skipped.
void EmptyKinds(CharacterEquipData& equipData, const std::vector<Kind>& kinds) {
  for (Kind kind : kinds)
    if (EquipObjectContainer* container = equipData.ObjectContainerOf(kind)) container->SetEmpty();
}

// Data of another class gives None instead of failing the cast.
AccessoryType SlotOf(const CustomizeItemDataSO& data) {
  auto* accessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(&data);
  return accessory ? accessory->GetAccessoryType() : AccessoryType::None;
}

}  // namespace

// --- objects ---

CharacterEquiper::ObjectEquiper::ObjectEquiper(CharacterEquipData& equipData,
                                               Infrastructure::CustomizeCharacterDatabase* database)
    : Equiper(typeid(CustomizeObjectDataSO)), _equipData(&equipData), _database(database) {}

CustomizeItemObject* CharacterEquiper::ObjectEquiper::TemplateOf(const CustomizeItemDataSO& data) const {
  return _database ? _database->GetCustomizeItemObjectByData<CustomizeItemObject>(&data) : nullptr;
}

// The checks come before the first change, so a false result means that the character looks as it
// did.
bool CharacterEquiper::ObjectEquiper::ForceEquip(CustomizeItemObject& itemTemplate) {
  CharacterEquipData* equipData = _equipData.Get();
  const auto& data = itemTemplate.CustomizeItemData();
  if (!equipData || !data) return false;
  // A single slot takes plain items, a double slot pairs; accessories take neither.
  EquipObjectContainer* container = nullptr;
  // ObjectContainerOf is not enough here because it matches the kind alone. typeid on the
  // reference gives the template's run-time class, so a single shoe offered to a double shoe slot
  // finds no container and is refused.
  for (const auto& candidate : equipData->EquipObjectContainers())
    if (candidate && candidate->CustomizeItemType() == data->GetCharacterCustomizeItemType() &&
        candidate->Type() == typeid(itemTemplate)) {
      container = candidate.Get();
      break;
    }
  if (!container) return false;
  container->SetCustomizeObject(itemTemplate);
  // Must follow SetCustomizeObject: the material slots re-apply themselves to what is now shown,
  // which is how newly shown hair takes the current hair colour.
  equipData->RebuildItems(container->RebuildTypes());
  // Runs last and empties each listed kind, so an item that listed its own kind would take itself
  // off again.
  EmptyKinds(*equipData, itemTemplate.ConflictItemsData().RemoveItems());
  return true;
}

// The result of the inner call is dropped: a template that no slot accepts leaves the slot
// unchanged, whereas data without a template empties it.
void CharacterEquiper::ObjectEquiper::ForceEquip(const CustomizeItemDataSO& data) {
  if (CustomizeItemObject* itemTemplate = TemplateOf(data)) {
    ForceEquip(*itemTemplate);
    return;
  }
  // No template: the empty item of the slot, shown and not saved.
  if (CharacterEquipData* equipData = _equipData.Get())
    if (EquipObjectContainer* container = equipData->ObjectContainerOf(data.GetCharacterCustomizeItemType()))
      container->SetEmpty();
}

// Only the exact empty id takes the emptying path. Other data without a template changes nothing
// and is not saved, unlike in ForceEquip.
void CharacterEquiper::ObjectEquiper::Equip(const CustomizeItemDataSO& data) {
  if (data.ID() == CustomizeItemDataSO::kEmptyId) {
    EquipEmpty(data);
    return;
  }
  CustomizeItemObject* itemTemplate = TemplateOf(data);
  // The save depends on the item having been shown. ForceEquip returns false when the template has
  // no data, so the dereference below is reached only with data present.
  if (itemTemplate && ForceEquip(*itemTemplate))
    CustomizeCharacterSaveLoad::SaveEquipItem(*itemTemplate->CustomizeItemData());
}

void CharacterEquiper::ObjectEquiper::EquipEmpty(const CustomizeItemDataSO& data) {
  if (CharacterEquipData* equipData = _equipData.Get())
    if (EquipObjectContainer* container = equipData->ObjectContainerOf(data.GetCharacterCustomizeItemType()))
      container->SetEmpty();
  // Outside the null checks on purpose of order: the empty choice is recorded even when the
  // character is gone or has no such slot.
  CustomizeCharacterSaveLoad::SaveEquipItem(data);
}

// Hands back what the slot's container gives up, or null if the character or slot is missing. The
// saved look is not touched.
CustomizeItemObject* CharacterEquiper::ObjectEquiper::RemoveCustomizeItemObject(CharacterCustomizeItemType kind) {
  CharacterEquipData* equipData = _equipData.Get();
  EquipObjectContainer* container = equipData ? equipData->ObjectContainerOf(kind) : nullptr;
  return container ? container->RemoveObject() : nullptr;
}

// Shows an existing instance instead of a template from the catalogue. The item's own conflict
// list, the material rebuild and the save are not part of this path; the one conflict handled here
// is hair against headdress.
CustomizeItemObject* CharacterEquiper::ObjectEquiper::SwitchCustomizeItemObject(CustomizeItemObject& instance) {
  CharacterEquipData* equipData = _equipData.Get();
  const auto& data = instance.CustomizeItemData();
  if (!equipData || !data) return nullptr;
  const Kind kind = data->GetCharacterCustomizeItemType();
  EquipObjectContainer* container = equipData->ObjectContainerOf(kind);
  if (!container) return nullptr;
  // Hair and headdress share the head: showing one takes the other off.
  if (kind == Kind::Headdress) EmptyKinds(*equipData, {Kind::Hair});
  // The result covers the instance's own slot only. If hair is switched in while a hat is on and
  // no hair is shown, the hat is hidden but the call returns null.
  if (kind == Kind::Hair) EmptyKinds(*equipData, {Kind::Headdress});
  return container->SwitchObject(instance);
}

// --- accessories ---

CharacterEquiper::AccesoryEquiper::AccesoryEquiper(CharacterEquipData& equipData,
                                                   Infrastructure::CustomizeCharacterDatabase* database)
    : Equiper(typeid(CustomizeAccessoryObjectDataSO)), _equipData(&equipData), _database(database) {}

CustomizeItemObjectAccessory* CharacterEquiper::AccesoryEquiper::TemplateOf(const CustomizeItemDataSO& data) const {
  return _database ? _database->GetCustomizeItemObjectByData<CustomizeItemObjectAccessory>(&data) : nullptr;
}

// No kind or class is matched here as for objects: one container serves all accessories and is
// given the template whole.
bool CharacterEquiper::AccesoryEquiper::ForceEquip(CustomizeItemObjectAccessory& itemTemplate) {
  CharacterEquipData* equipData = _equipData.Get();
  AccessoriesEquipObjectContainer* accessories = equipData ? equipData->AccessoryContainer() : nullptr;
  if (!accessories) return false;
  accessories->SetCustomObject(itemTemplate);
  EmptyKinds(*equipData, itemTemplate.ConflictItemsData().RemoveItems());
  return true;
}

void CharacterEquiper::AccesoryEquiper::ForceEquip(const CustomizeItemDataSO& data) {
  // Any negative id empties the slot here, while Equip tests for the exact empty id. An id of -2
  // therefore clears the slot through ForceEquip but is looked up as an ordinary item by Equip.
  if (data.ID() < 0) {
    CharacterEquipData* equipData = _equipData.Get();
    if (AccessoriesEquipObjectContainer* accessories = equipData ? equipData->AccessoryContainer() : nullptr)
      accessories->EquipEmpty(SlotOf(data));
    return;
  }
  // Without a template the slot keeps its accessory, in contrast to the object equiper, which
  // empties the slot.
  if (CustomizeItemObjectAccessory* itemTemplate = TemplateOf(data)) ForceEquip(*itemTemplate);
}

void CharacterEquiper::AccesoryEquiper::Equip(const CustomizeItemDataSO& data) {
  if (data.ID() == CustomizeItemDataSO::kEmptyId) {
    EquipEmpty(data);
    return;
  }
  CustomizeItemObjectAccessory* itemTemplate = TemplateOf(data);
  if (itemTemplate && ForceEquip(*itemTemplate))
    CustomizeCharacterSaveLoad::SaveEquipItem(*itemTemplate->CustomizeItemData());
}

void CharacterEquiper::AccesoryEquiper::EquipEmpty(const CustomizeItemDataSO& data) {
  CharacterEquipData* equipData = _equipData.Get();
  if (AccessoriesEquipObjectContainer* accessories = equipData ? equipData->AccessoryContainer() : nullptr)
    accessories->EquipEmpty(SlotOf(data));
  // Recorded even if there was no accessory container to empty, as for objects.
  CustomizeCharacterSaveLoad::SaveEquipItem(data);
}

// --- materials ---

CharacterEquiper::MaterialEquiper::MaterialEquiper(CharacterEquipData& equipData)
    : Equiper(typeid(CustomizeMaterialItemDataSO)), _equipData(&equipData) {}

bool CharacterEquiper::MaterialEquiper::ForceEquip(const CustomizeMaterialItemDataSO& data) {
  CharacterEquipData* equipData = _equipData.Get();
  EquipMaterialContainer* container = equipData ? equipData->MaterialContainerOf(data.GetCharacterCustomizeItemType())
                                                : nullptr;
  if (!container) return false;
  // equipData cannot be null at this point, since a container was found through it. Its transform
  // is passed as the root under which the slot looks for renderers.
  container->Change(data.GetColor(), data.GetTexture(), equipData->GetTransform());
  return true;
}

void CharacterEquiper::MaterialEquiper::ForceEquip(const CustomizeItemDataSO& data) {
  if (auto* material = dynamic_cast<const CustomizeMaterialItemDataSO*>(&data)) ForceEquip(*material);
}

// Has no branch for an empty id: material data is applied and saved whatever its id. Data of
// another class fails the cast and is ignored.
void CharacterEquiper::MaterialEquiper::Equip(const CustomizeItemDataSO& data) {
  auto* material = dynamic_cast<const CustomizeMaterialItemDataSO*>(&data);
  if (material && ForceEquip(*material)) CustomizeCharacterSaveLoad::SaveEquipItem(data);
}

// --- the character's equiper ---

CharacterEquiper::CharacterEquiper(CharacterEquipData& equipData)
    : objectEquiper(std::make_unique<ObjectEquiper>(equipData, nullptr)),
      accessoryEquiper(std::make_unique<AccesoryEquiper>(equipData, nullptr)),
      materialEquiper(std::make_unique<MaterialEquiper>(equipData)), equipers{objectEquiper.get(),
                                                                              materialEquiper.get(),
                                                                              accessoryEquiper.get()} {}

// The list holds raw pointers owned by the three unique_ptr members. Members are initialised in
// declaration order, so equipers must stay declared after them in the class.
CharacterEquiper::CharacterEquiper(CharacterEquipData& equipData, Infrastructure::CustomizeCharacterDatabase& database)
    : objectEquiper(std::make_unique<ObjectEquiper>(equipData, &database)),
      accessoryEquiper(std::make_unique<AccesoryEquiper>(equipData, &database)),
      materialEquiper(std::make_unique<MaterialEquiper>(equipData)), equipers{objectEquiper.get(),
                                                                              accessoryEquiper.get(),
                                                                              materialEquiper.get()} {}

// Compares for the exact type, not for a base class. The three registered types differ, so at most
// one equiper matches and the order of the list does not affect the choice.
CharacterEquiper::Equiper* CharacterEquiper::EquiperFor(const ICustomData& data) const {
  for (Equiper* equiper : equipers)
    if (equiper->EquipType() == data.Type()) return equiper;
  return nullptr;
}

void CharacterEquiper::Equip(const ICustomData& data) {
  if (Equiper* equiper = EquiperFor(data)) equiper->Equip(data.DataAsset());
}

void CharacterEquiper::ForceEquip(const ICustomData& data) {
  if (Equiper* equiper = EquiperFor(data)) equiper->ForceEquip(data.DataAsset());
}

void CharacterEquiper::EquipSkin(const FullCharacterSkinDataSO& skin) { EquipSkin(skin.Skin()); }

// Goes through ForceEquip, so putting on a whole look leaves the saved one alone. Null entries are
// skipped. Order also decides conflicts: a headdress that removes hair clears hair listed before
// it, but not hair listed after it.
void CharacterEquiper::EquipSkin(const CharacterSkinData& skin) {
  for (const auto& item : skin.Items)
    if (item) ForceEquip(*item);
}

CustomizeItemObject* CharacterEquiper::RemoveCustomizeItemObject(CharacterCustomizeItemType kind) {
  return objectEquiper->RemoveCustomizeItemObject(kind);
}

CustomizeItemObject* CharacterEquiper::SwitchCustomizeItemObject(CustomizeItemObject& instance) {
  return objectEquiper->SwitchCustomizeItemObject(instance);
}

}  // namespace Game::Scripts::CustomizeCharacterSystem
