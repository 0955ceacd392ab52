/*
 * Runs the customization window by passing events between category buttons, item areas, the buy
 * button and the menu character's equiper. A category button leads to ChangeCustomizeCategory,
 * which swaps the open area and forces the saved item's selection; that selection comes back
 * through the area's event and dresses the character. The open area is the shared state: the
 * handler is attached to that area alone, and only while the window is enabled. OnEnable and
 * OnDisable therefore have to mirror each other.
 */
#include "game/progression/CustomizeCharacterPanel.h"

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/LanguageTextKey.h"
#include "game/progression/AccessoryType.h"
#include "game/progression/BuyItemButton.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacterSaveLoad.h"
#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeItemDataSO.h"
#include "game/progression/Menu/CustomizeCharacterService.h"
#include "game/progression/SelectCategoryButton.h"
#include "game/progression/SelectCustomizeItemsArea.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

const bool CustomizeCharacterPanel::registered =
    Engine::TypeBuilder<CustomizeCharacterPanel>("CustomizeCharacterPanel")
        .Base<Engine::Behaviour>()
        .Field("customizeCategoryButtons", &CustomizeCharacterPanel::customizeCategoryButtons)
        .Field("selectCustomizeItemsAreas", &CustomizeCharacterPanel::selectCustomizeItemsAreas)
        .Field("buyItemButton", &CustomizeCharacterPanel::buyItemButton)
        .Field("customizeCharacterService", &CustomizeCharacterPanel::customizeCharacterService)
        .Field("equipSound", &CustomizeCharacterPanel::equipSound)
        .Field("coveredMenu", &CustomizeCharacterPanel::coveredMenu)
        .Field("itemName", &CustomizeCharacterPanel::itemName)
        .Method("Open", &CustomizeCharacterPanel::Open)
        .Method("Close", &CustomizeCharacterPanel::Close)
        .Done();

CharacterEquiper* CustomizeCharacterPanel::CharacterEquiper() const {
  // Asked for anew on each use rather than stored, so callers must handle null every time.
  return customizeCharacterService ? customizeCharacterService->CharacterEquiper() : nullptr;
}

void CustomizeCharacterPanel::Open() {
  if (coveredMenu) coveredMenu->SetActive(false);
  // Activating the object leads to OnEnable, and on the first opening also to Start, which picks
  // the first category.
  GetGameObject()->SetActive(true);
}

void CustomizeCharacterPanel::Close() {
  GetGameObject()->SetActive(false);
  if (coveredMenu) coveredMenu->SetActive(true);
}

void CustomizeCharacterPanel::OnEnable() {
  for (const auto& button : customizeCategoryButtons)
    if (button) button->OnSelected().Add({this, &CustomizeCharacterPanel::ChangeCustomizeCategory});
  // There is no open area the first time, and Start opens one later. On a reopening the earlier
  // area is still set and only needs its handler back.
  if (_currentCustomizeItemsArea) {
    _currentCustomizeItemsArea->OnSelectItem().Add(
        {this, &CustomizeCharacterPanel::CurrentCustomizeItemsAreaSelectItem});
    // Comes after the handler is attached, since a selection made earlier would not reach the
    // character.
    ForceSelectToEquipedItem();
  }
  if (buyItemButton) buyItemButton->OnItemIsBuying().Add({this, &CustomizeCharacterPanel::ItemBought});
}

// Removes exactly what OnEnable added; a handler left behind would run twice after the next
// opening.
void CustomizeCharacterPanel::OnDisable() {
  for (const auto& button : customizeCategoryButtons)
    if (button) button->OnSelected().Remove({this, &CustomizeCharacterPanel::ChangeCustomizeCategory});
  if (_currentCustomizeItemsArea)
    _currentCustomizeItemsArea->OnSelectItem().Remove(
        {this, &CustomizeCharacterPanel::CurrentCustomizeItemsAreaSelectItem});
  if (buyItemButton) buyItemButton->OnItemIsBuying().Remove({this, &CustomizeCharacterPanel::ItemBought});
}

void CustomizeCharacterPanel::Start() {
  if (customizeCategoryButtons.empty() || !customizeCategoryButtons.front()) {
    Engine::Log::Error("CustomizeCharacterPanel on '" + GetGameObject()->Name() + "': no category buttons are set");
    return;
  }
  // Goes through the button's own event, so it relies on OnEnable having subscribed already.
  customizeCategoryButtons.front()->SetSelected();
}

