/*
 * Runs the recorder in a test world with a virtual clock and a scripted keyboard, then reads the
 * saved files back to check what a bot would be given. The tests move the character themselves,
 * because a due sample that equals the last one is not stored and holds the clock. Time bounds
 * allow for two effects: a sample is taken in the first frame at or past its due time, and the
 * file cuts times down to hundredths.
 */
#include "game/multiplayer/BotInstructionsRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::BotSystem {
namespace {

using AnimationState = Character::CharacterAnimator::AnimationState;
using Engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;  // s: the virtual clock's frame

// A character (never initialised: the test moves it) with its animator, and the level's
// recorder on it, in recording mode unless a test turns it off.
class RecorderTest : public ::testing::Test {
 protected:
  RecorderTest() {
    // The mode has to be on before the first frame runs, as Start reads it to subscribe to the
    // death event and to set the frame rate.
    BotInstructionsRecorder::SetGlobalRecording(true);
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    character = hero->AddComponent<Level::Character>();
    animator = hero->AddComponent<Character::CharacterAnimator>();
    character->SetStateModules(nullptr, animator, nullptr);
    Engine::GameObject* level = Engine::GameObject::Create("Recorder");
    recorder = level->AddComponent<BotInstructionsRecorder>();
    recorder->SetCharacter(character);
    world.runtime().RunFrames(1);
  }
  // The mode is a static of the recorder and outlives the fixture, so it is switched off here to
  // keep it from leaking into the next test.
  ~RecorderTest() override { BotInstructionsRecorder::SetGlobalRecording(false); }

  void PressR() {
    Engine::InputSystem::Current().Scripted().PressKey(Engine::KeyCode::R);
    world.runtime().RunFrames(2);
  }
  // Moves the character a little every frame for `frames` frames.
  void Walk(int frames, Vector3 step = {0, 0, 0.05f}) {
    // The default step of 0.05 gives a squared distance of 0.0025, far above the 1e-10 under which
    // two samples count as equal, so a walking character keeps the clock going.
    for (int i = 0; i < frames; ++i) {
      Engine::Transform* t = character->GetTransform();
      t->SetPosition(t->Position() + step);
      world.runtime().RunFrames(1);
    }
  }
  std::string File(int n) const { return BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes::GameScene, n); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Level::Character* character = nullptr;
  Character::CharacterAnimator* animator = nullptr;
  BotInstructionsRecorder* recorder = nullptr;
};

TEST_F(RecorderTest, TheKeyStartsARunByHandAndThenSavesItAsTheNextFile) {
  EXPECT_EQ(BotInstructionsRecorder::Instance(), recorder);
  EXPECT_EQ(Engine::Application::TargetFrameRate(), BotInstructionsRecorder::kRecordingFrameRate);
  PressR();
  ASSERT_TRUE(recorder->IsRecording());
  EXPECT_EQ(recorder->RecordCheckpointIndex(), -1);
  animator->EnterState(AnimationState::Run);
  Walk(60);
  const std::size_t samples = recorder->RecordedInputs().size();
  // Ten intervals of 0.1 s fit into the second, but the last sample may fall just past the end of
  // the walk, so nine pass as well.
  EXPECT_GE(samples, 9u);
  EXPECT_LE(samples, 10u) << "one sample per 0.1 s of a second's walk";
  PressR();
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_TRUE(recorder->RecordedInputs().empty());
  EXPECT_EQ(recorder->RecordTimer(), 0.0f);
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 1);
  const BotReplay saved = BotReplayReadWriteFileBytes::ReadSingleFile(File(0));
  EXPECT_EQ(saved.checkPointIndex, -1);
  // Pressing the key runs frames too, and a sample may be stored in them before the stop, so the
  // file can hold more than were counted above.
  ASSERT_GE(saved.recordDatas.size(), samples);
  EXPECT_EQ(saved.recordDatas[0].animationState, AnimationState::Run);
  EXPECT_NEAR(saved.recordDatas[0].time, 0.1f, 0.011f) << "the first sample once the clock reached 0.1 s";
  // Due every 0.1 s of the clock, taken in the first frame at or past it; the file keeps
  // hundredths, truncated.
  for (std::size_t k = 1; k < saved.recordDatas.size(); ++k) {
    // Cutting both times to hundredths can shift their difference by almost 0.01 either way. Times
    // of 0.119 and 0.220 are read as 0.11 and 0.22, which makes a gap of 0.11 out of 0.101.
    const float gap = saved.recordDatas[k].time - saved.recordDatas[k - 1].time;
    EXPECT_GE(gap, 0.09f) << k;
    EXPECT_LE(gap, 0.1f + kFrame + 0.011f) << k;
  }
}

