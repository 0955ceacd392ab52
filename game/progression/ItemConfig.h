#pragma once
// ItemConfig: one inventory item other than a brainrot (weapons, pets), with the properties of
// its kind. Chest drops and daily rewards name items by these assets and read their Id and Icon.
//
//   { "type": "ItemConfig", "Id": "Sword", "ItemType": "Weapon", "ShowInInventory": true,
//     "WeaponProperties": { "Damage": 5, "FireRate": 1.5, "AmmoCapacity": 0 } }
#include <cstdint>
#include <string>

#include "game/progression/ItemType.h"
#include "game/progression/PrefabConfig.h"

namespace Game::Scripts::Infrastructure::ItemProperties {

struct WeaponProperties {
  using IsDataStruct = void;
  std::int32_t Damage = 0;
  float FireRate = 0;
  std::int32_t AmmoCapacity = 0;
};

struct PetProperties {
  using IsDataStruct = void;
  float DamageBonus = 0;
};

}  // namespace Game::Scripts::Infrastructure::ItemProperties

namespace Game::Scripts::Infrastructure::Configs {

class ItemConfig : public PrefabConfig {
 public:
  std::string Id;
  Infrastructure::ItemType ItemType = Infrastructure::ItemType::Weapon;
  bool ShowInInventory = false;
  ItemProperties::WeaponProperties WeaponProperties;
  ItemProperties::PetProperties PetProperties;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure::Configs
