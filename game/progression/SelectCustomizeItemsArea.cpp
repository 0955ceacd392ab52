/*
 * Collects the item buttons below its object, relays their selections through one event and lets
 * callers select a button by id, slot or data. Awake builds the list that the other methods walk,
 * and OnEnable and OnDisable pair the subscriptions to it. A forced selection goes through the
 * button's own SetSelected and comes back through CustomizeItemButtonSelected, just as a tap does.
 */
#include "game/progression/SelectCustomizeItemsArea.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/FindComponentExtensions.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

const bool SelectCustomizeItemsArea::registered = Engine::TypeBuilder<SelectCustomizeItemsArea>(
                                                      "SelectCustomizeItemsArea")
                                                      .Base<Engine::Behaviour>()
                                                      .Field("characterCustomizeItemType",
                                                             &SelectCustomizeItemsArea::characterCustomizeItemType)
                                                      .Done();

// The list is taken here once, so a button added below the area later is not in it.
void SelectCustomizeItemsArea::Awake() {
  // Descendants only: the area's own object is no item button.
  customizeItemButtons = ::Extensions::FindComponentExtensions::FindAllComponentsInChildren<CustomizeItemButton>(
      *GetGameObject()->GetTransform(), false);
}

void SelectCustomizeItemsArea::OnEnable() {
  for (CustomizeItemButton* button : customizeItemButtons)
    button->OnSelected().Add({this, &SelectCustomizeItemsArea::CustomizeItemButtonSelected});
  if (_currentCustomizeItemButtonSelected) CustomizeItemButtonSelected(_currentCustomizeItemButtonSelected);
}

void SelectCustomizeItemsArea::OnDisable() {
  for (CustomizeItemButton* button : customizeItemButtons)
    button->OnSelected().Remove({this, &SelectCustomizeItemsArea::CustomizeItemButtonSelected});
  // With this cleared, the next OnEnable has nothing to announce. The button's own selected flag
  // is not touched.
  _currentCustomizeItemButtonSelected = nullptr;
}

// The field is set before the listeners run, so whatever they trigger in this area sees the new
// selection.
void SelectCustomizeItemsArea::CustomizeItemButtonSelected(CustomizeItemButton* button) {
  _currentCustomizeItemButtonSelected = button;
  _onSelectItem.Invoke(button);
}

// Compares the id alone. Where slots reuse ids, as with Neck 1 and Belt 1, whichever comes first
// in the list wins; the overload with a slot tells them apart.
void SelectCustomizeItemsArea::ForceSelectItemById(int id) {
  for (CustomizeItemButton* button : customizeItemButtons) {
    const CustomizeItemDataSO* data = button->CustomizeItemData();
    if (data && data->ID() == id) return button->SetSelected();
  }
}

void SelectCustomizeItemsArea::ForceSelectItemById(AccessoryType slot, int id) {
  for (CustomizeItemButton* button : customizeItemButtons) {
    // The cast gives null both for a button without data and for an item that is no accessory, so
    // one check skips both.
    const auto* data = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(button->CustomizeItemData());
    if (data && data->GetAccessoryType() == slot && data->ID() == id) return button->SetSelected();
  }
}

void SelectCustomizeItemsArea::ForceSelectItem(const CustomizeItemDataSO& data) {
  // Compares addresses, so a separate data object with the same id does not match.
  for (CustomizeItemButton* button : customizeItemButtons)
    if (button->CustomizeItemData() == &data) return button->SetSelected();
}

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
