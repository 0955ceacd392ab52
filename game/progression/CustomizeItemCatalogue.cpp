/*
 * Answers look-ups by kind, slot, id or chance from two stores: live template objects and material
 * data assets. Template look-ups go through CustomizeItemObjects, which builds the live copies
 * when needed and returns those still alive; material look-ups read their list directly. The _set
 * and _fromFiles flags with the _holder reference decide when a build is due.
 */
#include "game/progression/CustomizeItemCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/game/EnumerableExtensions.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeCharacterBuffer.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

// The kind must match as well as the id, since ids repeat between kinds: Hair 1 and Headdress 1
// are different items. An item without data matches nothing.
bool Matches(const CustomizeItem& item, CharacterCustomizeItemType kind, int id) {
  const auto& data = item.CustomizeItemData();
  return data && data->GetCharacterCustomizeItemType() == kind && data->ID() == id;
}

}  // namespace

void CustomizeItemCatalogue::SetCustomizeItemObjects(const std::vector<CustomizeItem*>& templates) {
  _liveTemplates.clear();
  for (CustomizeItem* item : templates) _liveTemplates.emplace_back(item);
  // Set even for an empty list, which then means an empty catalogue and not a return to the files.
  // With _fromFiles false, a missing holder does not trigger a rebuild either.
  _set = true;
  _fromFiles = false;
}

void CustomizeItemCatalogue::MakeTemplatesLive() {
  _liveTemplates.clear();
  // The flags are set before the early return, so a catalogue with no template files is not
  // rebuilt on each look-up.
  _set = true;
  _fromFiles = false;
  if (customizeItemObjects.empty()) return;
  _fromFiles = true;
  Engine::GameObject* holder = Engine::GameObject::Create("[" + CatalogueName() + " templates]");
  // Switched off before anything is made under it, so the templates are never active in the
  // hierarchy.
  holder->SetActive(false);
  if (Engine::Transform* parent = TemplateHolderParent()) holder->GetTransform()->SetParent(parent, false);
  else Engine::Object::DontDestroyOnLoad(holder);
  _holder = Engine::Ref<Engine::GameObject>(holder);
  for (const auto& file : customizeItemObjects) {
    if (!file) continue;  // the load already named the missing file
    Engine::GameObject* live = Engine::Instantiate(*file, holder->GetTransform());
    auto* item = live ? live->GetComponent<CustomizeItem>() : nullptr;
    if (!item) {
      Engine::Log::Error(CatalogueName() + ": the look template " + file->Path() +
                         " has no CustomizeItem on its root object; it is left out");
      // Otherwise the rejected object would stay under the holder for as long as the holder lives.
      if (live) Engine::Object::Destroy(live);
      continue;
    }
    _liveTemplates.emplace_back(item);
  }
}

std::vector<CustomizeItem*> CustomizeItemCatalogue::CustomizeItemObjects() {
  // Made again when the holder went with its scene.
  if (!_set || (_fromFiles && !_holder)) MakeTemplatesLive();
  // The result is a fresh list of plain pointers, good only while the templates live. Destroyed
  // ones are skipped, so templates given in code can dwindle without being replaced.
  std::vector<CustomizeItem*> out;
  out.reserve(_liveTemplates.size());
  for (const auto& item : _liveTemplates)
    if (CustomizeItem* live = item.Get()) out.push_back(live);
  return out;
}

std::shared_ptr<CustomizeMaterialItemDataSO> CustomizeItemCatalogue::GetRandomMaterial(
    CharacterCustomizeItemType kind) const {
  return EnumerableExtensions::GetRandomElement(customizeMaterialItemDatasSo, [kind](const auto& item) {
    return item && item->GetCharacterCustomizeItemType() == kind;
  });
}

CustomizeItem* CustomizeItemCatalogue::GetRandomItem(CharacterCustomizeItemType kind) {
  return EnumerableExtensions::GetRandomElement(CustomizeItemObjects(), [kind](CustomizeItem* item) {
    return item->CustomizeItemData() && item->CustomizeItemData()->GetCharacterCustomizeItemType() == kind;
  });
}

std::shared_ptr<CustomizeMaterialItemDataSO> CustomizeItemCatalogue::GetMaterialDataByTypeID(
    CharacterCustomizeItemType kind, int id) const {
  for (const auto& item : customizeMaterialItemDatasSo)
    if (item && item->GetCharacterCustomizeItemType() == kind && item->ID() == id) return item;
  return nullptr;
}

std::shared_ptr<CustomizeItemDataSO> CustomizeItemCatalogue::GetDataByTypeID(CharacterCustomizeItemType kind, int id) {
  // Object kinds are tried first, then material kinds; None and unknown values pass neither test
  // and give null.
  if (CustomizeCharacterBuffer::IsValidItemTypeToObject(kind)) {
    CustomizeItem* item = GetCustomizeItemObjectByTypeId(kind, id);
    return item ? item->CustomizeItemData() : nullptr;
  }
  if (CustomizeCharacterBuffer::IsValidItemTypeToMaterial(kind)) return GetMaterialDataByTypeID(kind, id);
  return nullptr;
}

std::shared_ptr<CustomizeItemDataSO> CustomizeItemCatalogue::GetDataByTypeID(AccessoryType slot, int id) {
  for (CustomizeItem* item : CustomizeItemObjects()) {
    // A slot mismatch must not end the search: Neck and Belt can both have an id 3, so asking for
    // Belt 3 passes over the neck item and goes on.
    if (!Matches(*item, CharacterCustomizeItemType::Accessories, id)) continue;
    auto* accessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(item->CustomizeItemData().get());
    if (accessory && accessory->GetAccessoryType() == slot) return item->CustomizeItemData();
  }
  return nullptr;
}

CustomizeItem* CustomizeItemCatalogue::GetCustomizeItemObjectByTypeId(CharacterCustomizeItemType kind, int id) {
  for (CustomizeItem* item : CustomizeItemObjects())
    if (Matches(*item, kind, id)) return item;
  return nullptr;
}

}  // namespace Game::Scripts::CustomizeCharacterSystem
