#pragma once
// SelectCategoryButton: a category tab of the customization window; it opens the item area of
// its slot kind. All category buttons form one radio group.
#include "game/progression/CharacterCustomizeItemType.h"
#include "game/progression/SelectableButton.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

class SelectCategoryButton : public SelectableButton<SelectCategoryButton> {
 public:
  CharacterCustomizeItemType GetCharacterCustomizeItemType() const { return characterCustomizeItemType; }

  CharacterCustomizeItemType characterCustomizeItemType = CharacterCustomizeItemType::None;

  static const bool registered;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
