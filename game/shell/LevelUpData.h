#pragma once
// LevelUpData: item id -> the level the player raised it to.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Game::Scripts::Infrastructure {

struct LevelUpData {
  std::map<std::string, std::int32_t> Levels;

  LevelUpData() = default;
  explicit LevelUpData(std::map<std::string, std::int32_t> levels) : Levels(std::move(levels)) {}

  static void JsonFields(auto& field) { field("Levels", &LevelUpData::Levels); }
};

}  // namespace Game::Scripts::Infrastructure
