#pragma once
// TradeResourcesInfo: one trade of the shop: fromCount of one currency for toCount of another.
#include <cstdint>

#include "game/shell/Currency/ResourceType.h"

namespace Game::Scripts::Menu::Shop {

struct TradeResourcesInfo {
  using IsDataStruct = void;
  GameResources::ResourceType fromResources = GameResources::ResourceType::Coins;
  std::int32_t fromCount = 0;
  GameResources::ResourceType toResources = GameResources::ResourceType::Diamonds;
  std::int32_t toCount = 0;
};

}  // namespace Game::Scripts::Menu::Shop
