#include "game/shell/Windows/WindowsSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/gameplay/LevelFlowRig.h"
#include "game/gameplay/PauseState.h"
#include "game/gameplay/TimeToBreakState.h"

namespace Game::Scripts::Windows {
namespace {

using Level::Testing::LevelFlowRig;
using Strings = std::vector<std::string>;

std::vector<Level::Testing::CheckpointPlace> Line(int count) {
  std::vector<Level::Testing::CheckpointPlace> places;
  for (int id = 0; id < count; ++id) places.push_back({id, {0, static_cast<float>(id), 0}, 0});
  return places;
}

class Switcher : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
};

}  // namespace

// Whatever is open, opening a window shows it alone and tells its listeners which one it was;
// closing hides only that one. The pause window enters the pause as it opens.
TEST_F(Switcher, OpeningAWindowClosesEveryOtherAndRaisesItsEvent) {
  LevelFlowRig level(Line(3));
  int pausesStarted = 0;
  Level::PauseState::OnTimeToBreakStarted().Add([&pausesStarted] { ++pausesStarted; });
  EXPECT_EQ(level.Shown(), Strings{"Gameplay"});

  level.windows->OpenWindow<LevelFlowRig::GameOverWindow>();
  EXPECT_EQ(level.Shown(), Strings{"GameOver"});
  level.windows->OpenWindow<LevelFlowRig::PauseWindow>();
  EXPECT_EQ(level.Shown(), Strings{"Pause"}) << "the game-over window closed";
  EXPECT_EQ(pausesStarted, 1);
  EXPECT_FALSE(level.camera->IsCanControl());
  level.windows->OpenWindow<LevelFlowRig::FinishLevelWindow>();
  EXPECT_EQ(level.Shown(), Strings{"Finish"});
  level.windows->CloseWindow<LevelFlowRig::FinishLevelWindow>();
  EXPECT_TRUE(level.Shown().empty());
  level.windows->OpenWindow<LevelFlowRig::TimeToBreakWindow>();
  level.windows->OpenWindow<LevelFlowRig::GameplayWindow>();
  EXPECT_EQ(level.Shown(), Strings{"Gameplay"}) << "the gameplay window closes the ad break's too";

  EXPECT_EQ(level.opened, (Strings{"GameOver", "Pause", "Finish", "TimeToBreak", "Gameplay"}));
  EXPECT_EQ(level.closed, Strings{"Finish"});
}

// The pause's resume button leaves the pause: the camera is free again and the gameplay window
// is back. The ad break holds the camera only while its window is shown.
TEST_F(Switcher, ThePauseAndTheAdBreakHoldTheCameraWhileTheirWindowIsOpen) {
  LevelFlowRig level(Line(3));
  Strings events;
  Level::PauseState::OnTimeToBreakEnded().Add([&events] { events.push_back("pause ended"); });
  Level::TimeToBreakState::OnTimeToBreakStarted().Add([&events] { events.push_back("break started"); });
  Level::TimeToBreakState::OnTimeToBreakEnded().Add([&events] { events.push_back("break ended"); });
  level.windows->OpenWindow<LevelFlowRig::PauseWindow>();
  world.runtime().RunFrames(1);  // the window's start binds its buttons
  level.pauseResumeButton->OnClick().Invoke();
  EXPECT_EQ(level.Shown(), Strings{"Gameplay"});
  EXPECT_TRUE(level.camera->IsCanControl());

  level.windows->OpenWindow<LevelFlowRig::TimeToBreakWindow>();
  EXPECT_FALSE(level.camera->IsCanControl());
  level.windows->OpenWindow<LevelFlowRig::GameplayWindow>();
  level.windows->OpenWindow<LevelFlowRig::PauseWindow>();
  EXPECT_FALSE(level.camera->IsCanControl()) << "a closed break window hands nothing back";
  EXPECT_EQ(events, (Strings{"pause ended", "break started", "break ended"}));
}

// A window the switcher does not hold is an error to the caller, and nothing changes.
TEST_F(Switcher, AnUnknownWindowIsRefusedWithoutAnyChange) {
  LevelFlowRig level(Line(3));
  struct NotAWindow {};
  EXPECT_THROW(level.windows->OpenWindow<NotAWindow>(), std::invalid_argument);
  EXPECT_THROW(level.windows->CloseWindow<NotAWindow>(), std::invalid_argument);
  EXPECT_EQ(level.Shown(), Strings{"Gameplay"});
  EXPECT_TRUE(level.opened.empty());
  EXPECT_TRUE(level.closed.empty());
}

// Skipping is offered while the current checkpoint is below the total less one, and only when
// a rewarded ad is ready to pay for it.
TEST_F(Switcher, TheGameOverWindowOffersASkipOnlyBeforeTheLastCheckpointsWithAnAdReady) {
  struct Case {
    int record;
    bool adReady;
    bool skippable;
  };
  // Six checkpoints: the start and five after it; the cases without an ad run before ads start.
  // clang-format off
  const Case cases[] = {
      {3, false, false},
      {4, true,  false},
      {3, true,  true},
      {-1, true, true},
  };
  // clang-format on
  LevelFlowRig::ConfigureAds();
  LevelFlowRig level(Line(6));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    if (c.adReady && !ORBEX::AdsManager::IsRewardedReady()) {
      ORBEX::AdsManager::CreateManager();
      world.runtime().RunFor(2.0f);
    }
    ASSERT_EQ(ORBEX::AdsManager::IsRewardedReady(), c.adReady);
    level.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(c.record));
    level.windows->OpenWindow<LevelFlowRig::GameOverWindow>();
    EXPECT_EQ(level.skipButton->Interactable(), c.skippable);
  }
}

}  // namespace Game::Scripts::Windows
