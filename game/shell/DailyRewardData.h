#pragma once
// DailyRewardData: the day of the daily-reward calendar the player has reached.
#include <cstdint>

namespace Game::Scripts::Infrastructure {

struct DailyRewardData {
  std::int32_t CountDay = 0;

  DailyRewardData() = default;
  explicit DailyRewardData(std::int32_t countDay) : CountDay(countDay) {}

  static void JsonFields(auto& field) { field("CountDay", &DailyRewardData::CountDay); }
};

}  // namespace Game::Scripts::Infrastructure
