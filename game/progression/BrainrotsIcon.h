#pragma once
// BrainrotsIcon: how a wiki card looks and pays at one brainrot level (index = level 0..6):
// its background, the rarity it names, the copy count its progress bar aims at, and the coins
// paid when the card of that level is claimed.
//
//   { "back": "UI/Wiki/CardRare", "rarity": "Rare", "needBrainrots": 10, "reward": 150 }
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "game/progression/BrainrotRarity.h"

namespace Game::Scripts::UI::Inventory {

struct BrainrotsIcon {
  using IsDataStruct = void;
  std::shared_ptr<Engine::Sprite> back;
  BrainrotRarity rarity = BrainrotRarity::basic;
  std::int32_t needBrainrots = 0;
  std::int32_t reward = 0;
};

}  // namespace Game::Scripts::UI::Inventory
