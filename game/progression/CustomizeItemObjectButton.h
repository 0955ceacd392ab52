#pragma once
// CustomizeItemObjectButton: the button of an object item (hair, a hat, shoes, an accessory) or
// of a slot's empty item.
#include <memory>

#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {

class CustomizeItemObjectButton : public CustomizeItemButton {
 public:
  const CustomizeItemDataSO* CustomizeItemData() const override { return customizeItemData.get(); }

  std::shared_ptr<CustomizeItemDataSO> customizeItemData;

  static const bool registered;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
