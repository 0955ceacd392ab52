#pragma once
// CustomizeItemMaterialButton: the button of a colour item (skin, hair, eyes, shirt, trousers).
#include <memory>

#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeMaterialItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

class CustomizeItemMaterialButton : public CustomizeItemButton {
 public:
  const CustomizeItemDataSO* CustomizeItemData() const override { return customizeItemData.get(); }

  std::shared_ptr<CustomizeMaterialItemDataSO> customizeItemData;

  static const bool registered;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