void CustomizeCharacterPanel::ChangeCustomizeCategory(SelectCategoryButton* selectCategoryButton) {
  // The offer and the name belong to the item selected in the category being left, so both are
  // hidden before the new area can show its own.
  ShowBuyButton(false);
  ShowItemName(nullptr);
  if (_currentCustomizeItemsArea) {
    // Detaching first also covers the open category being chosen again: the handler is removed and
    // added back once, not doubled.
    _currentCustomizeItemsArea->OnSelectItem().Remove(
        {this, &CustomizeCharacterPanel::CurrentCustomizeItemsAreaSelectItem});
    _currentCustomizeItemsArea->GetGameObject()->SetActive(false);
    _currentCustomizeItemsArea = nullptr;
  }
  for (const auto& area : selectCustomizeItemsAreas) {
    if (!area || area->GetCharacterCustomizeItemType() != selectCategoryButton->GetCharacterCustomizeItemType())
      continue;
    // Set before the forced selection below, which reads this member to find its area.
    _currentCustomizeItemsArea = area.Get();
    area->OnSelectItem().Add({this, &CustomizeCharacterPanel::CurrentCustomizeItemsAreaSelectItem});
    area->GetGameObject()->SetActive(true);
    ForceSelectToEquipedItem();
    // The first matching area wins. If none matches, no area stays open and the member remains
    // null.
    return;
  }
}

void CustomizeCharacterPanel::ForceSelectToEquipedItem() {
  SelectCustomizeItemsArea* area = _currentCustomizeItemsArea;
  if (!area) return;
  const CharacterCustomizeItemType kind = area->GetCharacterCustomizeItemType();
  // Accessories keep one saved id per slot, so several buttons can be selected together, such as
  // one for the neck and one for the belt. Slots without a saved item are skipped.
  if (kind == CharacterCustomizeItemType::Accessories) {
    for (AccessoryType slot : kAllAccessoryTypes)
      if (CustomizeCharacterSaveLoad::IsHaveSavedItem(slot))
        area->ForceSelectItemById(slot, CustomizeCharacterSaveLoad::LoadEquipItemId(slot));
    return;
  }
  if (CustomizeCharacterSaveLoad::IsHaveSavedItem(kind))
    area->ForceSelectItemById(CustomizeCharacterSaveLoad::LoadEquipItemId(kind));
}

// Handles both taps and forced selections, so opening a category also plays the sound and puts the
// saved item on again.
void CustomizeCharacterPanel::CurrentCustomizeItemsAreaSelectItem(CustomizeItemButton* customizeItemButton) {
  if (equipSound) ORBEX::AudioController::PlaySound(equipSound, ORBEX::StreamGroup::FX, 1, false);
  const CustomizeItemDataSO* data = customizeItemButton->CustomizeItemData();
  ShowItemName(data);
  CustomizeCharacterSystem::CharacterEquiper* equiper = CharacterEquiper();
  if (customizeItemButton->IsAvailable()) {
    // Equip also records the item in the saved look, while ForceEquip below only shows it. Using
    // Equip for a locked item would save something not yet bought.
    if (equiper && data) equiper->Equip(*data);
    ShowBuyButton(false);
    return;
  }
  ShowBuyButton(true);
  // The button is handed over whole, so the offer always matches the item last tried on.
  if (buyItemButton) buyItemButton->SetCustomizeItemButtonToBuy(customizeItemButton);
  if (equiper && data) equiper->ForceEquip(*data);
}

void CustomizeCharacterPanel::ItemBought(const ICustomData& data) {
  // The item is already on the character from the try-on; Equip is called now so that it gets
  // saved.
  if (CustomizeCharacterSystem::CharacterEquiper* equiper = CharacterEquiper()) equiper->Equip(data);
}

void CustomizeCharacterPanel::ShowBuyButton(bool shown) {
  if (buyItemButton) buyItemButton->GetGameObject()->SetActive(shown);
}

void CustomizeCharacterPanel::ShowItemName(const CustomizeItemDataSO* data) {
  if (!itemName) return;
  Engine::GameObject* label = itemName->GetGameObject();
  if (!data) return label->SetActive(false);
  itemName->text_key = data->NameKey();
  // Activating a label that is already active would not enable it again, so its text is refreshed
  // directly.
  if (label->ActiveSelf()) itemName->Refresh(ORBEX::Languages::Language::None);
  else label->SetActive(true);  // enabling the key shows the text
}

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
