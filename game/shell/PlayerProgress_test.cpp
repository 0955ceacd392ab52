/*
 * Pins the record's stored JSON text and its tolerance for incomplete ones. Fresh() makes a record
 * with default parts, while ReadBack() parses a text into an empty record and then fills the gaps.
 * The tests compare the fresh text exactly, send changed values through a write and a read, feed
 * in texts that lack parts or fields, and check that filling leaves a present part alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "game/shell/PlayerProgress.h"

using Engine::Json;
using Engine::JsonForm;
using Game::Scripts::Infrastructure::PlayerProgress;

namespace {

// The text of a fresh record: what every later version must go on reading.
const std::string kFreshRecord =
    R"({"GameData":{"SceneName":"MainMenu","PlayerName":"","Sound":true,"Music":true,"Vibro":true,)"
    R"("RateGame":false,"RateGameStar":0,"CountScene":0,"PlayTime":0},"InventoryData":{"Inventory":{}},)"
    R"("TimeTrackData":{"TimeTracks":{}},"DailyRewardData":{"CountDay":0},)"
    R"("SettingData":{"CameraSensitivity":0.5,"MusicVolume":0.5,"EffectVolume":0.5},)"
    R"("LevelUpData":{"Levels":{}},"CheckpointData":{"CheckpointNumber":-1}})";

PlayerProgress Fresh() {
  PlayerProgress progress;
  progress.InitializeFields();
  return progress;
}

// Reads before it fills: InitializeFields() creates just the parts the text left null, so values
// that were read survive. A failed parse is reported together with the text but does not end the
// test, and the parts are still filled, so callers can dereference them.
PlayerProgress ReadBack(const std::string& text) {
  PlayerProgress progress;
  EXPECT_TRUE(Json::Read(text, progress, JsonForm::Game)) << text;
  progress.InitializeFields();
  return progress;
}

}  // namespace

TEST(PlayerProgress, AFreshRecordIsOneLineWithEveryPartAndFieldInTheStoredOrder) {
  PlayerProgress empty;
  EXPECT_EQ(empty.GameData, nullptr);
  EXPECT_EQ(empty.CheckpointData, nullptr);
  // The whole text is compared, so a renamed, reordered or added field fails here even if reading
  // would still cope with it.
  EXPECT_EQ(Json::Write(Fresh(), JsonForm::Game), kFreshRecord);
}

TEST(PlayerProgress, EveryChangedFieldRoundTripsAndMapsAreObjectsKeyedByTheirKeys) {
  PlayerProgress progress = Fresh();
  progress.GameData->PlayerName = "Climber";
  progress.GameData->RateGame = true;
  progress.GameData->RateGameStar = 4;
  progress.GameData->CountScene = 12;
  progress.GameData->PlayTime = 3600;
  progress.InventoryData->Inventory["coin_pack"] = 3;
  // About 6.4e17 needs a 64-bit integer, and the search in the text below wants its digits written
  // out in full, without an exponent.
  progress.TimeTrackData->TimeTracks["AdBreakTimer"] = 638'700'000'000'000'000;
  progress.DailyRewardData->CountDay = 4;
  progress.SettingData->CameraSensitivity = 0.8f;
  progress.LevelUpData->Levels["tralalero"] = 2;
  progress.CheckpointData->CheckpointNumber = 7;

  const std::string text = Json::Write(progress, JsonForm::Game);
  EXPECT_NE(text.find(R"("InventoryData":{"Inventory":{"coin_pack":3}})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("TimeTracks":{"AdBreakTimer":638700000000000000})"), std::string::npos) << text;

  const PlayerProgress back = ReadBack(text);
  EXPECT_EQ(back.GameData->PlayerName, "Climber");
  EXPECT_TRUE(back.GameData->RateGame);
  EXPECT_EQ(back.GameData->RateGameStar, 4);
  EXPECT_EQ(back.GameData->CountScene, 12);
  EXPECT_EQ(back.GameData->PlayTime, 3600);
  EXPECT_EQ(back.InventoryData->Inventory.at("coin_pack"), 3);
  EXPECT_EQ(back.TimeTrackData->TimeTracks.at("AdBreakTimer"), 638'700'000'000'000'000);
  EXPECT_EQ(back.DailyRewardData->CountDay, 4);
  EXPECT_FLOAT_EQ(back.SettingData->CameraSensitivity, 0.8f);
  EXPECT_EQ(back.LevelUpData->Levels.at("tralalero"), 2);
  EXPECT_EQ(back.CheckpointData->CheckpointNumber, 7);
  // Writing an unchanged record again gives the same text.
  EXPECT_EQ(Json::Write(back, JsonForm::Game), text);
}

// Older texts lack parts or fields: what they hold is kept, the rest takes its defaults.
TEST(PlayerProgress, PartsAndFieldsMissingFromTheTextTakeTheirDefaults) {
  // One stored text and the values expected after reading and filling. In the second row PlayTime
  // 42 and Music false come from the text, while the absent name stays empty. In the fourth a null
  // GameData counts as missing, so its fields take their defaults and checkpoint 3 is kept. The
  // last row's Unknown part is skipped without failing the read.
  struct Case {
    const char* stored;
    int checkpoint;
    const char* playerName;
    int playTime;
    bool music;
    float musicVolume;
  };
  // clang-format off
  const Case cases[] = {
    {R"({})",                                                            -1, "",    0,  true,  0.5f},
    {R"({"GameData":{"PlayTime":42,"Music":false}})",                     -1, "",    42, false, 0.5f},
    {R"({"GameData":{"SceneName":"MainMenu","Sound":true,"PlayTime":9}})",-1, "",    9,  true,  0.5f},
    {R"({"GameData":null,"CheckpointData":{"CheckpointNumber":3}})",       3, "",    0,  true,  0.5f},
    {R"({"GameData":{"PlayerName":"Ann"},"SettingData":{"EffectVolume":1}})", -1, "Ann", 0, true, 0.5f},
    {R"({"SettingData":{"MusicVolume":0.25},"Unknown":{"x":1}})",         -1, "",    0,  true,  0.25f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const PlayerProgress back = ReadBack(c.stored);
    EXPECT_EQ(back.CheckpointData->CheckpointNumber, c.checkpoint);
    EXPECT_EQ(back.GameData->PlayerName, c.playerName);
    EXPECT_EQ(back.GameData->PlayTime, c.playTime);
    EXPECT_EQ(back.GameData->Music, c.music);
    // No row stores another scene name, so MainMenu is expected whether it came from the text or
    // from the default.
    EXPECT_EQ(back.GameData->SceneName, "MainMenu");
    EXPECT_FLOAT_EQ(back.SettingData->MusicVolume, c.musicVolume);
    EXPECT_FLOAT_EQ(back.SettingData->CameraSensitivity, 0.5f);
    EXPECT_TRUE(back.InventoryData->Inventory.empty());
  }
}

TEST(PlayerProgress, InitializeFieldsKeepsThePartsThatArePresent) {
  PlayerProgress progress;
  auto inventory = std::make_shared<Game::Scripts::Infrastructure::InventoryData>();
  inventory->Inventory["gem"] = 1;
  progress.InventoryData = inventory;
  progress.InitializeFields();
  // Compares pointers, not contents: the part must be the very object put in, since its owner may
  // hold on to it.
  EXPECT_EQ(progress.InventoryData, inventory);
  EXPECT_NE(progress.GameData, nullptr);
  EXPECT_NE(progress.LevelUpData, nullptr);
}
