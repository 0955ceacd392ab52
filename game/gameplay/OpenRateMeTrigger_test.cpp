/*
 * Plays runs of the game on one temporary profile and checks two ways to the rate-me dialog: the
 * zone in a level and the prompts of RateMeService. NewRun replaces the runtime but keeps the
 * profile folder, so stored counts carry over while the session's count starts again at 0. The
 * tests close the dialog themselves between prompts, so that DialogUp tells only what the latest
 * attempt did.
 */
#include "game/gameplay/OpenRateMeTrigger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "framework/rateme/RateMeModule.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/Trigger.h"
#include "game/gameplay/TriggerEventsHandler3D.h"
#include "game/shell/RateAppService.h"
#include "game/shell/RateMeService.h"

namespace Game::Scripts {
namespace {

namespace fs = std::filesystem;
using Engine::GameObject;
using Engine::PlayerPrefs;
using RateMePlugin::RateMeModule;

// Runs of the game on one profile, with the game's own dialog canvas.
class RateMePromptTest : public ::testing::Test {
 protected:
  RateMePromptTest() { NewRun(); }
  ~RateMePromptTest() override {
    // The runtime goes before the folder it was given as its profile, and the error code keeps a
    // failed removal from throwing out of the destructor.
    runtime.reset();
    std::error_code ec;
    fs::remove_all(profile, ec);
  }
  void NewRun() {
    // Saved while the old runtime still exists, so that the next one finds the counts in the
    // profile.
    if (runtime) PlayerPrefs::Save();
    // Assigning the new runtime alone would build it before the old one was destroyed; the reset
    // keeps two from existing at once.
    runtime.reset();
    Engine::RuntimeOptions options;
    options.application.platform = Engine::RuntimePlatform::Android;
    options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
    options.application.profileDir = profile.string();
    runtime = std::make_unique<Engine::Runtime>(options);
    runtime->Step();
  }
  // A rate-me volume as the level places it, and the player's character walking in.
  OpenRateMeTrigger* Place() {
    GameObject* object = GameObject::Create("RateMeZone");
    handler = object->AddComponent<Components::Triggers::TriggerEventsHandler3D>();
    auto* trigger = object->AddComponent<Components::Triggers::Trigger>();
    trigger->SetHandler(handler);
    auto* zone = object->AddComponent<OpenRateMeTrigger>();
    // The trigger arrives after the component is added, so it is SetUp that subscribes. When the
    // prompts are used up, Awake has already switched the object off and SetUp subscribes nothing.
    zone->SetUp(trigger);
    return zone;
  }
  // The entry goes straight to the handler, so no collider or physics step is needed, and each
  // call brings a new hero.
  void WalkIn() {
    GameObject* hero = GameObject::Create("Hero");
    hero->AddComponent<Level::Character>();
    handler->EnterTrigger(hero);
  }
  static bool DialogUp() {
    // The panel is tested before it is asked for its state, so having no panel counts as no
    // dialog.
    return RateMeModule::IsVisible() && RateMeModule::rate_me_panel() && RateMeModule::rate_me_panel()->ActiveSelf();
  }

