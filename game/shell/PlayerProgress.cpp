/*
 * Fills the null parts of a player record with default-constructed objects, so that right after
 * InitializeFields() all seven can be dereferenced without a check.
 */
#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Infrastructure {

void PlayerProgress::InitializeFields() {
  auto create = [](auto& part) {
    using Part = typename std::remove_reference_t<decltype(part)>::element_type;
    if (!part) part = std::make_shared<Part>();
  };
  create(GameData);
  create(InventoryData);
  create(TimeTrackData);
  create(DailyRewardData);
  create(SettingData);
  create(LevelUpData);
  create(CheckpointData);
}

}  // namespace Game::Scripts::Infrastructure
