#pragma once
// PlayerProgress: the player's saved record, seven parts each owned by the service that
// changes it. A new record has every part empty (a record read from a save keeps a part
// the save lacks empty too); InitializeFields() creates the missing ones with their
// defaults. The parts are shared so that their owners may keep them across saves.
//
// Its JSON text is the game form of Engine::Json: the parts in the order below, each with
// its fields in their own order, so every later version reads what this one wrote.
#include <memory>

#include "game/shell/CheckpointData.h"
#include "game/shell/DailyRewardData.h"
#include "game/shell/GameData.h"
#include "game/shell/InventoryData.h"
#include "game/shell/LevelUpData.h"
#include "game/shell/SettingData.h"
#include "game/shell/TimeTrackData.h"

namespace Game::Scripts::Infrastructure {

struct PlayerProgress {
  // Named like their types, as the stored keys are: the types are qualified here.
  std::shared_ptr<Infrastructure::GameData> GameData;
  std::shared_ptr<Infrastructure::InventoryData> InventoryData;
  std::shared_ptr<Infrastructure::TimeTrackData> TimeTrackData;
  std::shared_ptr<Infrastructure::DailyRewardData> DailyRewardData;
  std::shared_ptr<Infrastructure::SettingData> SettingData;
  std::shared_ptr<Infrastructure::LevelUpData> LevelUpData;
  std::shared_ptr<Infrastructure::CheckpointData> CheckpointData;

  // Creates every empty part with its defaults, in the order above; present parts stay.
  void InitializeFields();

  static void JsonFields(auto& field) {
    field("GameData", &PlayerProgress::GameData);
    field("InventoryData", &PlayerProgress::InventoryData);
    field("TimeTrackData", &PlayerProgress::TimeTrackData);
    field("DailyRewardData", &PlayerProgress::DailyRewardData);
    field("SettingData", &PlayerProgress::SettingData);
    field("LevelUpData", &PlayerProgress::LevelUpData);
    field("CheckpointData", &PlayerProgress::CheckpointData);
  }
};

}  // namespace Game::Scripts::Infrastructure
