/*
 * Fills a character's slot with item instances, treating two templates as the same item when they
 * share one data asset. SetCustomizeObject finds or makes the instance, and SwitchObject brings
 * one from elsewhere; both end in TryChangeCustomizeObject, which empties the slot, shows the
 * newcomer and records it. Subclasses supply the steps that differ: the single slot toggles the
 * whole object, while the double slot moves two halves under separate anchors and toggles those.
 */
#include "game/progression/EquipObjectContainer.h"

#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/DoubleCustomizeItemObject.h"
#include "game/progression/MadeItemObjects.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Clears the local offset and rotation so that the object sits exactly on the anchor. With no
// anchor set, the object stays where it is.
void PlaceUnder(Engine::GameObject* object, Engine::Transform* anchor) {
  if (!object || !anchor) return;
  Engine::Transform* t = object->GetTransform();
  t->SetParent(anchor, false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace

void EquipObjectContainer::SetCustomizeObject(CustomizeItemObject& itemTemplate) {
  const CustomizeItemDataSO* data = itemTemplate.CustomizeItemData().get();
  CustomizeItemObject* current = CurrentItemObject();
  // Compares data assets, not objects, because the current item is an instance and never the
  // template itself.
  if (current && current->CustomizeItemData().get() == data) return;
  CustomizeItemObject* instance = nullptr;
  for (const auto& made : _customizeItemObjects)
    if (made && made->CustomizeItemData().get() == data) instance = made.Get();
  if (!instance) {
    Engine::GameObject* copy = Engine::Instantiate(*itemTemplate.GetGameObject(), parentObjects.Get(), false);
    instance = copy ? copy->GetComponent<CustomizeItemObject>() : nullptr;
    // Leaving here, before TryChangeCustomizeObject, keeps the previous item on show when no
    // usable instance could be made.
    if (!instance) return;
    SetCustomObject(*instance);
    _customizeItemObjects.emplace_back(instance);
  }
  TryChangeCustomizeObject(*instance);
}

// The order matters. SetEmpty shows the default objects and clears the current item, so hiding the
// defaults and recording the instance must follow it. Going from hat A to hat B: A hides, the bare
// head shows, B shows, the head hides, B is recorded.
void EquipObjectContainer::TryChangeCustomizeObject(CustomizeItemObject& instance) {
  SetEmpty();
  ChangeCustomizeObject(instance);
  ShowDefaultObjects(false);
  _currentItemObject = Engine::Ref<CustomizeItemObject>(&instance);
}

void EquipObjectContainer::ShowDefaultObjects(bool show) {
  for (const auto& object : defaultObjects) SetActive(object.Get(), show);
}

// An instance made by this slot stays in _customizeItemObjects after removal, so a later
// SetCustomizeObject for the same item shows it again instead of making another.
CustomizeItemObject* EquipObjectContainer::RemoveObject() {
  CustomizeItemObject* shown = CurrentItemObject();
  if (!shown) return nullptr;
  SetActive(shown->GetGameObject(), false);
  ClearCurrent();
  ShowDefaultObjects(true);
  return shown;
}

// The instance is not added to _customizeItemObjects, so SetCustomizeObject will not find it there
// for later reuse.
CustomizeItemObject* EquipObjectContainer::SwitchObject(CustomizeItemObject& instance) {
  // Read first, since TryChangeCustomizeObject overwrites the current item.
  CustomizeItemObject* previous = CurrentItemObject();
  AttachAtOrigin(*instance.GetTransform(), parentObjects.Get());
  TryChangeCustomizeObject(instance);
  return previous;
}

std::vector<CustomizeItemObject*> EquipObjectContainer::CustomizeItemObjects() const {
  return LiveItemObjects(_customizeItemObjects);
}

const std::type_info& SingleEquipObjectContainer::Type() const { return typeid(CustomizeItemObject); }

void SingleEquipObjectContainer::ChangeCustomizeObject(CustomizeItemObject& instance) {
  SetActive(instance.GetGameObject(), true);
}

// Works on an empty slot too: nothing is hidden, and the default objects are shown.
void SingleEquipObjectContainer::SetEmpty() {
  if (CustomizeItemObject* shown = CurrentItemObject()) SetActive(shown->GetGameObject(), false);
  ClearCurrent();
  ShowDefaultObjects(true);
}

const std::type_info& DoubleEquipObjectContainer::Type() const { return typeid(DoubleCustomizeItemObject); }

// An instance that is not a pair is left untouched. Either half may be null, as both helpers
// accept that.
void DoubleEquipObjectContainer::PlaceSides(CustomizeItemObject& instance) {
  auto* pair = dynamic_cast<DoubleCustomizeItemObject*>(&instance);
  if (!pair) return;
  PlaceUnder(pair->LeftSideObject(), leftSideObjectContainer.Get());
  PlaceUnder(pair->RightSideObject(), rightSideObjectContainer.Get());
  SetActive(pair->LeftSideObject(), true);
  SetActive(pair->RightSideObject(), true);
}

void DoubleEquipObjectContainer::SetCustomObject(CustomizeItemObject& instance) { PlaceSides(instance); }

// Placing again is needed for a reused pair, because RemoveObject moves its halves back under the
// pair. For a new instance it repeats what SetCustomObject just did.
void DoubleEquipObjectContainer::ChangeCustomizeObject(CustomizeItemObject& instance) { PlaceSides(instance); }

// With no pair on show this returns early and leaves the default objects as they are, unlike the
// single slot.
void DoubleEquipObjectContainer::SetEmpty() {
  auto* pair = dynamic_cast<DoubleCustomizeItemObject*>(CurrentItemObject());
  if (!pair) return;
  SetActive(pair->LeftSideObject(), false);
  SetActive(pair->RightSideObject(), false);
  ShowDefaultObjects(true);
  ClearCurrent();
}

CustomizeItemObject* DoubleEquipObjectContainer::RemoveObject() {
  auto* pair = dynamic_cast<DoubleCustomizeItemObject*>(CurrentItemObject());
  if (!pair) return nullptr;
  for (Engine::GameObject* side : {pair->LeftSideObject(), pair->RightSideObject()}) {
    if (!side) continue;
    side->SetActive(false);
    // The halves hang under the slot's anchors, so they must rejoin the pair or the caller would
    // receive it without them.
    side->GetTransform()->SetParent(pair->GetTransform(), false);
  }
  // The base version looks up the current item itself, so the slot must not be cleared before this
  // call.
  return EquipObjectContainer::RemoveObject();
}

// Registered ahead of the two subclasses, which name it as their base; initialisation within one
// file runs from top to bottom. The current item and the made instances are run-time state and are
// not registered.
const bool EquipObjectContainer::registered = Engine::TypeBuilder<EquipObjectContainer>("EquipObjectContainer")
                                                  .Base<Engine::Component>()
                                                  .Field("customizeItemType", &EquipObjectContainer::customizeItemType)
                                                  .Field("rebuildTypes", &EquipObjectContainer::rebuildTypes)
                                                  .Field("defaultObjects", &EquipObjectContainer::defaultObjects)
                                                  .Field("parentObjects", &EquipObjectContainer::parentObjects)
                                                  .Done();

const bool SingleEquipObjectContainer::registered =
    Engine::TypeBuilder<SingleEquipObjectContainer>("SingleEquipObjectContainer").Base<EquipObjectContainer>().Done();

const bool DoubleEquipObjectContainer::registered =
    Engine::TypeBuilder<DoubleEquipObjectContainer>("DoubleEquipObjectContainer")
        .Base<EquipObjectContainer>()
        .Field("leftSideObjectContainer", &DoubleEquipObjectContainer::leftSideObjectContainer)
        .Field("rightSideObjectContainer", &DoubleEquipObjectContainer::rightSideObjectContainer)
        .Done();

}  // namespace Game::Scripts::CustomizeCharacterSystem
