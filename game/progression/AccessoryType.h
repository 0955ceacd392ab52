#pragma once
// AccessoryType: the accessory slots inside the slot kind Accessories. The member names are
// stored data, like those of CharacterCustomizeItemType.
#include <array>

namespace Game::Scripts::CustomizeCharacterSystem {

enum class AccessoryType {
  None = 0,
  Neck = 1,
  Glass = 2,
  Belt = 3,
  Wrist = 4,
  Ear = 5,
  Spine = 6,
  Tail = 7,
  Head = 8,
};

// Every member in ascending value order.
inline constexpr std::array<AccessoryType, 9> kAllAccessoryTypes{AccessoryType::None,  AccessoryType::Neck,
                                                                 AccessoryType::Glass, AccessoryType::Belt,
                                                                 AccessoryType::Wrist, AccessoryType::Ear,
                                                                 AccessoryType::Spine, AccessoryType::Tail,
                                                                 AccessoryType::Head};

}  // namespace Game::Scripts::CustomizeCharacterSystem
