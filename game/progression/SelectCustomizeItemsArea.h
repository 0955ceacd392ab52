#pragma once
// SelectCustomizeItemsArea: the item buttons of one category. While enabled it passes on which
// of its buttons got selected, and re-announces the last one when enabled again so the window
// can re-equip it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/progression/AccessoryType.h"
#include "game/progression/CharacterCustomizeItemType.h"

namespace Game::Scripts::CustomizeCharacterSystem {
class CustomizeItemDataSO;
}

namespace Game::Scripts::CustomizeCharacterSystem::UI {

class CustomizeItemButton;

class SelectCustomizeItemsArea : public Engine::Behaviour {
 public:
  CharacterCustomizeItemType GetCharacterCustomizeItemType() const { return characterCustomizeItemType; }
  const std::vector<CustomizeItemButton*>& CustomizeItemButtons() const { return customizeItemButtons; }
  Engine::Event<CustomizeItemButton*>& OnSelectItem() { return _onSelectItem; }

  // Each selects the first matching button as a tap would; no match selects nothing.
  void ForceSelectItemById(int id);
  void ForceSelectItemById(AccessoryType slot, int id);
  void ForceSelectItem(const CustomizeItemDataSO& data);

  CharacterCustomizeItemType characterCustomizeItemType = CharacterCustomizeItemType::None;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CustomizeItemButtonSelected(CustomizeItemButton* button);

  std::vector<CustomizeItemButton*> customizeItemButtons;
  CustomizeItemButton* _currentCustomizeItemButtonSelected = nullptr;
  Engine::Event<CustomizeItemButton*> _onSelectItem;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
