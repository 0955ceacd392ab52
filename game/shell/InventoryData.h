#pragma once
// InventoryData: item id -> count of the items the player holds.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Game::Scripts::Infrastructure {

struct InventoryData {
  std::map<std::string, std::int32_t> Inventory;

  InventoryData() = default;
  explicit InventoryData(std::map<std::string, std::int32_t> inventory) : Inventory(std::move(inventory)) {}

  static void JsonFields(auto& field) { field("Inventory", &InventoryData::Inventory); }
};

}  // namespace Game::Scripts::Infrastructure
