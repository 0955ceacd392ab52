/*
 * Runs the saver and both loaders on files in a test world and checks the returned replays
 * together with the captured log. The checkpoint index serves as a label: which runs were loaded,
 * and in what order, is read from it. Damaged files are mostly real encodings cut short, so a test
 * can expect one logged error for each while the files around it still load.
 */
#include "game/multiplayer/BotReplaySaveLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"

namespace Game::Scripts::BotSystem {
namespace {

using AnimationState = Character::CharacterAnimator::AnimationState;
using Codec = BotReplayReadWriteFileBytes;
using Engine::PlayerPrefs;

// Sample k stands at 0.1 * (k + 1) seconds, so the times rise as decoding demands.
BotReplay Recorded(int checkpoint, int samples) {
  BotReplay replay{checkpoint, {}};
  for (int k = 0; k < samples; ++k) {
    BotRecordData sample;
    sample.time = 0.1f * static_cast<float>(k + 1);
    sample.animationState = AnimationState::Run;
    sample.transformData.position = {static_cast<float>(k), 0, static_cast<float>(checkpoint)};
    replay.recordDatas.push_back(sample);
  }
  return replay;
}

// Copies by length, so zero bytes in the encoding survive in the string.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(BotReplaySaveLoad, RecordedFilesAreNumberedByThePreferenceAndAnEmptyRunUsesNoNumber) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 0);
  const std::string folder = Engine::Application::PersistentDataPath() + "/GameScene/";
  EXPECT_EQ(BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes::GameSceneEase, 7),
            Engine::Application::PersistentDataPath() + "/GameSceneEase/BotReplay_7.bytes");

  EXPECT_FALSE(BotReplaySaveLoad::SaveRecordToFileBin(BotReplay{2, {}}));
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 0) << "a run without samples takes no number";
  // An empty run is refused before any path is touched, so the folder is not made either.
  EXPECT_FALSE(std::filesystem::exists(folder));

  // Flushing first makes sure that the unsaved changes seen below come from the two saves.
  ASSERT_TRUE(PlayerPrefs::Save());
  ASSERT_TRUE(BotReplaySaveLoad::SaveRecordToFileBin(Recorded(2, 3)));
  ASSERT_TRUE(BotReplaySaveLoad::SaveRecordToFileBin(Recorded(5, 1)));
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 2);
  EXPECT_EQ(PlayerPrefs::ValueText(BotReplaySaveLoad::BOT_REPLAY_PREFS_KEY), "2");
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "the number is set without a flush";
  EXPECT_TRUE(log.Contains("Saved to: " + folder + "BotReplay_0.bytes"));
  EXPECT_EQ(std::filesystem::file_size(folder + "BotReplay_0.bytes"), 51u);
  const BotReplay first = Codec::ReadSingleFile(folder + "BotReplay_0.bytes");
  EXPECT_EQ(first.checkPointIndex, 2);
  EXPECT_EQ(first.recordDatas.size(), 3u);
  EXPECT_EQ(Codec::ReadSingleFile(folder + "BotReplay_1.bytes").checkPointIndex, 5);

  // The file system refuses the folder: nothing is written and the number stays.
  std::filesystem::remove_all(folder);
  // Without its trailing slash the path names a plain file, which blocks a folder of the same
  // name. The temporary stream closes at the end of the statement, so the file is there before the
  // save is tried.
  std::ofstream(folder.substr(0, folder.size() - 1)) << "a file where the folder goes";
  EXPECT_FALSE(BotReplaySaveLoad::SaveRecordToFileBin(Recorded(1, 2)));
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 2);
  EXPECT_FALSE(log.Errors().empty());
}