TEST_F(RecorderTest, ALevelsRunsAreWrittenIntoItsOwnScenesFolder) {
  recorder->SetScene(ORBEX::Scenes::GameSceneDynamic);
  recorder->StartRecord(2);
  Walk(30);
  recorder->StopRecord(true);
  const std::string own = BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes::GameSceneDynamic, 0);
  ASSERT_TRUE(std::filesystem::exists(own));
  EXPECT_EQ(BotReplayReadWriteFileBytes::ReadSingleFile(own).checkPointIndex, 2);
  EXPECT_FALSE(std::filesystem::exists(File(0))) << "nothing in the first level's folder";
  EXPECT_EQ(BotReplaySaveLoad::LoadAllRecordedReplays(ORBEX::Scenes::GameSceneDynamic).size(), 1u);
  // The load without a scene must not pick up the file that went into the other scene's folder.
  EXPECT_TRUE(BotReplaySaveLoad::LoadAllRecordedReplays().empty());
}

TEST_F(RecorderTest, StandingStillAddsNoSamplesAndStopsTheClock) {
  recorder->StartRecord(3);
  Walk(30);
  world.runtime().RunFor(0.2f);  // the sample due after the last step
  // The final position is stored by now, so each later sample equals it and is refused.
  const std::size_t before = recorder->RecordedInputs().size();
  const float lastTime = recorder->RecordedInputs().back().time;
  const float clock = recorder->RecordTimer();
  world.runtime().RunFor(5.0f);
  EXPECT_EQ(recorder->RecordedInputs().size(), before);
  // Exact comparison is right here: a refused sample skips the addition to the clock altogether,
  // so not even rounding can change it.
  EXPECT_EQ(recorder->RecordTimer(), clock) << "the clock waits for the character";
  // The refused sample is still due, so the first step is stored at once with the time the clock
  // had stopped at. The second step comes before the next interval is over, which leaves exactly
  // one new sample.
  Walk(1);
  Walk(1);
  ASSERT_EQ(recorder->RecordedInputs().size(), before + 1);
  const float gap = recorder->RecordedInputs().back().time - lastTime;
  EXPECT_GE(gap, 0.1f - 1e-6f) << "the sample after the pause comes one interval after the one before it";
  EXPECT_LE(gap, 0.1f + kFrame);
  // A change of state alone is a new sample too.
  world.runtime().RunFor(0.2f);
  animator->EnterState(AnimationState::Jump);
  world.runtime().RunFrames(2);
  EXPECT_EQ(recorder->RecordedInputs().back().animationState, AnimationState::Jump);
  recorder->StopRecord(true);
  EXPECT_EQ(BotReplayReadWriteFileBytes::ReadSingleFile(File(0)).checkPointIndex, 3);
}