  // The process id and test name keep tests that run side by side in separate folders. Members are
  // initialised before the constructor's body, so the path is ready when NewRun first reads it.
  fs::path profile = fs::temp_directory_path() / ("ratemeprompt-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Engine::Testing::LogCapture log;
  std::unique_ptr<Engine::Runtime> runtime;
  Components::Triggers::TriggerEventsHandler3D* handler = nullptr;
};

TEST_F(RateMePromptTest, TheZonePromptsOncePerSceneLoadAndTwiceOverAllRuns) {
  struct Run {
    bool zoneActiveAtStart;
    bool dialog;
    int countAfter;
  };
  // clang-format off
  const Run runs[] = {
      {true,  true,  1},
      {true,  true,  2},
      {false, false, 2},  // used up: the zone is off as soon as it is made
  };
  // clang-format on
  int number = 0;
  // Each pass is one run: the count goes from 0 to 1, then from 1 to 2, and the third zone finds
  // 2, which is no longer below kMaxPrompts.
  for (const auto& run : runs) {
    ++number;
    OpenRateMeTrigger* zone = Place();
    EXPECT_EQ(zone->GetGameObject()->ActiveSelf(), run.zoneActiveAtStart) << "run " << number;
    WalkIn();
    EXPECT_EQ(DialogUp(), run.dialog) << "run " << number;
    EXPECT_EQ(PlayerPrefs::GetInt(OpenRateMeTrigger::RateMeCountPrefs, 0), run.countAfter) << "run " << number;
    EXPECT_FALSE(zone->GetGameObject()->ActiveSelf()) << "run " << number << ": off after the walk";
    RateMeModule::ShowDialogue(false, true, false);
    // In the first run the count is now 1 and would still allow a prompt, so it is the
    // switched-off object that has to hold this one back.
    WalkIn();  // again in the same scene load
    EXPECT_FALSE(DialogUp()) << "run " << number << ": only once per scene load";
    EXPECT_EQ(PlayerPrefs::GetInt(OpenRateMeTrigger::RateMeCountPrefs, 0), run.countAfter) << "run " << number;
    NewRun();
  }
}

TEST_F(RateMePromptTest, AShownStoreReviewSwitchesTheZoneOffAndStopsTheSessionPrompts) {
  // Written before the zone is placed, because the zone decides whether to switch itself off as it
  // is made.
  PlayerPrefs::SetInt(RateAppService::ReviewShownKey, 1);
  OpenRateMeTrigger* zone = Place();
  EXPECT_FALSE(zone->GetGameObject()->ActiveSelf());
  WalkIn();
  EXPECT_FALSE(DialogUp());
  // The count is still 0, so the review flag alone kept the zone quiet.
  EXPECT_EQ(PlayerPrefs::GetInt(OpenRateMeTrigger::RateMeCountPrefs, 0), 0);

  EXPECT_FALSE(RateMeService::CanShowRateMe());
  RateMeService::TryShowRateMe();
  EXPECT_FALSE(DialogUp());
  EXPECT_EQ(RateMeService::RateMeInAllSessionsCount(), 0);
}

TEST_F(RateMePromptTest, TheGameOpensTheDialogTwiceASessionAndTwiceOverAllSessions) {
  struct Step {
    bool newSession;  // before the step
    bool shows;
    int session;
    int allSessions;
  };
  // clang-format off
  const Step steps[] = {
      {false, true,  1, 1},
      {false, true,  2, 2},
      {false, false, 2, 2},  // the session's two are used
      {true,  false, 0, 2},  // and so are all sessions' two
  };
  // clang-format on
  int number = 0;
  // Steps 1 and 2 raise both counts together, and step 3 meets both limits. The new session puts
  // its own count back to 0, so step 4 is refused by the stored 2 alone.
  for (const auto& step : steps) {
    ++number;
    if (step.newSession) NewRun();
    RateMeService::TryShowRateMe();
    EXPECT_EQ(DialogUp(), step.shows) << "step " << number;
    EXPECT_EQ(RateMeService::ShowInCurrentSession(), step.session) << "step " << number;
    EXPECT_EQ(RateMeService::RateMeInAllSessionsCount(), step.allSessions) << "step " << number;
    RateMeModule::ShowDialogue(false, true, false);
  }
}

TEST_F(RateMePromptTest, TheSessionsOwnTwoHoldEvenWhenTheStoredCountIsCleared) {
  RateMeService::TryShowRateMe();
  RateMeModule::ShowDialogue(false, true, false);
  RateMeService::TryShowRateMe();
  RateMeModule::ShowDialogue(false, true, false);
  PlayerPrefs::DeleteKey(RateMeService::ShowCountAllSessionsKey);  // the player cleared the app's data
  // With the stored count gone, only the session's own 2 is left to refuse this third prompt.
  RateMeService::TryShowRateMe();
  EXPECT_FALSE(DialogUp());
  EXPECT_EQ(RateMeService::ShowInCurrentSession(), 2);
  // Ends the session's count as well, so neither limit holds any longer.
  NewRun();
  EXPECT_TRUE(RateMeService::CanShowRateMe()) << "a new session may ask again";
}

TEST_F(RateMePromptTest, ASessionWithPromptsLeftStillStopsAtTheAllSessionsCount) {
  // Starting the stored count at 1 sets the two limits apart: after one prompt the session stands
  // at 1 of 2, but all sessions together at 2 of 2.
  RateMeService::SetRateMeInAllSessionsCount(1);
  RateMeService::TryShowRateMe();
  EXPECT_TRUE(DialogUp());
  RateMeModule::ShowDialogue(false, true, false);
  EXPECT_FALSE(RateMeService::CanShowRateMe()) << "one of this session's two left, but none of all sessions'";
}

}  // namespace
}  // namespace Game::Scripts