TEST(BotReplaySaveLoad, ShippedFilesAreReadInPathOrderAndABadOneIsLoggedAndSkipped) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  const std::string folder = "resources/BotReplays/GameScene/";
  std::string cut = AsText(Codec::EncodeMultiple({Recorded(3, 2), Recorded(4, 2)}));
  // The full encoding is 4 + 2 * (6 + 2 * 15) = 76 bytes; without the last 7 the second replay
  // loses part of its last sample. The first is still whole, yet it is dropped with its file.
  cut.resize(cut.size() - 7);
  world.WriteData(folder + "BotReplay_a.bytes", AsText(Codec::EncodeMultiple({Recorded(1, 2), Recorded(2, 3)})));
  world.WriteData(folder + "BotReplay_b.bytes", cut);
  world.WriteData(folder + "BotReplay_c.bytes", AsText(Codec::EncodeMultiple({Recorded(5, 1)})));
  // An empty file lacks even the four count bytes, so it counts as a fault and not as zero
  // replays.
  world.WriteData(folder + "BotReplay_d.bytes", "");

  std::vector<BotReplay> replays = BotReplaySaveLoad::LoadAllReplaysFromResources();
  ASSERT_EQ(replays.size(), 3u) << "the readable files' replays, the cut file's none";
  EXPECT_EQ(replays[0].checkPointIndex, 1);
  EXPECT_EQ(replays[1].checkPointIndex, 2);
  EXPECT_EQ(replays[1].recordDatas.size(), 3u);
  EXPECT_EQ(replays[2].checkPointIndex, 5);
  const auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("BotReplays/GameScene/BotReplay_b"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("replay 1 announces 2 samples"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("BotReplays/GameScene/BotReplay_d"), std::string::npos) << errors[1];
  EXPECT_TRUE(log.Contains("Loaded 3 replays from Resources"));

  // The assets were let go: a file changed since is read afresh.
  world.WriteData(folder + "BotReplay_c.bytes", AsText(Codec::EncodeMultiple({Recorded(6, 1), Recorded(7, 1)})));
  replays = BotReplaySaveLoad::LoadAllReplaysFromResources();
  // Two replays from a and now two from c; an asset kept from the first load would have given
  // three in all.
  ASSERT_EQ(replays.size(), 4u);
  EXPECT_EQ(replays[3].checkPointIndex, 7);
}

TEST(BotReplaySaveLoad, RecordedFilesAreReadByNumberAndABadOneIsLoggedAndSkipped) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  EXPECT_TRUE(BotReplaySaveLoad::LoadAllRecordedReplays().empty()) << "no folder yet";
  const auto path = [](int n) { return BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes::GameScene, n); };
  // 10 is written before 2 and also sorts before it as text, so neither creation order nor name
  // order would pass.
  ASSERT_TRUE(Codec::WriteSingleFile(path(10), Recorded(10, 2)));
  ASSERT_TRUE(Codec::WriteSingleFile(path(2), Recorded(2, 2)));
  ASSERT_TRUE(Codec::WriteSingleFile(path(3), Recorded(3, 2)));
  // 20 bytes hold the header and 14 of the first sample's 15, so the announced count cannot be
  // met.
  std::filesystem::resize_file(path(3), 20);
  const std::string folder = std::filesystem::path(path(0)).parent_path().string();
  // Not recorded files: another name, another ending, no number.
  for (const char* other : {"/notes.bytes", "/BotReplay_4.txt", "/BotReplay_.bytes", "/BotReplay_5b.bytes"})
    ASSERT_TRUE(Codec::WriteSingleFile(folder + other, Recorded(99, 1)));

  const std::vector<BotReplay> replays = BotReplaySaveLoad::LoadAllRecordedReplays();
  ASSERT_EQ(replays.size(), 2u);
  EXPECT_EQ(replays[0].checkPointIndex, 2) << "2 before 10: by number, not by name";
  EXPECT_EQ(replays[1].checkPointIndex, 10);
  const auto errors = log.Errors();
  // The four other files add no error: a name that does not fit the pattern is passed over
  // silently, and only file 3 is refused.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path(3)), std::string::npos) << errors[0];
}

TEST(BotReplaySaveLoad, NoShippedFilesGiveNoReplays) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  EXPECT_TRUE(BotReplaySaveLoad::LoadAllReplaysFromResources().empty());
  // Having nothing shipped is a normal state: the count of 0 is logged, but not as an error.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(log.Contains("Loaded 0 replays from Resources"));
}

}  // namespace
}  // namespace Game::Scripts::BotSystem
