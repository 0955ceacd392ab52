#pragma once
// CustomizeAccessoryObjectDataSO: an accessory, shown as an object in one accessory slot.
#include "game/progression/AccessoryType.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeAccessoryObjectDataSO : public CustomizeItemDataSO {
 public:
  AccessoryType GetAccessoryType() const { return accessoryType; }
  void SetAccessoryType(AccessoryType slot) { accessoryType = slot; }

  static const bool registered;

 private:
  AccessoryType accessoryType = AccessoryType::None;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
