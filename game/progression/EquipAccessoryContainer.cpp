/*
 * Shows one accessory per slot and swaps the slot's default objects out while it is worn.
 * AccessoriesEquipObjectContainer routes an item template to the container of its accessory type.
 * That container reuses an instance made earlier for the same data or instantiates one, and
 * TryChangeCustomizeObject then makes it the current one. RemoveObject and SwitchObject work on
 * instances directly and return the one that was worn, for the caller to deal with.
 */
#include "game/progression/EquipAccessoryContainer.h"

#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/MadeItemObjects.h"

namespace Game::Scripts::CustomizeCharacterSystem {

void EquipAccessoryContainer::SetCustomizeObject(CustomizeItemObjectAccessory& itemTemplate) {
  const CustomizeItemDataSO* data = itemTemplate.CustomizeItemData().get();
  CustomizeItemObjectAccessory* current = CurrentItemObject();
  // Items are matched by the address of their data asset, not by instance, so asking for what is
  // already worn changes nothing.
  if (current && current->CustomizeItemData().get() == data) return;
  CustomizeItemObjectAccessory* instance = nullptr;
  // Instances taken off earlier are only deactivated, so they are looked up here before a new copy
  // is made.
  for (const auto& made : _customizeItemObjects)
    if (made && made->CustomizeItemData().get() == data) instance = made.Get();
  if (!instance) {
    Engine::GameObject* copy = Engine::Instantiate(*itemTemplate.GetGameObject(), parentObjects.Get(), false);
    instance = copy ? copy->GetComponent<CustomizeItemObjectAccessory>() : nullptr;
    // A copy without the accessory component ends the change here, and what was worn before stays
    // on.
    if (!instance) return;
    _customizeItemObjects.emplace_back(instance);
  }
  TryChangeCustomizeObject(*instance);
}

// The order matters. SetEmpty hides the old item and shows the defaults, so the defaults must be
// hidden after it. Activating the instance also has to follow, or re-equipping the current one
// would leave it hidden.
void EquipAccessoryContainer::TryChangeCustomizeObject(CustomizeItemObjectAccessory& instance) {
  SetEmpty();
  instance.GetGameObject()->SetActive(true);
  ShowDefaultObjects(false);
  _currentItemObject = Engine::Ref<CustomizeItemObjectAccessory>(&instance);
}

void EquipAccessoryContainer::ShowDefaultObjects(bool show) {
  for (const auto& object : defaultObjects)
    if (object) object->SetActive(show);
}

void EquipAccessoryContainer::SetEmpty() {
  if (CustomizeItemObjectAccessory* shown = CurrentItemObject()) shown->GetGameObject()->SetActive(false);
  _currentItemObject.Reset();
  ShowDefaultObjects(true);
}

// Unlike SetEmpty, this leaves the default objects as they are, so a caller that wants the bare
// slot to show them must ask for that separately.
CustomizeItemObjectAccessory* EquipAccessoryContainer::RemoveObject() {
  CustomizeItemObjectAccessory* shown = CurrentItemObject();
  if (!shown) return nullptr;
  shown->GetGameObject()->SetActive(false);
  _currentItemObject.Reset();
  return shown;
}

CustomizeItemObjectAccessory* EquipAccessoryContainer::SwitchObject(CustomizeItemObjectAccessory& instance) {
  // Read before the change, because TryChangeCustomizeObject clears the current item through
  // SetEmpty.
  CustomizeItemObjectAccessory* previous = CurrentItemObject();
  // The instance comes from outside and is not added to the list of made objects here, so
  // SetCustomizeObject will not find it for reuse unless it was already listed.
  AttachAtOrigin(*instance.GetTransform(), parentObjects.Get());
  TryChangeCustomizeObject(instance);
  return previous;
}

std::vector<CustomizeItemObjectAccessory*> EquipAccessoryContainer::CustomizeItemObjects() const {
  return LiveItemObjects(_customizeItemObjects);
}

EquipAccessoryContainer* AccessoriesEquipObjectContainer::ContainerOf(AccessoryType slot) const {
  // The first container with the slot's type wins, and empty entries are skipped.
  for (const auto& container : containers)
    if (container && container->GetAccessoryType() == slot) return container.Get();
  return nullptr;
}

void AccessoriesEquipObjectContainer::SetCustomObject(CustomizeItemObjectAccessory& itemTemplate) {
  // Data that is null or not of the accessory kind gives null from the cast, and the request is
  // dropped.
  auto* data = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(itemTemplate.CustomizeItemData().get());
  if (!data) return;
  // A type with no container is ignored, so a character may support only some slots.
  if (EquipAccessoryContainer* container = ContainerOf(data->GetAccessoryType()))
    container->SetCustomizeObject(itemTemplate);
}

void AccessoriesEquipObjectContainer::EquipEmpty(AccessoryType slot) {
  if (EquipAccessoryContainer* container = ContainerOf(slot)) container->SetEmpty();
}

// Only the set-up fields are registered; the made instances and the current item are runtime state
// and are left out.
const bool EquipAccessoryContainer::registered = Engine::TypeBuilder<EquipAccessoryContainer>("EquipAccessoryContainer")
                                                     .Base<Engine::Component>()
                                                     .Field("accessoryType", &EquipAccessoryContainer::accessoryType)
                                                     .Field("rebuildTypes", &EquipAccessoryContainer::rebuildTypes)
                                                     .Field("defaultObjects", &EquipAccessoryContainer::defaultObjects)
                                                     .Field("parentObjects", &EquipAccessoryContainer::parentObjects)
                                                     .Done();

// The order of this list matters if two containers share a type, since ContainerOf stops at the
// first match.
const bool AccessoriesEquipObjectContainer::registered = Engine::TypeBuilder<AccessoriesEquipObjectContainer>(
                                                             "AccessoriesEquipObjectContainer")
                                                             .Base<Engine::Component>()
                                                             .Field("containers",
                                                                    &AccessoriesEquipObjectContainer::containers)
                                                             .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
