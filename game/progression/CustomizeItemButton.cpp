/*
 * Narrows the base button's select and deselect conditions to buttons of the same slot, and keeps
 * the lock and worn marks in step with the content item. OnEnable subscribes to the unlock event;
 * the unlock itself or OnDisable ends the subscription, with _listening recording whether one is
 * held.
 */
#include "game/progression/CustomizeItemButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

const bool CustomizeItemButton::registered = Engine::TypeBuilder<CustomizeItemButton>("CustomizeItemButton")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("contentItem", &CustomizeItemButton::_contentItem)
                                                 .Field("lockObject", &CustomizeItemButton::_lockObject)
                                                 .Field("equipedObject", &CustomizeItemButton::_equipedObject)
                                                 .Done();

bool CustomizeItemButton::SameSlot(const CustomizeItemButton& a, const CustomizeItemButton& b) {
  const CustomizeItemDataSO* left = a.CustomizeItemData();
  const CustomizeItemDataSO* right = b.CustomizeItemData();
  // A button without an item belongs to no group, not even its own: compared with itself it still
  // gives false, so neither condition can pass.
  if (!left || !right) return false;
  const auto* leftAccessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(left);
  const auto* rightAccessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(right);
  // Accessories share one kind, so they are told apart by slot: Neck against Belt is false here,
  // where the kind comparison below would say true.
  if (leftAccessory && rightAccessory) return leftAccessory->GetAccessoryType() == rightAccessory->GetAccessoryType();
  return left->GetCharacterCustomizeItemType() == right->GetCharacterCustomizeItemType();
}

bool CustomizeItemButton::IsConditionToSelect(CustomizeItemButton* thisObject, CustomizeItemButton* checkObject) {
  return SameSlot(*thisObject, *checkObject) && SelectableButton::IsConditionToSelect(thisObject, checkObject);
}

bool CustomizeItemButton::IsConditionToDeselect(CustomizeItemButton* thisObject, CustomizeItemButton* checkObject) {
  return SameSlot(*thisObject, *checkObject) && SelectableButton::IsConditionToDeselect(thisObject, checkObject);
}

void CustomizeItemButton::Select() {
  // An unavailable item is still selected by the base call; it just goes without the worn mark
  // until UnlockItem.
  if (IsAvailable() && _equipedObject) _equipedObject->SetActive(true);
  SelectableButton::Select();
}

void CustomizeItemButton::Deselect() {
  if (_equipedObject) _equipedObject->SetActive(false);
  SelectableButton::Deselect();
}

void CustomizeItemButton::OnEnable() {
  // The _listening check stops a repeated enable from adding the handler twice.
  if (!_contentItem || _listening) return;
  _contentItem->OnUnlocked().Add({this, &CustomizeItemButton::UnlockItem});
  _listening = true;
}

void CustomizeItemButton::Start() {
  // With no content item IsAvailable is false, so the lock stays on.
  if (_lockObject) _lockObject->SetActive(!IsAvailable());
}

void CustomizeItemButton::OnDisable() { StopListening(); }

void CustomizeItemButton::UnlockItem() {
  if (_lockObject) _lockObject->SetActive(false);
  // Covers an item selected while it was locked, when Select had to leave the mark off.
  if (IsSelected() && _equipedObject) _equipedObject->SetActive(true);
  StopListening();
}

void CustomizeItemButton::StopListening() {
  // Remove names the same object and method pair that Add was given. A second call finds
  // _listening false and removes nothing.
  if (_contentItem && _listening) _contentItem->OnUnlocked().Remove({this, &CustomizeItemButton::UnlockItem});
  _listening = false;
}

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
