/*
 * Runs CheckpointService against the real progress and save services, with a stub in place of the
 * character service that just holds a position. The fixture gives every test a live record and a
 * listener that reloads the stored progress inside the change event, so the order of save and
 * event can be read from the strings it collects. The tests then compare the live number, the
 * stored number and the stub's position after a plain change, after a reload and with the record
 * taken away.
 */
#include "game/gameplay/CheckpointService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/FactoryContainer.h"
#include "game/shell/ProgressService.h"
#include "game/shell/SaveLoadService.h"

namespace Game::Scripts::Infrastructure {
namespace {

// Only the respawn position matters to the checkpoints.
class SpawnOnly final : public ICharacterService {
 public:
  Engine::Vector3 spawn{};
  Level::Character* Character() override { return nullptr; }
  Engine::Vector3 LastSpawnPos() override { return spawn; }
  void SetLastSpawnPos(Engine::Vector3 position) override { spawn = position; }
  Engine::Task<Level::Character*> WaitForCharacter(Engine::CancellationToken) override { co_return nullptr; }
  void Register(Level::Character*, Engine::Vector3, Engine::Quaternion) override {}
  void RespawnOnPoint(Engine::Vector3) override {}
};

// Members are built in the order they stand here, so progress, saveLoad and characters must stay
// above checkpoints, which takes all three.
struct CheckpointFixture : ::testing::Test {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  std::shared_ptr<SaveLoadService> saveLoad =
      std::make_shared<SaveLoadService>(std::make_shared<Factories::FactoryContainer>(), progress);
  std::shared_ptr<SpawnOnly> characters = std::make_shared<SpawnOnly>();
  CheckpointService checkpoints{progress, saveLoad, characters};
  std::vector<std::string> seen;  // what each change event found

  CheckpointFixture() {
    auto record = std::make_shared<PlayerProgress>();
    record->InitializeFields();
    progress->SetProgress(record);
    checkpoints.AddOnChangeCheckpoint(Engine::Delegate<void()>([this] {
      // Reads the stored record, not the live one. It is null until something has been saved,
      // which the text shows as "none".
      const auto stored = saveLoad->LoadProgress();
      seen.push_back("now " + std::to_string(checkpoints.GetCurrentCheckpoint()) + ", stored " +
                     (stored ? std::to_string(stored->CheckpointData->CheckpointNumber) : "none"));
    }));
  }
};

TEST_F(CheckpointFixture, AChangeMovesTheRespawnAndIsStoredOnlyWhenSavable) {
  EXPECT_FALSE(checkpoints.IsCheckpointExist());
  EXPECT_EQ(checkpoints.GetCurrentCheckpoint(), -1);

  // Not savable: the live number goes from -1 to 5 and the event still fires, but the listener
  // finds nothing stored.
  checkpoints.ChangeCheckpoint(5, {1, 2, 3}, false);
  EXPECT_EQ(checkpoints.GetCurrentCheckpoint(), 5);
  EXPECT_TRUE(checkpoints.IsCheckpointExist());
  EXPECT_EQ(characters->spawn, Engine::Vector3(1, 2, 3));

  // The save comes before the event, so a listener already finds the number stored.
  checkpoints.ChangeCheckpoint(7, {4, 5, 6}, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"now 5, stored none", "now 7, stored 7"}));
  EXPECT_EQ(characters->spawn, Engine::Vector3(4, 5, 6));
}

TEST_F(CheckpointFixture, ASavedCheckpointSurvivesAReloadOfTheProgress) {
  checkpoints.ChangeCheckpoint(3, {0, 4, 0}, true);
  ASSERT_TRUE(Engine::PlayerPrefs::Save());

  // The next run: the stored record becomes the live one.
  auto nextRun = std::make_shared<ProgressService>();
  nextRun->SetProgress(saveLoad->LoadProgress());
  // A null record would make the number read -1 as well, so the test stops here rather than fail
  // later with a misleading value.
  ASSERT_TRUE(nextRun->Progress());
  // This service has its own progress service, so the 3 can come only from the stored record, not
  // from the one changed above.
  CheckpointService reloaded(nextRun, saveLoad, characters);
  EXPECT_EQ(reloaded.GetCurrentCheckpoint(), 3);
  EXPECT_TRUE(reloaded.IsCheckpointExist());
}

TEST_F(CheckpointFixture, WithoutARecordOnlyTheRespawnMoves) {
  // Takes away the record that the fixture's constructor set, which puts the service back in its
  // state before any progress is loaded.
  progress->SetProgress(nullptr);
  checkpoints.ChangeCheckpoint(2, {9, 9, 9}, false);
  EXPECT_EQ(checkpoints.GetCurrentCheckpoint(), -1);
  EXPECT_EQ(characters->spawn, Engine::Vector3(9, 9, 9));
  EXPECT_TRUE(log.Contains("there is no progress record yet"));
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
