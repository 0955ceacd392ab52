/*
 * Drives the timer through whole breaks in a small scene, with all times in game seconds. SetUp
 * loads the scene, finds its objects and starts the ads; each test then calls Start, which hands
 * those objects to the timer and begins its cycle. Tests raise checkpoint changes by hand, run
 * frames, and judge the result by which window is active, the timer's flags and the recorded ad
 * events.
 */
#include "game/shell/ShowAdsByTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsTestFixture.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/TimeToBreakState.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/TimeToBreakWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Ads {
namespace {

using Windows::Implementations::GameplayWindow;
using Windows::Implementations::TimeToBreakWindow;

// A level with the gameplay and time-to-break windows in its switcher, a checkpoint system
// whose changes the test raises, and the timer; the ad stand-in has started and loaded.
class TimedAdBreaks : public ORBEX::Testing::AdsTestFixture {
 protected:
  void SetUp() override {
    AdsTestFixture::SetUp();
    // The ShowAdsByTimer entry names no windows or checkpoint system, so the component's own Start
    // returns early and the cycle waits until a test calls the fixture's Start with its settings.
    world.WriteData("scenes/AdLevel.json", R"({"objects": [
      {"name": "Gameplay", "components": [{"type": "GameplayWindow"}]},
      {"name": "TimeToBreak", "active": false,
       "components": [{"type": "TimeToBreakWindow", "countdownText": "TimeToBreak/Countdown"}],
       "children": [{"name": "Countdown", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Windows", "components": [{"type": "WindowsSystem", "_gameplayWindow": "Gameplay",
                                          "_timeToBreakWindow": "TimeToBreak"}]},
      {"name": "Level", "components": [{"type": "CheckpointsSystem"}]},
      {"name": "Ads", "components": [{"type": "ShowAdsByTimer"}]}]})");
    Engine::SceneManager::LoadSceneNow("AdLevel");
    auto& runtime = world.runtime();
    gameplay = runtime.FindObjectOfType<GameplayWindow>(true);
    breakWindow = runtime.FindObjectOfType<TimeToBreakWindow>(true);
    windows = runtime.FindObjectOfType<Windows::WindowsSystem>(true);
    checkpoints = runtime.FindObjectOfType<CheckpointSystem::CheckpointsSystem>(true);
    timer = runtime.FindObjectOfType<ShowAdsByTimer>(true);
    ASSERT_TRUE(gameplay && breakWindow && windows && checkpoints && timer);
    countdown = breakWindow->CountdownText();
    ASSERT_TRUE(countdown);
    // Checked before the ads start, so an error here points to the scene rather than to the ad
    // flow.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    Record();
    StartAds();
    windows->OpenWindow<GameplayWindow>();
  }
  void Start(float showAdsTime, bool autoShow) {
    // Both settings go in before Initialize, which launches the cycle that reads them. The start
    // time is kept so a test can measure when the break opens.
    timer->showAdsTime = showAdsTime;
    timer->autoShow = autoShow;
    timer->Initialize(windows, breakWindow, checkpoints);
    started = Engine::Time::GameTime();
  }
  // Runs until the condition holds (false after the limit, in game seconds).
  template <typename F>
  bool RunUntil(F&& condition, float limit) {
    return world.runtime().RunUntil(std::forward<F>(condition), limit);
  }
  bool BreakOpen() const { return breakWindow->GetGameObject()->ActiveSelf(); }
  bool GameplayOpen() const { return gameplay->GetGameObject()->ActiveSelf(); }
  // Counts from the recorded list, so clearing events also restarts this count.
  int Shown() const { return static_cast<int>(std::count(events.begin(), events.end(), "InterstitialShown")); }

  GameplayWindow* gameplay = nullptr;
  TimeToBreakWindow* breakWindow = nullptr;
  Engine::UI::Text* countdown = nullptr;
  Windows::WindowsSystem* windows = nullptr;
  CheckpointSystem::CheckpointsSystem* checkpoints = nullptr;
  ShowAdsByTimer* timer = nullptr;
  double started = 0;
};