TEST_F(RecorderTest, ARecordingThatReachesTheFilesReachEndsThereSavedWithAWarning) {
  // clang-format off
  struct Case { const char* what; Vector3 start; Vector3 step; };
  const Case cases[] = {
      {"the position limit", {0, 3200.0f, 0}, {0, 0.5f, 0}},
      {"the time limit",     {0, 0, 0},       {0, 0, 0.01f}},
  };
  // clang-format on
  int file = 0;
  for (const Case& c : cases) {
    log.Clear();
    character->GetTransform()->SetPosition(c.start);
    recorder->StartRecord(1);
    // The position case climbs along y and the time case walks along z, so the y step tells them
    // apart.
    const bool byTime = c.step.y == 0;
    // 655.35 s of moving, in frames of the virtual clock.
    Walk(byTime ? 39500 : 200, c.step);
    EXPECT_FALSE(recorder->IsRecording()) << c.what;
    EXPECT_TRUE(log.Contains("[BotRecorder] the recording ends at")) << c.what;
    const BotReplay saved = BotReplayReadWriteFileBytes::ReadSingleFile(File(file++));
    ASSERT_FALSE(saved.recordDatas.empty()) << c.what;
    for (std::size_t k = 1; k < saved.recordDatas.size(); ++k) {
      // Strictly greater holds even after the cut to hundredths, because stored samples lie at
      // least about 0.1 s apart.
      ASSERT_GT(saved.recordDatas[k].time, saved.recordDatas[k - 1].time) << c.what << ": time went back at " << k;
      ASSERT_GE(saved.recordDatas[k].transformData.position.y, saved.recordDatas[k - 1].transformData.position.y)
          << c.what << ": the position wrapped at " << k;
    }
    if (byTime) {
      // The last sample that fits lies no more than one interval and a frame before the limit, so
      // it is later than 655 s.
      EXPECT_GT(saved.recordDatas.back().time, 655.0f);
    }
  }
}

TEST_F(RecorderTest, TakingBackTheLastFileLowersTheNumberOnceAndOnlyAfterASave) {
  recorder->LastRecordedFileIsBug();
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 0) << "nothing saved: never below 0";
  recorder->StartRecord(1);
  Walk(20);
  recorder->StopRecord(true);
  ASSERT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 1);
  // The first call lowers the index from 1 to 0 and uses up the right to take back; the second
  // only logs the warning.
  recorder->LastRecordedFileIsBug();
  recorder->LastRecordedFileIsBug();
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 0) << "a second press keeps the good file before";
  EXPECT_TRUE(log.Contains("nothing to take back"));
  recorder->StartRecord(2);
  Walk(20);
  recorder->StopRecord(true);
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 1);
  // With the index back at 0, the second save went to file 0 again, so the checkpoint read from it
  // is 2 and no longer 1.
  EXPECT_EQ(BotReplayReadWriteFileBytes::ReadSingleFile(File(0)).checkPointIndex, 2) << "the bad file was replaced";

  // A stop without a save (the overlay's bug button) keeps the last save's file as the one
  // to take back, still once.
  recorder->StartRecord(4);
  Walk(20);
  recorder->StopRecordBecauseBug();
  // The discarded run wrote no file and left the flag of the save for checkpoint 2 raised, so this
  // call takes that file back and the next one is refused.
  recorder->LastRecordedFileIsBug();
  recorder->LastRecordedFileIsBug();
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 0);
}

TEST_F(RecorderTest, OutsideRecordingModeNothingRecordsAndNoFileIsWritten) {
  // The mode is read on each call and not only in Start, so turning it off after the fixture's
  // first frame is enough to silence the key, the calls and the save.
  BotInstructionsRecorder::SetGlobalRecording(false);
  PressR();
  recorder->StartRecord(5);
  Walk(30);
  recorder->StopRecord(true);
  recorder->LastRecordedFileIsBug();
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_TRUE(recorder->RecordedInputs().empty());
  EXPECT_EQ(BotReplaySaveLoad::CurrentBotReplayIndex(), 0);
  EXPECT_FALSE(std::filesystem::exists(File(0)));
}

}  // namespace
}  // namespace Game::Scripts::BotSystem
