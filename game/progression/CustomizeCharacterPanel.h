#pragma once
// CustomizeCharacterPanel: the main menu's customization window. A category button opens the
// item area of its slot kind and selects the button of the item the saved look holds there;
// selecting an item puts it on the menu character. An available item is also recorded in the
// saved look; a locked one is only tried on, with the buy button offering it for its price,
// and is recorded once bought. The level character is never dressed from here: it puts on the
// saved look when the level starts.
//
// The item name label shows the name of the item last selected in the open category.
//
// Open and Close show and hide the window and, opposite to it, the menu page it covers, so the
// menu character stays in view beside the window.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace ORBEX::Localization {
class LanguageTextKey;
}

namespace Game::Scripts::CustomizeCharacterSystem {
class CharacterEquiper;
class CustomizeCharacterService;
class CustomizeItemDataSO;
class ICustomData;
}  // namespace Game::Scripts::CustomizeCharacterSystem

namespace Game::Scripts::CustomizeCharacterSystem::UI {

class BuyItemButton;
class CustomizeItemButton;
class SelectCategoryButton;
class SelectCustomizeItemsArea;

class CustomizeCharacterPanel : public Engine::Behaviour {
 public:
  void ChangeCustomizeCategory(SelectCategoryButton* selectCategoryButton);
  void ForceSelectToEquipedItem();
  void CurrentCustomizeItemsAreaSelectItem(CustomizeItemButton* customizeItemButton);
  void Open();
  void Close();

  // Null while the menu character cannot be dressed (reported by the menu character).
  CustomizeCharacterSystem::CharacterEquiper* CharacterEquiper() const;
  SelectCustomizeItemsArea* CurrentCustomizeItemsArea() const { return _currentCustomizeItemsArea; }

  std::vector<Engine::Ref<SelectCategoryButton>> customizeCategoryButtons;
  std::vector<Engine::Ref<SelectCustomizeItemsArea>> selectCustomizeItemsAreas;
  Engine::Ref<BuyItemButton> buyItemButton;
  Engine::Ref<CustomizeCharacterService> customizeCharacterService;
  Engine::AudioClipPtr equipSound;
  Engine::Ref<Engine::GameObject> coveredMenu;
  Engine::Ref<ORBEX::Localization::LanguageTextKey> itemName;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ItemBought(const ICustomData& data);
  void ShowBuyButton(bool shown);
  void ShowItemName(const CustomizeItemDataSO* data);

  SelectCustomizeItemsArea* _currentCustomizeItemsArea = nullptr;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