TEST_F(TimedAdBreaks, TheCountdownReadsThreeTwoOneASecondApartThenTheAdShowsAndPlayGoesOn) {
  Start(5, true);
  std::vector<std::pair<std::string, double>> readings;
  int interstitialFrame = -1;
  // The limit is 720 frames, twelve seconds at 60 frames a second. The expected run needs about
  // eight, five of play and three of countdown, and the loop stops at the frame that shows the ad.
  for (int frame = 0; frame < 60 * 12 && interstitialFrame < 0; ++frame) {
    world.runtime().Step();
    // Records a reading only when the text changes, so the many frames that show "3" give one
    // entry, stamped with the time it first appeared.
    if (BreakOpen() && (readings.empty() || readings.back().first != countdown->GetText()))
      readings.emplace_back(countdown->GetText(), Engine::Time::GameTime());
    if (Shown() > 0) interstitialFrame = frame;
    if (BreakOpen()) {
      EXPECT_TRUE(timer->IsPause());
      EXPECT_FALSE(GameplayOpen());
    }
  }
  ASSERT_EQ(readings.size(), 3u);
  EXPECT_EQ(readings[0].first, "3");
  EXPECT_EQ(readings[1].first, "2");
  EXPECT_EQ(readings[2].first, "1");
  EXPECT_NEAR(readings[0].second - started, 5.0, 0.05);
  // The tolerance is one and a half frames, 0.025 s, because a delay can only end on a frame.
  EXPECT_NEAR(readings[1].second - readings[0].second, 1.0, 1.5 / 60);
  EXPECT_NEAR(readings[2].second - readings[1].second, 1.0, 1.5 / 60);
  ASSERT_GE(interstitialFrame, 0);
  EXPECT_GE(Engine::Time::GameTime() - readings[2].second, 1.0);
  EXPECT_TRUE(RunUntil([&] { return GameplayOpen(); }, 1));
  EXPECT_FALSE(BreakOpen());
  EXPECT_FALSE(timer->IsPause());
  // Break zeroes the time and Cycle adds nothing until Break returns, so only the frames since
  // then can have counted.
  EXPECT_LT(timer->CurrentTime(), 1.0f);  // counting again from zero
}

TEST_F(TimedAdBreaks, WithoutAutoShowOnlyACheckpointReachedAfterTheTimeStartsTheBreak) {
  Start(90, false);
  world.runtime().RunFor(50);
  // At 50 s of 90 the change is dropped, not stored, which is why passing 90 s later opens
  // nothing.
  checkpoints->OnCheckpointsChanged().Invoke();  // too early: sets nothing
  EXPECT_FALSE(timer->CanShow());
  world.runtime().RunFor(60);  // 110 s of play, an ad ready, but no checkpoint since
  EXPECT_FALSE(BreakOpen());
  EXPECT_EQ(Shown(), 0);

  checkpoints->OnCheckpointsChanged().Invoke();
  EXPECT_TRUE(RunUntil([&] { return BreakOpen(); }, 0.5f));
  EXPECT_EQ(countdown->GetText(), "3");
  // Four seconds leave room for the three of the countdown and the extra frame before the ad.
  EXPECT_TRUE(RunUntil([&] { return Shown() == 1; }, 4));
}

TEST_F(TimedAdBreaks, APauseHoldsThePlayTimeAndIgnoresCheckpoints) {
  Start(10, false);
  world.runtime().RunFor(4);
  timer->SetPause(true);
  world.runtime().RunFor(20);
  // Four seconds were played before the pause, and the 20 paused ones must add nothing.
  EXPECT_NEAR(timer->CurrentTime(), 4, 0.05);
  timer->ResetTime();
  timer->SetPause(false);
  // Eleven seconds from zero pass the limit of 10, so the pause is what blocks the first
  // checkpoint below.
  world.runtime().RunFor(11);
  timer->SetPause(true);
  checkpoints->OnCheckpointsChanged().Invoke();
  EXPECT_FALSE(timer->CanShow());
  timer->SetPause(false);
  checkpoints->OnCheckpointsChanged().Invoke();
  // Read straight after the event, before another frame runs, because the break clears the flag as
  // it starts.
  EXPECT_TRUE(timer->CanShow());
}

// During the countdown another part of the game shows the level's interstitial, and no new
// one loads: the break's own request finds none, so it is never shown; the ad manager's
// closed report must still end the break.
TEST_F(TimedAdBreaks, AnInterstitialThatIsNeverShownStillEndsTheBreak) {
  Start(5, true);
  ASSERT_TRUE(RunUntil([&] { return BreakOpen(); }, 6));
  // Scripted before the loaded ad is used up, so that the loads that follow bring no replacement.
  for (int i = 0; i < 10; ++i) Engine::Sdk::AdMediation::ScriptLoad(Engine::Sdk::AdType::Interstitial, {.fill = false});
  Engine::Sdk::AdMediation::ScriptShow(Engine::Sdk::AdType::Interstitial, {.length = 0.5f});
  ORBEX::AdsManager::ShowInterstitial();
  // One second outlasts the 0.5 s ad yet ends inside the three-second countdown. The break has not
  // subscribed by then, so it cannot take this ad's events for its own.
  world.runtime().RunFor(1);
  ASSERT_FALSE(ORBEX::AdsManager::IsInterstitialReady());
  // Drops the other ad's events, so Shown() below counts just the break's own request.
  events.clear();

  EXPECT_TRUE(RunUntil([&] { return GameplayOpen(); }, 5)) << "the level stayed in its ad break";
  EXPECT_EQ(Shown(), 0) << ::testing::PrintToString(events);
  EXPECT_FALSE(timer->IsPause());
  EXPECT_FALSE(BreakOpen());
}

}  // namespace
}  // namespace Game::Scripts::Ads
